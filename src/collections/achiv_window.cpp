/*
 * Makes, sorts and fills the achievements screen of the map and pays out the rewards taken there.
 * The screen registers itself with GLMainMenu under one state name, and the menu's callbacks then
 * make the window, show it and hide it. Showing makes sure the achievement table exists, makes the
 * rows if there are none yet, and hands each row the achievement that belongs at its place. A row
 * keeps only the alias, so a tap on its button looks the live record up again, pays it, saves and
 * redraws that row alone.
 */
#include "collections/achiv_window.h"

#include <algorithm>

#include "collections/collection_hooks.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/prefs_m.h"
#include "core/server_requests.h"
#include "global_map/gl_main_menu.h"
#include "platform/base/log.h"
#include "platform/scene/templates.h"
#include "store/firebase_manager.h"

ENGINE_REGISTER(AchiveModule);
ENGINE_REGISTER(AchivWindow);

namespace {

// These index AchiveModule::spritesForCurrency, so the template must list the gold sprite first
// and the crystal sprite second.
constexpr size_t kGoldSprite = 0;
constexpr size_t kCrystalSprite = 1;

void SetShown(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

// The picture beside each achievement: the tower, strike or currency it is about.
std::string_view IconOf(AA alias) {
  switch (alias) {
    case AA::Killer: return "ui/glyph/trophy";
    case AA::AirStrikeKiller:
    case AA::Get5AirStrikes: return "icon/booster/air_strike";
    case AA::MinesKiller: return "icon/booster/mines";
    case AA::KatanaKiller:
    case AA::BuildKatana: return "icon/tower/katana";
    case AA::NuclearKiller:
    case AA::CombineKatanas: return "icon/tower/topol";
    case AA::GHouseKiller:
    case AA::OnlyGhouse:
    case AA::BuildGhouse: return "icon/tower/ghouse";
    case AA::MinigunKiller:
    case AA::OnlyMinigun:
    case AA::BuildMinigun: return "icon/tower/minigun";
    case AA::TeslaKiller:
    case AA::OnlyHologram:
    case AA::BuildHolo:
    case AA::CombineDollars: return "icon/tower/hologram";
    case AA::TankKiller:
    case AA::OnlyTank:
    case AA::BuildTank:
    case AA::CombineTanks: return "icon/tower/tank";
    case AA::PVOKiller:
    case AA::OnlyPVO:
    case AA::BuildPVO: return "icon/tower/pvo";
    case AA::AZSKiller:
    case AA::OnlyAZS:
    case AA::BuildAZS:
    case AA::CombineAZS: return "icon/tower/azs";
    case AA::Chapters:
    case AA::Enter4Sides: return "ui/glyph/map";
    case AA::Magnate: return "icon/tower/oilpump";
    case AA::CombineOils: return "icon/tower/big_oil";
    case AA::BuildOil: return "icon/tower/oilpump";
    case AA::AllMonet: return "icon/money";
    case AA::IAmLegend: return "ui/glyph/gift";
    case AA::InMintCondition:
    case AA::ItsJustAScratch: return "icon/armor";
    case AA::HeroLevels1:
    case AA::HeroLevels2:
    case AA::HeroLevels3:
    case AA::HeroLevels4:
    case AA::HeroLevels5:
    case AA::HeroLevels6: return "icon/experience";
    case AA::BuildBuldozer: return "icon/tower/buldozer";
    case AA::BuildRadar: return "icon/tower/radar";
    case AA::RemoveBuild: return "ui/glyph/sell";
    case AA::Updates: return "ui/glyph/upgrade";
  }
  return "ui/glyph/trophy";
}

constexpr const char* kMenuState = "achiv";

// The map's menu opens the screen under the state "achiv"; the window is made when the map's
// menu prepares its screens, once per map scene.
engine::Ref<AchivWindow>& MapWindow() {
  static engine::Ref<AchivWindow> window;
  return window;
}

// The initializer runs during static initialization, which puts the screen in the menu's registry
// without a call from elsewhere; the constant exists only to carry that side effect.
[[maybe_unused]] const bool kRegistered = [] {
  GLMainMenu::Screen screen;
  screen.prepare = [] {
    if (!MapWindow() && GLMainMenu::instance)
      MapWindow() = engine::Ref<AchivWindow>(AchivWindow::Create(&GLMainMenu::instance->object()));
  };
  screen.open = [] {
    if (AchivWindow* window = MapWindow().TryGet()) window->Show();
  };
  screen.hide = [] {
    if (AchivWindow* window = MapWindow().TryGet()) window->object().SetActive(false);
  };
  GLMainMenu::RegisterScreen(kMenuState, std::move(screen));
  return true;
}();

bool IsMoneyAchievement(AA alias) { return alias == AA::Magnate || alias == AA::AllMonet; }

}  // namespace

std::string AchiveModule::ProgressText(const AchiveType& achiv) {
  const int64_t target = achiv.CurrentTarget();
  if (IsMoneyAchievement(achiv.alias)) return Logic::kilo(achiv.currProgress) + "/" + Logic::kilo(target);
  return std::to_string(achiv.currProgress) + "/" + std::to_string(target);
}

void AchiveModule::SetParams(const AchiveType& achiv) {
  alias = achiv.alias;
  if (naimTxt) naimTxt->SetText(achiv.naim);
  if (infoTxt) infoTxt->SetText(achiv.info);
  if (icon) icon->sprite = engine::SpriteRef::Named(IconOf(achiv.alias));
  // currLevel counts from 1 and names the grade being worked on, so the grades already taken are
  // one fewer: at currLevel 3 of 5 grades, two bullets light up over five backgrounds.
  const int taken = achiv.currLevel - 1;
  const int grades = achiv.GradeCount();
  const bool graded = grades > 1;
  if (levelIcosVersions.size() > 1) {
    SetShown(levelIcosVersions[0], graded);
    SetShown(levelIcosVersions[1], !graded);
  }
  if (graded) {
    for (size_t i = 0; i < bullets.size(); ++i) SetShown(bullets[i], static_cast<int>(i) < taken);
    for (size_t i = 0; i < bulletsBG.size(); ++i) SetShown(bulletsBG[i], static_cast<int>(i) < grades);
  }
  if (achiv.IsComplete()) {
    SetShown(button, false);
    SetShown(indicator, false);
    SetShown(reward, false);
    SetShown(check, true);
    return;
  }
  SetShown(reward, true);
  SetShown(check, false);
  const int64_t target = achiv.CurrentTarget();
  const bool reached = achiv.currProgress >= target;
  SetShown(button, reached);
  SetShown(indicator, !reached);
  if (!reached) {
    if (currProgressTxt) currProgressTxt->SetText(ProgressText(achiv));
    // The division is done in double because the counts are 64-bit; 30 of 120 fills a quarter of
    // the bar. A target of zero or less gives an empty bar instead of a division by zero.
    const float fill = target > 0 ? static_cast<float>(static_cast<double>(achiv.currProgress) / target) : 0;
    for (const auto& bar : fillIndicators)
      if (bar) bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  }
  // A grade pays in one currency: gold when its gold is at least 1, otherwise crystals. OnGet
  // decides by the same test, and the two must stay alike or the row would promise something other
  // than it pays.
  const bool inGold = achiv.CurrentGold() >= 1;
  const size_t currency = inGold ? kGoldSprite : kCrystalSprite;
  if (currencyImage && currency < spritesForCurrency.size())
    currencyImage->sprite = spritesForCurrency[currency];
  if (currRewardTxt)
    currRewardTxt->SetText(std::to_string(inGold ? achiv.CurrentGold() : achiv.CurrentCrystals()));
}

void AchiveModule::OnGet() {
  AchiveType* achiv = Achiv::FindAchivByAlias(alias);
  if (!achiv || !achiv->IsClaimable()) return;
  // Both amounts are read before currLevel moves on, because they belong to the current grade; the
  // log below also needs the values of the grade just paid.
  const int crystals = achiv->CurrentCrystals();
  const int gold = achiv->CurrentGold();
  if (gold >= 1)
    GlobalVars::GoldNum += gold;
  else
    GlobalVars::CrystalNum += crystals;
  // The wallet and the grade are stored together, so a restart can neither lose nor repeat a take.
  achiv->currLevel += 1;
  PrefsM::SaveResources();
  Achiv::SaveAchivs();
  CollectionHooks::WalletChanged();
  // Redraws this row in place with its next grade. The list is sorted only in Show, so the row
  // keeps its place until the screen is opened again.
  SetParams(*achiv);
  CollectionHooks::BadgesChanged();
  GlobalSaveManager::SaveGame(true);
  AFX::Play(SoundType::MoneyPay);
  AFX::Play(SoundType::PickUp);
  AFX::Play(SoundType::Click);
  HTTPLog::Log("achiv_get",
               {std::string(Achiv::AliasName(alias)), std::to_string(crystals), std::to_string(gold)});
  FirebaseManager::SendAcceptAchive(*achiv);
}

AchivWindow* AchivWindow::Create(engine::Object* parent) {
  engine::Object* made = engine::Templates::Instantiate(kTemplate, parent);
  if (!made) {
    engine::log::Error("achievements: {}", engine::Templates::LastError());
    return nullptr;
  }
  auto* window = made->GetComponentInChildren<AchivWindow>(true);
  made->SetActive(false);
  return window;
}

// Walks the table once per group and keeps the table order inside a group. With entry 0 complete,
// 1 under way, 2 claimable and 3 under way, the result is 2, 1, 3, 0. An index appears once only
// as long as a complete achievement is not claimable; otherwise it would take two rows.
std::vector<int> AchivWindow::ShownOrder() {
  std::vector<int> order;
  const auto pass = [&order](auto&& belongs) {
    for (size_t i = 0; i < Achiv::achivs.size(); ++i)
      if (belongs(Achiv::achivs[i])) order.push_back(static_cast<int>(i));
  };
  pass([](const AchiveType& a) { return a.IsClaimable(); });
  pass([](const AchiveType& a) { return !a.IsComplete() && !a.IsClaimable(); });
  pass([](const AchiveType& a) { return a.IsComplete(); });
  return order;
}

// Rows are made once and refilled by later calls of Show, since a row is tied to a place on the
// screen and not to an achievement.
void AchivWindow::PrepareModules() {
  if (!aModules.empty() || !content) return;
  for (size_t i = 0; i < Achiv::achivs.size(); ++i) {
    engine::Object* row = engine::Templates::Instantiate(kRowTemplate, &content->object());
    if (!row) {
      engine::log::Error("achievements: {}", engine::Templates::LastError());
      return;
    }
    // Rows are named by their place on the screen ("Row1" on top).
    row->SetName("Row" + std::to_string(i + 1));
    if (auto* module = row->GetComponent<AchiveModule>()) aModules.emplace_back(module);
  }
}

void AchivWindow::Show() {
  Achiv::SetAchivs();
  PrepareModules();
  if (content) {
    const glm::vec2 size = content->sizeDelta();
    // The height follows the table at 200 units a row, so 40 achievements make 8000; the width
    // stays as it was.
    content->SetSizeDelta({size.x, static_cast<float>(Achiv::achivs.size()) * kRowHeight});
  }
  const auto order = ShownOrder();
  for (size_t row = 0; row < order.size() && row < aModules.size(); ++row)
    if (AchiveModule* module = aModules[row].TryGet())
      module->SetParams(Achiv::achivs[static_cast<size_t>(order[row])]);
  object().SetActive(true);
  object().SetAsLastSibling();
}

// Only asks for the state "close"; the window itself is switched off by the hide callback
// registered above.
void AchivWindow::OnClose() {
  AFX::Play(SoundType::Click);
  CollectionHooks::OpenMenuState("close");
}
