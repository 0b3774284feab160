/*
 * Gives developers a panel that loads a test account's save and reads a level's life factor, plus
 * a picture spinner that slows down. StartLoad points the global server and user id at the test
 * account and starts the request; its two callbacks either store the save and go to the preloader
 * scene or put the globals back.
 */
#include "editor/dev_test_panel.h"

#include <fmt/format.h>

#include "battlefield/calc_balance.h"
#include "battlefield/level_text.h"
#include "battlefield/text_fields.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/server_requests.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/scene/scene_manager.h"

ENGINE_REGISTER(test);
ENGINE_REGISTER(Roulette);

namespace {

constexpr float kLifeFactorDivisor = 62;
constexpr std::string_view kSectionSeparator = "&&&";
constexpr size_t kLifeFactorSection = 2;

}  // namespace

void test::Created() {
  aDataList = {
      {"1001", "Fresh start"}, {"1002", "Chapter 3"}, {"1003", "Chapter 9, rich"}, {"1004", "Level 411"}};
  std::vector<std::string> names;
  for (const auto& [id, name] : aDataList) names.push_back(name);
  if (dropdownList) dropdownList->SetOptions(names);
}

void test::StartLoad() {
  // Must be saved before the globals are overwritten, since OnErrorLoad restores from these
  // copies.
  serverBefore_ = GlobalVars::CurrServer;
  userBefore_ = GlobalVars::UserID;
  GlobalVars::CurrServer = kDevelopmentServer;
  std::string id = vkInputFieldID ? vkInputFieldID->text() : std::string();
  if (id.empty() && dropdownList) {
    // A typed id wins over the list. A negative dropdown value becomes a huge size_t and fails the
    // range check, leaving the id empty.
    const size_t chosen = static_cast<size_t>(dropdownList->value());
    if (chosen < aDataList.size()) id = aDataList[chosen].first;
  }
  UserID = id;
  GlobalVars::UserID = id;
  HTTPLoad::Load([this](const std::string& save) { OnLoad(save); }, [this] { OnErrorLoad(); }, false);
}

void test::OnLoad(const std::string& str) {
  engine::log::Info("{}", str);
  PrefsM::SaveStringToVars(str);
  PrefsM::LoadAll();
  GlobalVars::CurrServer.clear();
  GlobalVars::UserID.clear();
  engine::SceneManager::Load("preloader");
}

void test::OnErrorLoad() {
  GlobalVars::CurrServer = serverBefore_;
  GlobalVars::UserID = userBefore_;
}

bool test::LoadMap(int levelNum) {
  const std::string name = LevelResourceName(levelNum);
  const auto text = engine::Paths::ReadData(name);
  if (!text) return false;
  // Empty sections are kept, so the life factor stays at index 2. A factor of 31 logs 31 / 62 + 1
  // = 1.5.
  const auto parts = SplitKeepEmpty(*text, kSectionSeparator);
  if (parts.size() <= kLifeFactorSection) return false;
  const auto factor = ParseStrictInt(parts[kLifeFactorSection]);
  if (!factor) return false;
  CalcBalance::TileDamageKoef = *factor;
  engine::log::Info("level: {} {} {}", levelNum, *factor,
                    static_cast<float>(*factor) / kLifeFactorDivisor + 1);
  return true;
}

void Roulette::OnStartBtn() { StartRoutine(Spin()); }

void Roulette::Step() {
  // The increase itself grows: 0, 0.0001, 0.0002 and so on. After ten steps the pause is 0.0001 *
  // (1 + 45) = 0.0046 seconds.
  delta += static_cast<float>(currRotation) * kPauseStep;
  ++currRotation;
  currSprite = (currSprite + 1) % kPictures;
  if (towerSPR && static_cast<size_t>(currSprite) < towerSprites.size())
    towerSPR->sprite = towerSprites[static_cast<size_t>(currSprite)];
}

engine::Routine Roulette::Spin() {
  for (;;) {
    co_await engine::WaitSeconds{delta};
    Step();
  }
}
