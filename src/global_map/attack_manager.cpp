/*
 * Picks the day's attacked level, prices its reward and drives the sliding panel that announces
 * it. Taking the daily bonus draws a new level through GenerateAttackSectorNum, saves it and
 * refreshes the panel. Init does the same refresh for a level that is still running. The level
 * lives in the static AttackLevelNum, so the fight and sector checks work without a panel, and
 * instance may be null when the bonus is taken.
 */
#include "global_map/attack_manager.h"

#include <fmt/format.h>

#include "core/afx.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "global_map/global_manager.h"
#include "global_map/levels_utils.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"
#include "store/every_day_window.h"

ENGINE_REGISTER(AttackManager);

namespace {

constexpr float kGoldShare = 0.15f;
constexpr int kLeastGold = 20;
constexpr int kGoldSpread = 10;
constexpr int kFirstAttackedChapter = 3;
constexpr int kFullNormal = 100;
constexpr int kFullEscape = 10;
constexpr int kFullNight = 100;
constexpr float kSlideInFrom = 1000;
constexpr float kSlideInSeconds = 1;
constexpr float kToggleSeconds = 0.3f;

}  // namespace

void AttackManager::Destroyed() {
  // A newer panel may already have taken over instance, so an older one clears the pointer only if
  // it is still its own.
  if (instance == this) instance = nullptr;
}

engine::RectTransform* AttackManager::Panel() const { return GetComponent<engine::RectTransform>(); }

void AttackManager::Init() {
  instance = this;
  if (blockInfo) blockInfo->SetActive(false);
  isPanelOpen = false;
  if (engine::RectTransform* panel = Panel())
    panel->SetAnchoredPosition({static_cast<float>(CLOSE_X), panel->anchoredPosition().y});
  // A new day's bonus waits: yesterday's attack is over (the stored level stays until the bonus
  // taken today picks the next one).
  if (EveryDayWindow::isAvailable) AttackLevelNum = 0;
  if (AttackLevelNum > 0) InitWindow();
}

void AttackManager::EveryDayGetBtn() {
  AttackLevelNum = GenerateAttackSectorNum();
  PrefsM::SaveAttackLevel();
  if (AttackLevelNum > 0 && instance) instance->InitWindow();
}

int AttackManager::GenerateAttackSectorNum() {
  if (LevelsUtils::GetChapterWithLastSector() < kFirstAttackedChapter) return 0;
  // Filled in ascending level order, so the highest completed levels sit at the end, where the
  // draw below can leave them out.
  std::vector<int> candidates;
  for (int level = 1; level <= GlobalVars::MaxLastLevel; ++level)
    if (LevelsUtils::NormalResult(level) == kFullNormal && LevelsUtils::EscapeResult(level) == kFullEscape &&
        LevelsUtils::NightResult(level) == kFullNight)
      candidates.push_back(level);
  const int count = static_cast<int>(candidates.size());
  if (count < kLeastCandidates) return 0;
  // The last ten candidates stay out of the draw: 15 candidates leave indices 0 to 4.
  // kLeastCandidates must stay above kSparedRecentLevels, or this range would be empty.
  return candidates[static_cast<size_t>(engine::Random::Range(0, count - kSparedRecentLevels))];
}

int AttackManager::GetGoldReward() {
  // A level worth 200 gold gives a share of 30, paid as it is. One worth 100 gives 15, below the
  // minimum, so level 7 pays 20 + 7 = 27.
  const int share =
      engine::Round(static_cast<float>(LevelsUtils::GetGoldOnNormalLevel(AttackLevelNum)) * kGoldShare);
  if (share >= kLeastGold) return share;
  // A low level pays a little more than its share, the same amount whoever asks: the panel, the
  // sector and the level end.
  return kLeastGold + AttackLevelNum % kGoldSpread;
}

void AttackManager::InitWindow() {
  if (engine::RectTransform* panel = Panel()) {
    panel->SetAnchoredPosition({kSlideInFrom, panel->anchoredPosition().y});
    engine::UiTweens::AnchoredPosition(*panel, {static_cast<float>(CLOSE_X), panel->anchoredPosition().y},
                                       kSlideInSeconds);
  }
  if (levelNumTxt) levelNumTxt->SetText(std::to_string(AttackLevelNum));
  if (goldNumTxt) goldNumTxt->SetText(fmt::format("+{}", GetGoldReward()));
  if (crysNumTxt) crysNumTxt->SetText(fmt::format("+{}", kCrystalReward));
}

void AttackManager::ToBtn() {
  // Set before the chapter change, because the chapter's set-up reads it.
  IsMoveFromBtn = true;
  GlobalManager::GoToChapterStatic(LevelsUtils::GetChapterByLevel(AttackLevelNum));
  OnGrostFaceBtn();
}

void AttackManager::OnGrostFaceBtn() {
  if (engine::RectTransform* panel = Panel()) {
    // A slide still running, such as the one from InitWindow, would go on pulling the panel to its
    // old target.
    engine::Tweens::Kill(*panel);
    // Uses the state before the flip below: an open panel heads for CLOSE_X, a closed one for
    // OPEN_X.
    const float to = static_cast<float>(isPanelOpen ? CLOSE_X : OPEN_X);
    engine::UiTweens::AnchoredPosition(*panel, {to, panel->anchoredPosition().y}, kToggleSeconds)
        .SetEase(engine::Ease::InBack);
  }
  isPanelOpen = !isPanelOpen;
  if (blockInfo) blockInfo->SetActive(isPanelOpen);
  AFX::Play(SoundType::Click);
}

bool AttackManager::ThisFightIsAttackLevel() {
  // The first test keeps a CurrLevel of 0 from matching the 0 that means no attack.
  return AttackLevelNum > 0 && AttackLevelNum == GlobalVars::CurrLevel &&
         GlobalVars::FightMode == FightMode::Normal;
}

bool AttackManager::ThisSectorIsUnderAttack(int sectorNum) { return sectorNum == AttackLevelNum; }
