#include <array>
#include <optional>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>
#include "app/driver.h"
#include "app/lesson_player.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/craft_mode.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/wave_line_anim.h"
#include "battlefield/wave_manager.h"
#include "collections/achiv.h"
#include "collections/capsule_windows.h"
#include "collections/capsules.h"
#include "collections/glu_cards.h"
#include "collections/hero_plant_module.h"
#include "collections/hero_windows.h"
#include "collections/heroes.h"
#include "collections/inola.h"
#include "collections/inola_machine.h"
#include "collections/new_usb_window.h"
#include "collections/usb_hub.h"
#include "collections/usb_in_fight.h"
#include "core/ext_prefs.h"
#include "core/fight_mode.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/privacy_policy_window.h"
#include "core/services_connector.h"
#include "core/setting_windows.h"
#include "core/small_windows.h"
#include "core/small_windows_class.h"
#include "editor/map_canvas.h"
#include "enemies/baza.h"
#include "enemies/enemy.h"
#include "enemies/enemy_gift.h"
#include "enemies/enemy_pool.h"
#include "enemies/info_enemy.h"
#include "fight_ui/boosters.h"
#include "fight_ui/circle_menu.h"
#include "fight_ui/dialog_window.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "global_map/air_help.h"
#include "global_map/attack_manager.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "global_map/levels_utils.h"
#include "global_map/research/glu_play_manager.h"
#include "global_map/research/glu_window.h"
#include "platform/base/paths.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "store/ads_before_fight.h"
#include "store/ads_notice.h"
#include "store/another_pay_manager.h"
#include "store/every_day_window.h"
#include "store/gdpr_manager.h"
#include "store/get_window.h"
#include "store/rate_manager.h"
#include "store/subscribes.h"
#include "tour.h"
#include "towers/building_manager.h"
#include "towers/kinds/agerichon.h"
#include "towers/kinds/azs.h"
#include "towers/kinds/ghouse.h"
#include "towers/kinds/hologram.h"
#include "towers/kinds/minigun.h"
#include "towers/kinds/pvo.h"
#include "towers/kinds/support.h"
#include "towers/kinds/tank.h"
#include "towers/projectiles/rocket.h"
#include "towers/strikes/air_strike.h"
#include "towers/strikes/free_boosters.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"
#include "towers/weapon.h"

namespace {

using engine::World;

// Frames a freshly shown window is given to lay itself out and finish its opening.
constexpr int kSettleFrames = 10;
// Shown on the loading screen once the background load is this far along.
constexpr float kLoadingShown = 0.3f;
constexpr int kSaleValue = 250;
// The played fight: levels won before it, their result, and what the player holds.
constexpr int kLevelsWonBefore = 4;
constexpr int kEarlierResult = 100;
constexpr int kCrystals = 1250;
constexpr int kFightMoney = 1850;
// The kinds shown on the build pages and the tower panel.
constexpr int kAttackShown = 4;
constexpr int kSupportShown = 8;
constexpr int kAirTower = 5;
constexpr int kTankKind = 4;
constexpr int kHologramKind = 3;
constexpr int kSiegeHouseKind = 1;
// Two of the refusal mark's fades there and back (0.2 s each way).
constexpr int kRefusalBlinkFrames = 48;
// Frames a level-end window is given: the lose window at once, the win after its opening and
// count-ups.
constexpr int kWindowFrames = 30;
constexpr int kWinFrames = 360;
constexpr int kGiftCrystals = 5;
constexpr int kGiftGold = 40;
constexpr float kNormalHealth = 0.85f;
constexpr int kNormalBefore = 60;
constexpr float kBarrelsKept = 7;
constexpr int kBarrelsBefore = 4;
constexpr float kNightHealth = 0.62f;
constexpr int kNightBefore = 40;
constexpr int kSurvivedWaves = 13;
constexpr int kSurvivalRecord = 10;

// A player who has accepted the privacy terms before.
void AcceptedTerms(PlayDriver& driver) {
  PrefsM::SetINIT(2, '1');
  driver.RunFrames(1);
}

// The preloader up and settled, the privacy terms accepted, its next scene held back: a backdrop
// for the small windows that stays while they are photographed.
bool AtPreloader(PlayDriver& driver) {
  AcceptedTerms(driver);
  if (!driver.Start()) return false;
  if (!driver.RunUntil([] { return Preloader::instance && Preloader::instance->async; },
                       "the preloader's load"))
    return false;
  Preloader::instance->async->allowActivation = false;
  driver.RunFrames(kSettleFrames);
  return true;
}

// A window template shown on the current scene's canvas; its component of type T, or null.
template <typename T>
T* Show(PlayDriver& driver, const char* path) {
  engine::Object* canvas = World::Find("Canvas");
  if (!canvas) {
    driver.Fail("the scene has no Canvas to show a window on");
    return nullptr;
  }
  engine::Object* window = engine::Templates::Instantiate(path, canvas);
  if (!window) {
    driver.Fail(engine::Templates::LastError());
    return nullptr;
  }
  T* component = window->GetComponentInChildren<T>(true);
  driver.RunFrames(1);
  return component;
}

template <typename T>
bool Settled(PlayDriver& driver, T* window) {
  if (!window) return false;
  driver.RunFrames(kSettleFrames);
  return true;
}

// Taps `control` on a screen that `opened` says was reached, and lets the result settle.
bool ThenTap(PlayDriver& driver, bool opened, std::string_view control, int frames = kSettleFrames) {
  if (!opened || !driver.Tap(control)) return false;
  driver.RunFrames(frames);
  return true;
}

// Starts the game for a player who has accepted the privacy terms, waits (three times as long as
// for a window: scenes load on the way) until `reached` holds, then lets it settle.
bool StartUntil(PlayDriver& driver, const std::function<bool()>& reached, std::string_view what,
                int settleFrames) {
  AcceptedTerms(driver);
  if (!driver.Start()) return false;
  if (!driver.RunUntil(reached, what, 3 * PlayDriver::kDefaultWaitFrames)) return false;
  driver.RunFrames(settleFrames);
  return true;
}

bool OpenLoading(PlayDriver& driver) {
  AcceptedTerms(driver);
  if (!driver.Start()) return false;
  return driver.RunUntil(
      [] {
        return Preloader::instance && Preloader::instance->async &&
               Preloader::instance->async->progress > kLoadingShown &&
               !Preloader::instance->txt->text().empty();
      },
      "the loading screen's progress");
}

bool OpenPrivacy(PlayDriver& driver) {
  if (!driver.Start() || !driver.AnswerConsent()) return false;
  if (!driver.RunUntil([] { return World::FindComponent<PrivacyPolicyWindow>() != nullptr; },
                       "the privacy window"))
    return false;
  driver.RunFrames(kSettleFrames);
  return true;
}

bool OpenSettings(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  auto* window = Show<SettingWindowSteam>(driver, "windows/setting_window_steam");
  if (window) window->SetStartParams();
  return Settled(driver, window);
}

bool OpenLanguage(PlayDriver& driver) { return ThenTap(driver, OpenSettings(driver), "Links/Language"); }

bool OpenSettingsOnMap(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  auto* window = Show<SettingWindow>(driver, "windows/setting_window");
  if (window) window->SetStartParams();
  return Settled(driver, window);
}

// The progress choice after an account was connected: this device has won the first chapter, the
// server's copy is further on, in chapter 3.
constexpr int kDeviceWonLevels = 9;
constexpr int kServerWonLevels = 37;

bool OpenProgressChoice(PlayDriver& driver) {
  if (!OpenSettingsOnMap(driver)) return false;
  auto* connector = World::FindComponent<ServicesConnector>();
  if (!connector) return driver.Fail("the map's settings have no connect block");
  const auto wonUpTo = [](int levels) {
    GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
    std::fill_n(GlobalVars::levels_normal.begin(), levels, 100);
    PrefsM::SaveLevels();
  };
  wonUpTo(kServerWonLevels);
  const std::string serverSave = PrefsM::AllVarsToString();
  wonUpTo(kDeviceWonLevels);
  connector->ShowChoice(serverSave);
  return Settled(driver, connector->progressSelectWindow.TryGet());
}

bool OpenQuestion(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  auto* window = Show<YesNoWindow>(driver, "windows/yes_no");
  if (window)
    window->SetParams(
        engine::Localization::Get("exit_question"), [] {}, [] {});
  return Settled(driver, window);
}

bool OpenSale(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  auto* window = Show<SellWindow>(driver, "windows/sell");
  if (window)
    window->SetParams(
        engine::Localization::Get("sell"), "", kSaleValue, [] {}, [] {});
  return Settled(driver, window);
}

bool OpenMessage(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  auto* window = Show<InfoWindow>(driver, "windows/info");
  if (window) window->SetParams(engine::Localization::Get("privacy_text"));
  return Settled(driver, window);
}

bool OpenFight(PlayDriver& driver) {
  return StartUntil(
      driver, [] { return engine::SceneManager::ActiveName() == Preloader::kFightScene && Map::instance; },
      "the fight scene", kSettleFrames);
}

// The upgrade window on the research tree of tower tab `tab`, with the first nodes of every tree
// bought and gold for a few more, so that bought, buyable, affordable and locked nodes all show.
constexpr int kResearchBought = 12;
constexpr int kResearchGold = 900;
constexpr int kResearchMarksFrames = 70;

template <int tab>
bool OpenResearch(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(PrefsM::kUpgradeFlagLength, 0));
  for (auto& flags : GLU::updates) std::fill(flags.begin(), flags.begin() + kResearchBought, 1);
  GlobalVars::GoldNum = kResearchGold;
  GLUWindow* window = GLUWindow::Create(World::Find("Canvas"));
  if (!window) {
    driver.Fail(engine::Templates::LastError());
    return false;
  }
  window->OpenTree(tab);
  // The affordable marks grow in with a bounce for a second.
  driver.RunFrames(kResearchMarksFrames);
  return Settled(driver, window);
}

// A returning player who won the first levels (the lesson levels with 100, level 3 with 60) and
// has some gold and fuel, on the global map.
bool OpenMap(PlayDriver& driver) {
  constexpr int kGold = 1240, kFuel = 57;
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  GlobalVars::levels_normal[0] = 100;
  GlobalVars::levels_normal[1] = 100;
  GlobalVars::levels_normal[2] = 60;
  PrefsM::SaveLevels();
  GlobalVars::GoldNum = kGold;
  GlobalVars::FuelNum = kFuel;
  PrefsM::SaveResources();
  return StartUntil(
      driver, [] { return GlobalManager::instance && GlobalManager::instance->GetGSectorByLevel(1); },
      "the global map", 2 * kSettleFrames);
}

// Closes the first open window of the given kinds; false when none is open.
template <typename... Window>
bool CloseAGreeting() {
  SmallWindowsClass* open = nullptr;
  ((open = open ? open : World::FindComponent<Window>()), ...);
  if (open) open->Close();
  return open != nullptr;
}

// Chapter `chapter` of the global map, zoomed out, for a player who won every chapter before it
// and the first third of this one, the first sixth of it in all three modes: won, playable and
// fogged sectors, badges and gems.
template <int chapter>
bool OpenChapter(PlayDriver& driver) {
  constexpr int kWonNormal = 100, kWonEscape = 10, kWonNight = 100;
  const int first = LevelsUtils::GetStartNumCounter(chapter);
  const int count = GlobalVars::LEVELS_ON_CHAPTER[chapter - 1];
  for (auto* results : {&GlobalVars::levels_normal, &GlobalVars::levels_escape, &GlobalVars::levels_night})
    results->assign(GlobalVars::ALL_LEVEL_NUM, 0);
  for (int level = 1; level < first + count / 3; ++level) GlobalVars::levels_normal[level - 1] = kWonNormal;
  for (int level = first; level < first + count / 6; ++level) {
    GlobalVars::levels_escape[level - 1] = kWonEscape;
    GlobalVars::levels_night[level - 1] = kWonNight;
  }
  PrefsM::SaveLevels();
  // The towers' level that the chapter has reached, announced before.
  constexpr int kTowerLevelFrom5 = 4, kTowerLevelFrom10 = 5, kTowerLevelBefore = 3;
  GlobalVars::WeaponCurrLevel = chapter >= 10  ? kTowerLevelFrom10
                                : chapter >= 5 ? kTowerLevelFrom5
                                               : kTowerLevelBefore;
  PrefsM::SaveWeaponAndBoosters();
  // The chapter's opening slide has been seen.
  GlobalVars::OpenChapter = chapter;
  PrefsM::SaveResources();
  ExtPrefs::SetInt(GlobalManager::kCurrChapterKey, chapter);
  constexpr int kFuel = 57;
  GlobalVars::FuelNum = kFuel;
  PrefsM::SaveResources();
  // The player rated the game and bought something today: no offer or rating waits.
  engine::Preferences::SetInt(RateManager::IS_SHOWN, 1);
  PrefsM::SavePay();
  AcceptedTerms(driver);
  if (!driver.Start()) return false;
  if (!driver.RunUntil(
          [first] { return GlobalManager::instance && GlobalManager::instance->GetGSectorByLevel(first); },
          "the chapter's map", 3 * PlayDriver::kDefaultWaitFrames))
    return false;
  // The greetings queued on the map (an offer, the daily bonus, the rating) are closed one after
  // another, as a player closes them, so that the picture shows the chapter.
  constexpr int kMostGreetings = 6;
  for (int closed = 0;
       closed < kMostGreetings && CloseAGreeting<SpecialOffer, EveryDayWindow, RateWindow1, RateWindow2>();
       ++closed)
    driver.RunFrames(kSettleFrames);
  if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize = Map::maxOrthoSize;
  driver.RunFrames(2 * kSettleFrames);
  return true;
}

// Taps the centre of a sector through the map's road cells (four to a sector side).
bool TapSector(PlayDriver& driver, int level) {
  GSector* sector = GlobalManager::instance ? GlobalManager::instance->GetGSectorByLevel(level) : nullptr;
  if (!sector) return driver.Fail("no sector of level " + std::to_string(level));
  constexpr int kRoadCellsPerSector = 4, kCentre = 2;
  if (!driver.TapCell(kRoadCellsPerSector * sector->coordX + kCentre,
                      kRoadCellsPerSector * sector->coordY + kCentre))
    return false;
  driver.RunFrames(kSettleFrames);
  return true;
}

bool OpenMapSelected(PlayDriver& driver) { return OpenMap(driver) && TapSector(driver, 4); }

bool OpenMapModes(PlayDriver& driver) { return OpenMap(driver) && TapSector(driver, 2); }

bool OpenMapCrate(PlayDriver& driver) {
  if (!OpenMap(driver)) return false;
  AirHelp* crate = World::FindComponent<AirHelp>(true);
  if (!crate) return driver.Fail("the map has no supply plane");
  crate->StartFly();
  constexpr int kLandingFrames = 60 * 6;
  return driver.RunUntil([crate] { return crate->isCompleteDrop; }, "the crate's landing", kLandingFrames);
}

// The supply crate coming down on its parachute, half way to the ground.
bool OpenMapCrateFalling(PlayDriver& driver) {
  if (!OpenMap(driver)) return false;
  AirHelp* crate = World::FindComponent<AirHelp>(true);
  if (!crate || !crate->box) return driver.Fail("the map has no supply plane");
  crate->StartFly();
  constexpr int kDropFrames = 60 * 6, kHalfFallFrames = 45;
  if (!driver.RunUntil([crate] { return crate->box->activeSelf(); }, "the crate's drop", kDropFrames))
    return false;
  driver.RunFrames(kHalfFallFrames);
  return true;
}

// The crate opened: the reward popup names its crystals.
bool OpenMapCrateReward(PlayDriver& driver) {
  if (!OpenMapCrate(driver)) return false;
  AirHelp* crate = World::FindComponent<AirHelp>(true);
  crate->OpenCrate();
  constexpr int kOpenedFrames = 60 * 6;
  if (!driver.RunUntil([crate] { return crate->getWindow && crate->getWindow->object().activeInHierarchy(); },
                       "the crate's reward popup", kOpenedFrames))
    return false;
  constexpr int kGrownFrames = 60;  // the popup grows in over 0.8 s
  driver.RunFrames(kGrownFrames);
  return true;
}

// The day's attacked sector: level 2, done in every mode, with explosions round its mark, and the
// attack panel opened by the villain's face. The day's bonus is taken, so the attack lasts.
bool OpenMapAttack(PlayDriver& driver) {
  constexpr int kWonEscape = 10, kWonNight = 100, kAttacked = 2;
  GlobalVars::levels_escape.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  GlobalVars::levels_night.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  for (int level = 1; level <= kAttacked; ++level) {
    GlobalVars::levels_escape[level - 1] = kWonEscape;
    GlobalVars::levels_night[level - 1] = kWonNight;
  }
  AttackManager::AttackLevelNum = kAttacked;
  PrefsM::SaveAttackLevel();
  PrefsM::SaveGetEveryDay();
  if (!OpenMap(driver)) return false;
  // The sector in the middle of the view, as the panel's go-to button puts it.
  GlobalManager::MoveCameraToSector(kAttacked);
  constexpr int kSlideInFrames = 70;
  driver.RunFrames(kSlideInFrames);
  if (!driver.Tap("AttackPanel/Face")) return false;
  driver.RunFrames(2 * kSettleFrames);
  return true;
}

// Quest drives waiting in chapter 1: one in the normal fight of the playable level 4, marked beside
// its mini panel, one in the night fight of level 2, marked on its badge and its night button.
bool OpenMapDrives(PlayDriver& driver) {
  constexpr int kUnseenLevel = 300;
  Inola::SetDetails();
  Inola::SetUSBParts();
  for (USB& drive : Inola::UsbParts)
    if (drive.levelNum < GlobalVars::LEVELS_ON_CHAPTER[0] + 1) drive.levelNum = kUnseenLevel;
  Inola::UsbParts[0].levelNum = 4;
  Inola::UsbParts[0].levelDeep = static_cast<int>(FightMode::Normal);
  Inola::UsbParts[1].levelNum = 2;
  Inola::UsbParts[1].levelDeep = static_cast<int>(FightMode::Night);
  PrefsM::SaveInola();
  return OpenMap(driver) && TapSector(driver, 2);
}

// The shop on the global map, opened by its button, on one of its tabs; the last screen has the
// confirmation sheet open over the crystal tab.
constexpr std::array<const char*, 5> kShopTabs = {"crystals", "gold", "fuel", "capsules", "badges"};
template <int tab>
bool OpenShop(PlayDriver& driver) {
  if (!OpenMap(driver) || !driver.Tap("Canvas/ShopBtn")) return false;
  driver.RunFrames(kSettleFrames);
  if (tab > 0 && !driver.Tap(std::string("Tabs/") + kShopTabs[static_cast<size_t>(tab)])) return false;
  driver.RunFrames(kSettleFrames);
  return true;
}

// The crystal tab while the daily bonus's sale runs: each pack marked with its extra half.
bool OpenShopSale(PlayDriver& driver) {
  GlobalVars::isSale = true;
  return OpenShop<0>(driver);
}

bool OpenShopSheet(PlayDriver& driver) { return ThenTap(driver, OpenShop<0>(driver), "crys2/Buy"); }

// The badge tab when the silver badge comes with a free trial.
bool OpenShopBadgeTrial(PlayDriver& driver) {
  if (!OpenMap(driver)) return false;
  if (!Subscribes::subs) Subscribes::InitSubs();
  constexpr int kTrialDays = 3;
  Subscribes::subs->at(0).trial = kTrialDays;
  if (!driver.Tap("Canvas/ShopBtn")) return false;
  driver.RunFrames(kSettleFrames);
  return ThenTap(driver, true, "Tabs/badges");
}

// The legendary capsule's chances of each card level, opened from its card.
bool OpenShopCapsuleChances(PlayDriver& driver) {
  return ThenTap(driver, OpenShop<3>(driver), "capsule3/Chances");
}

// The reward popup once the sheet's purchase is confirmed, fully grown.
bool OpenShopReward(PlayDriver& driver) {
  if (!OpenShopSheet(driver) || !driver.Tap("Sheet/Panel/Confirm")) return false;
  constexpr int kGrownFrames = 60;
  driver.RunFrames(kGrownFrames);
  return true;
}

// The store's windows of the global map: a returning player with `levels` normal levels won, whose
// start greets with the offer due (never paid) and the bonus of the day.
bool OpenStoreMap(PlayDriver& driver, int levels, int fuel) {
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  for (int i = 0; i < levels; ++i) GlobalVars::levels_normal[static_cast<size_t>(i)] = 100;
  PrefsM::SaveLevels();
  GlobalVars::FuelNum = fuel;
  GlobalVars::GoldNum = 2380;
  GlobalVars::CrystalNum = 415;
  PrefsM::SaveResources();
  return StartUntil(
      driver, [] { return GlobalManager::instance && !GlobalManager::isPrewarm; }, "the global map",
      3 * kSettleFrames);
}

template <int taken>
bool OpenDailyBonus(PlayDriver& driver) {
  ExtPrefs::SetInt("every_day_last_day", taken);
  return ThenTap(driver, OpenStoreMap(driver, 4, 30), "Canvas/EveryDayBtn");
}

// The workshop's video notice from the daily bonus's video panel, part-way and at its end.
template <int seconds>
bool OpenAdsNotice(PlayDriver& driver) {
  return ThenTap(driver, OpenDailyBonus<2>(driver), "Window/Panel/Video/Play", seconds * 60);
}

// The rating question by its menu button, then one of its answers.
bool OpenRateQuestion(PlayDriver& driver) {
  return ThenTap(driver, OpenStoreMap(driver, 5, 50), "Canvas/RateBtn");
}

template <int answer>
bool OpenRateAnswer(PlayDriver& driver) {
  static constexpr std::array<const char*, 3> kAnswers = {"Question/Stars/Star5", "Question/Stars/Star2",
                                                          "Question/No"};
  return ThenTap(driver, OpenRateQuestion(driver), kAnswers[static_cast<size_t>(answer)]);
}

// The game service's sign-in dialog, as the settings window's connect button opens it.
bool OpenSignIn(PlayDriver& driver) {
  if (!OpenStoreMap(driver, 5, 50) || !driver.Tap("Canvas/Settings")) return false;
  driver.RunFrames(kSettleFrames);
  if (!driver.Tap("Window/Panel/Account/Connect")) return false;
  driver.RunFrames(kSettleFrames);
  return true;
}

// The privacy choices a new player meets first, over the start's picture.
bool OpenFirstConsent(PlayDriver& driver) {
  if (!driver.Start()) return false;
  if (!driver.RunUntil([] { return World::FindComponent<GDPRManager>() != nullptr; }, "the privacy choices"))
    return false;
  driver.RunFrames(kSettleFrames);
  return true;
}

// The privacy choices, from the settings window.
bool OpenConsent(PlayDriver& driver) {
  if (!OpenStoreMap(driver, 5, 50) || !driver.Tap("Canvas/Settings")) return false;
  driver.RunFrames(kSettleFrames);
  if (!driver.Tap("Links/Consent")) return false;
  driver.RunFrames(kSettleFrames);
  return true;
}

// Each timed offer as the window queue shows it: the first purchase after six won levels, the
// soft offer at a level ending in 3, the double one at a level ending in 4, the lose offer with
// little fuel.
template <int levels, int fuel>
bool OpenOffer(PlayDriver& driver) {
  ExtPrefs::SetInt("every_day_last_day", 0);
  PrefsM::SaveGetEveryDay();
  // Towers already at their highest level: no announcement comes first.
  GlobalVars::WeaponCurrLevel = 5;
  PrefsM::SaveWeaponAndBoosters();
  return OpenStoreMap(driver, levels, fuel);
}

constexpr int kRewardGrownFrames = 60;
bool OpenOfferRewards(PlayDriver& driver) {
  if (!OpenOffer<6, 30>(driver) || !driver.Tap("FirstPay/first_pay1")) return false;
  driver.RunFrames(kSettleFrames);
  if (!driver.Tap("Sheet/Panel/Confirm")) return false;
  driver.RunFrames(kRewardGrownFrames);
  return true;
}

// The same offer's third popup: the card it gave, shown as its card.
bool OpenOfferCardReward(PlayDriver& driver) {
  if (!OpenOfferRewards(driver)) return false;
  for (int popup = 0; popup < 2; ++popup) {
    if (!driver.Tap("Offers/Reward/Panel/Ok")) return false;
    driver.RunFrames(kRewardGrownFrames);
  }
  return true;
}

// The level editor on the fourth lesson level, with one of its tabs chosen; the balance tab has
// optimised and calculated the level.
constexpr std::array<const char*, 9> kEditorTabs = {"bg",        "relief", "roads",  "trees",  "rocks",
                                                    "buildings", "other",  "global", "balance"};
constexpr int kEditorReplayFrames = 600;
template <int tab>
bool OpenEditor(PlayDriver& driver) {
  MapCanvas::filename = (engine::Paths::Data() / "levels/complete/0004.txt").string();
  if (!driver.LoadScene(std::string(MapCanvas::kScene))) return false;
  driver.RunFrames(2);
  const std::string name = kEditorTabs[static_cast<size_t>(tab)];
  if (!driver.Tap("Tabs/" + name)) return false;
  if (name == "balance") {
    if (!driver.Tap("balance/Buttons/B2")) return false;
    const auto replayed = [] {
      return MapCanvas::instance && !MapCanvas::instance->editor().balance.IsEditLock;
    };
    if (!driver.RunUntil(replayed, "the optimiser's replay", kEditorReplayFrames)) return false;
    if (!driver.Tap("balance/Buttons/B3")) return false;
  }
  driver.RunFrames(kSettleFrames);
  return true;
}

// The siege house's tree with a locked node selected: its price, lock and prerequisites.
bool OpenResearchLocked(PlayDriver& driver) {
  if (!OpenResearch<1>(driver)) return false;
  constexpr int kLockedColumn = 7;
  GLUPlayManager* tree = GLUWindow::currTowerSelect == 1 ? World::FindComponent<GLUPlayManager>() : nullptr;
  if (!tree || !tree->NodeAt(kLockedColumn, 1)) {
    driver.Fail("the siege house's tree has no node to show locked");
    return false;
  }
  tree->OnCell(kLockedColumn, 1, true);
  driver.RunFrames(kResearchMarksFrames);
  return true;
}

// The first fight of a new player, its lesson's story opening on screen.
bool OpenLessonOpening(PlayDriver& driver) {
  if (!OpenFight(driver)) return false;
  return driver.RunUntil(
      [] {
        const DialogWindow* bubble =
            TutorManager::instance ? TutorManager::instance->dialogWindow.TryGet() : nullptr;
        return bubble && bubble->object().activeInHierarchy() && bubble->IsTapClose &&
               !engine::Tweens::IsTweening(bubble->object());
      },
      "the lesson's story opening");
}

// Taps the lesson's bubbles away until the first plate is highlighted.
bool OpenLessonFirstPlate(PlayDriver& driver) {
  if (!OpenLessonOpening(driver)) return false;
  for (int tap = 0; tap < 2; ++tap) {
    if (!driver.Tap("Talk/Bubble")) return false;
    driver.RunFrames(kSettleFrames);
    if (tap == 0 &&
        !driver.RunUntil(
            [] { return !engine::Tweens::IsTweening(TutorManager::instance->dialogWindow->object()); },
            "the second line"))
      return false;
  }
  if (!driver.RunUntil([] { return TutorManager::stepNum == 1; }, "the first plate's highlight"))
    return false;
  driver.RunFrames(3 * kSettleFrames);
  return true;
}

bool OpenLessonMenu(PlayDriver& driver) {
  return ThenTap(driver, OpenLessonFirstPlate(driver), "Dim/Mask", 3 * kSettleFrames);
}

// A hint in the bubble's compact layout, the one that asks for an anti-air launcher.
bool OpenLessonHint(PlayDriver& driver) {
  if (!OpenLessonFirstPlate(driver)) return false;
  TutorManager::ShowHideFade(false);
  TutorManager::ShowDialog({576, 972}, engine::Localization::Get("TutorText30"),
                           DialogWindow::DialogHeroType::TankHero, DialogWindow::Type::Tutor, true);
  driver.RunFrames(3 * kSettleFrames);
  return true;
}

// A returning player's fight: the first levels won, so that the pause offers the map, the
// boosters are open and the lessons are over; the window as the player sees it after a while.
bool OpenPlayedFight(PlayDriver& driver) {
  if (!OpenFight(driver)) return false;
  for (int level = 0; level < kLevelsWonBefore; ++level) GlobalVars::levels_normal[level] = kEarlierResult;
  // The first level's lesson and its settings button are for a new player.
  TutorManager::HideAll();
  TutorManager::isActive = false;
  if (UIManager::instance && UIManager::instance->tutorSettingsCanvas)
    UIManager::instance->tutorSettingsCanvas->SetActive(false);
  Map::IsLockMove = false;
  if (Fight::instance) Fight::instance->SetPause(false);
  GlobalVars::aOpenBoosters.fill(true);
  GlobalVars::aOpenWeapon.fill(true);
  GlobalVars::FuelNum = GlobalVars::MAX_FUEL;
  GlobalVars::CrystalNum = kCrystals;
  Fight::money = kFightMoney;
  UIManager::SetMoney(0);
  UIManager::SetCrystals();
  if (UIManager::instance) UIManager::instance->ShowHideMainUI(true);
  driver.RunFrames(kSettleFrames);
  return true;
}

// A free plate near the middle of the screen.
std::optional<MapCell> PlateOnScreen() {
  std::optional<MapCell> best;
  int bestDistance = 0;
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y) {
      if (Map::aMap(x, y) != MapObjType::Plate) continue;
      const int distance = std::abs(2 * x - Map::WIDTH) + std::abs(2 * y - Map::HEIGHT);
      if (!best || distance < bestDistance) {
        best = MapCell{x, y};
        bestDistance = distance;
      }
    }
  return best;
}

bool OpenBuildPage(PlayDriver& driver, bool support, int chosen) {
  if (!OpenPlayedFight(driver)) return false;
  const auto plate = PlateOnScreen();
  if (!plate || !driver.TapCell(plate->x, plate->y)) return driver.Fail("no free plate to tap");
  driver.RunFrames(kSettleFrames);
  CircleMenu* menu = UIManager::instance ? UIManager::instance->weaponPanel.TryGet() : nullptr;
  if (!menu || !menu->object().activeInHierarchy()) return driver.Fail("the build menu did not open");
  if (support) menu->OnTumblerClick();
  menu->OnTowerButton(chosen);
  driver.RunFrames(kSettleFrames);
  return true;
}

bool OpenBuildAttack(PlayDriver& driver) { return OpenBuildPage(driver, false, kAttackShown); }
// The anti-air chosen: the lower left button, whose mark of the first tap stands beside the card.
bool OpenBuildAir(PlayDriver& driver) { return OpenBuildPage(driver, false, kAirTower); }

// The build menu opened while two towers nearby are still building, one of them an upgrade: their
// rings stay under the menu's dimming like the rest of the field.
bool OpenBuildWhileBuilding(PlayDriver& driver) {
  if (!OpenPlayedFight(driver) || !Map::instance) return false;
  const auto menuPlate = PlateOnScreen();
  if (!menuPlate) return driver.Fail("no free plate");
  int built = 0;
  for (int dx = -2; dx <= 2 && built < 2; ++dx)
    for (int dy = -2; dy <= 2 && built < 2; ++dy) {
      const int x = menuPlate->x + dx, y = menuPlate->y + dy;
      if ((dx == 0 && dy == 0) || x < 0 || y < 0 || x >= Map::WIDTH || y >= Map::HEIGHT) continue;
      if (Map::aMap(x, y) != MapObjType::Plate) continue;
      Map::instance->currIMapClick = {static_cast<float>(x), static_cast<float>(y)};
      if (!BuildingManager::Build(kAttackShown, "", nullptr, 0, false, false)) continue;
      Weapon* tower = Map::aWeaponPlace(x, y);
      if (tower && built == 1) {
        tower->BuildingComplete(true);
        tower->InstanstlyLevelUp(2);
        tower->StartBuilding();
      }
      ++built;
    }
  if (built < 2) return driver.Fail("no two plates to build on near the middle");
  driver.RunFrames(kSettleFrames);
  if (!driver.TapCell(menuPlate->x, menuPlate->y)) return driver.Fail("no free plate to tap");
  driver.RunFrames(kSettleFrames);
  CircleMenu* menu = UIManager::instance ? UIManager::instance->weaponPanel.TryGet() : nullptr;
  if (!menu || !menu->object().activeInHierarchy()) return driver.Fail("the build menu did not open");
  return true;
}
bool OpenBuildSupport(PlayDriver& driver) { return OpenBuildPage(driver, true, kSupportShown); }

// The flyers' lesson: the build menu opened after the first wave, with its bubble on anti-air.
bool OpenLessonAir(PlayDriver& driver) {
  if (!OpenPlayedFight(driver)) return false;
  TutorManager::isActive = true;
  TutorManager::isFlyLevel = true;
  WaveManager::waveCount = 1;
  const auto plate = PlateOnScreen();
  if (!plate || !driver.TapCell(plate->x, plate->y)) return driver.Fail("no free plate to tap");
  driver.RunFrames(3 * kSettleFrames);
  return true;
}

// A built tower of the kind, past its building phase, tapped on its cell; a poor player's money
// falls short of its upgrade.
bool OpenTowerPanel(PlayDriver& driver, int kind, int level, bool isPoor = false) {
  if (!OpenPlayedFight(driver)) return false;
  const auto plate = PlateOnScreen();
  if (!plate || !Map::instance) return driver.Fail("no free plate to build on");
  Map::instance->currIMapClick = {static_cast<float>(plate->x), static_cast<float>(plate->y)};
  if (!BuildingManager::Build(kind, "", nullptr, 0, false, false))
    return driver.Fail("the tower was refused");
  Weapon* tower = Map::aWeaponPlace(plate->x, plate->y);
  if (!tower) return driver.Fail("no tower on the plate");
  tower->BuildingComplete(true);
  tower->InstanstlyLevelUp(level);
  GlobalVars::WeaponCurrLevel = Weapon::MAX_LEVEL;
  if (isPoor) {
    Fight::money = tower->updCost[static_cast<size_t>(level - 1)] / 2;
    UIManager::SetMoney(0);
  }
  driver.RunFrames(kSettleFrames);
  if (!driver.TapCell(plate->x, plate->y)) return driver.Fail("the tower's cell is off the screen");
  driver.RunFrames(kSettleFrames);
  UpdateWindow* panel = UIManager::instance ? UIManager::instance->updateWindow.TryGet() : nullptr;
  if (!panel || !panel->object().activeInHierarchy()) return driver.Fail("the tower panel did not open");
  return true;
}

// Plates are built on from the middle outwards until one would close the road: its refusal mark
// blinks with the reason above it, the view centred on it.
bool OpenBuildRefused(PlayDriver& driver) {
  if (!OpenPlayedFight(driver) || !Map::instance || !Map::instance->camera1) return false;
  std::vector<MapCell> plates;
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y)
      if (Map::aMap(x, y) == MapObjType::Plate) plates.push_back({x, y});
  const auto fromMiddle = [](MapCell cell) {
    return std::abs(2 * cell.x - Map::WIDTH) + std::abs(2 * cell.y - Map::HEIGHT);
  };
  std::ranges::sort(plates, {}, fromMiddle);
  for (const MapCell plate : plates) {
    Fight::money = Weapon::aCurrPrices[0];
    Map::instance->currIMapClick = {static_cast<float>(plate.x), static_cast<float>(plate.y)};
    Fight::money -= Weapon::aCurrPrices[0];
    if (BuildingManager::Build(kSiegeHouseKind, "", nullptr, 0, false, false)) continue;
    engine::Transform& camera = Map::instance->camera1->object().transform();
    const glm::vec3 at = Map::iMapToStage(static_cast<float>(plate.x), static_cast<float>(plate.y), Map::ST);
    camera.SetPosition({at.x, at.y, camera.position().z});
    // The mark fades and comes back twice in this time: it is drawn whole.
    driver.RunFrames(kRefusalBlinkFrames);
    return true;
  }
  return driver.Fail("no plate carries the road");
}

bool OpenTowerPanelTank(PlayDriver& driver) { return OpenTowerPanel(driver, kTankKind, 2); }
bool OpenTowerPanelHologram(PlayDriver& driver) { return OpenTowerPanel(driver, kHologramKind, 1); }
bool OpenTowerPanelPoor(PlayDriver& driver) { return OpenTowerPanel(driver, kTankKind, 2, true); }

bool OpenPause(PlayDriver& driver) { return ThenTap(driver, OpenPlayedFight(driver), "Hud/Pause"); }

bool OpenBooster(PlayDriver& driver) { return ThenTap(driver, OpenPlayedFight(driver), "Hud/BoostRage"); }

// The energy strike that the second lesson hands out free, asking for its second tap.
constexpr int kFreeStrikeLesson = 2;
constexpr int kFreeStrikeStep = 22;

bool OpenFreeBooster(PlayDriver& driver) {
  if (!OpenPlayedFight(driver) || !Boosters::instance) return false;
  GlobalVars::CurrLevel = kFreeStrikeLesson;
  TutorManager::isActive = true;
  TutorManager::stepNum = kFreeStrikeStep;
  Boosters::instance->PrepareForTutor();
  return ThenTap(driver, true, "Hud/BoostImpulse");
}

bool OpenLose(PlayDriver& driver) {
  if (!OpenPlayedFight(driver) || !Fight::instance) return false;
  Baza::armor = 0;
  Fight::instance->SetBaseArmor(false);
  driver.RunFrames(kWindowFrames);
  return true;
}

// A win in a mode against an earlier best, with gifts picked up, looked at once it has counted up.
bool OpenWin(PlayDriver& driver, FightMode mode, void (*prepare)() = nullptr) {
  if (!OpenPlayedFight(driver) || !Fight::instance) return false;
  if (prepare) prepare();
  GlobalVars::FightMode = mode;
  const auto index = static_cast<size_t>(GlobalVars::CurrLevel - 1);
  EnemyGift::CSumm = kGiftCrystals;
  EnemyGift::GSumm = kGiftGold;
  switch (mode) {
    case FightMode::Escape:
      Baza::armor = kBarrelsKept;
      GlobalVars::levels_escape[index] = kBarrelsBefore;
      break;
    case FightMode::Night:
      Baza::armor = Baza::totalArmor * kNightHealth;
      GlobalVars::levels_night[index] = kNightBefore;
      break;
    case FightMode::Survival:
      WaveManager::surviveWaveNum = kSurvivedWaves + 1;
      GlobalVars::levels_survive[index] = kSurvivalRecord;
      break;
    default:
      Baza::armor = Baza::totalArmor * kNormalHealth;
      GlobalVars::levels_normal[index] = kNormalBefore;
      break;
  }
  Fight::instance->StartWin();
  driver.RunFrames(kWinFrames);
  return true;
}

// The fight-money video offer before the first wave: as the first offer's window, or as the red
// button that later offers wait as.
constexpr int kMoneyOfferLevels = 6;

template <bool seenBefore>
bool OpenMoneyOffer(PlayDriver& driver) {
  if (!OpenPlayedFight(driver)) return false;
  AdsNotice::Install();
  // The offer starts once six levels are won.
  for (int level = 0; level < kMoneyOfferLevels; ++level) GlobalVars::levels_normal[level] = kEarlierResult;
  GlobalVars::HelpSteps[AdsBeforeFight::kSeenStep - 1] = seenBefore ? '1' : '0';
  AdsBeforeFight::OfferInFight();
  driver.RunFrames(kSettleFrames);
  const AdsBeforeFight* offer = AdsBeforeFight::Current();
  if (!offer || !offer->isActive) return driver.Fail("no money offer in the fight");
  return true;
}

bool OpenWinNormal(PlayDriver& driver) { return OpenWin(driver, FightMode::Normal); }

// A normal win of a player with three heroes, each of whom gathered experience in the fight.
constexpr std::array<int, 3> kHeroesWhoFought = {1, 2, 4};
constexpr std::array<float, 3> kHeroGains = {40, 260, 90};

void GiveHeroesExperience() {
  for (size_t i = 0; i < kHeroesWhoFought.size(); ++i) {
    const auto index = static_cast<size_t>(kHeroesWhoFought[i] - 1);
    Heroes::heroes[index].level = std::max(Heroes::heroes[index].level, 1);
    Heroes::CollectedExp[index] = kHeroGains[i];
  }
}

bool OpenWinHeroes(PlayDriver& driver) { return OpenWin(driver, FightMode::Normal, GiveHeroesExperience); }
bool OpenWinEscape(PlayDriver& driver) { return OpenWin(driver, FightMode::Escape); }
bool OpenWinNight(PlayDriver& driver) { return OpenWin(driver, FightMode::Night); }
bool OpenWinSurvival(PlayDriver& driver) { return OpenWin(driver, FightMode::Survival); }

// Heroes, cards and capsules, shown over the start as the global map will show them.
constexpr int kCollectionGold = 4000;
constexpr int kAnimationFrames = 90;
constexpr int kOpeningFrames = 200;

engine::Object* MenuCanvas(PlayDriver& driver) {
  engine::Object* canvas = World::Find("Canvas");
  if (!canvas) driver.Fail("the scene has no Canvas to show a screen on");
  return canvas;
}

// A player some way into the game: five heroes opened at different levels with perks bought, and
// cards of several kinds owned and installed.
void SeasonedPlayer() {
  Heroes::SetHeroes();
  constexpr std::array<int, Heroes::kHeroCount> kLevels = {23, 7, 51, 0, 3, 12};
  for (size_t h = 0; h < kLevels.size(); ++h) Heroes::heroes[h].level = kLevels[h];
  Heroes::heroes[0].exp = 120;
  for (int slot : {0, 1, 2, 3}) Heroes::heroes[0].perks[static_cast<size_t>(slot)].isBuy = true;
  GlobalVars::GoldNum = kCollectionGold;
  GLUCards::GetAllCards();
  for (size_t i = 0; i < GLUCards::MyCards.size(); ++i) GLUCards::MyCards[i].isNew = i % 3 == 0 ? 1 : 0;
  GLUCards::MyInstallCards[0][0] = GLUCards::MyCards[4];
  GLUCards::MyInstallCards[0][1] = GLUCards::MyCards[7];
  GLUCards::MyCards.erase(GLUCards::MyCards.begin() + 7);
  GLUCards::MyCards.erase(GLUCards::MyCards.begin() + 4);
}

template <bool full>
bool OpenHeroes(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  if (full) SeasonedPlayer();
  engine::Object* canvas = MenuCanvas(driver);
  return canvas && Settled(driver, Heroes::Show(*canvas));
}

bool OpenHeroPerk(PlayDriver& driver) { return ThenTap(driver, OpenHeroes<true>(driver), "Perks/Perk4"); }

template <bool full>
bool OpenCards(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  if (full) SeasonedPlayer();
  GLUCards::myCardsLoaded = true;
  engine::Object* canvas = MenuCanvas(driver);
  return canvas && Settled(driver, GLUCards::Show(*canvas, 1));
}

bool OpenCardPane(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  SeasonedPlayer();
  GLUCards::myCardsLoaded = true;
  GLUWindow* window = GLUWindow::Create(World::Find("Canvas"));
  if (!window) return driver.Fail(engine::Templates::LastError());
  window->OpenCards();
  return Settled(driver, window);
}

// The capsule window for a waiting capsule of rarity `rarity`, after its intro.
template <int rarity>
bool OpenCapsule(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  Capsules::SetCurrCapsule(rarity);
  engine::Object* canvas = MenuCanvas(driver);
  if (!canvas || !CapsulesOpenWindow::Open(*canvas, nullptr)) return driver.Fail("no capsule window");
  driver.RunFrames(kAnimationFrames);
  return true;
}

bool OpenCapsuleCard(PlayDriver& driver) {
  if (!OpenCapsule<3>(driver) || !driver.Tap("Open")) return false;
  return driver.RunUntil([] { return CapsulesOpenWindow::IsEndAnimation; }, "the revealed card",
                         kOpeningFrames);
}

bool OpenCapsuleChances(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  auto* module = Show<CapsuleWinModule>(driver, CapsuleWinModule::kTemplate);
  if (!module) return false;
  module->Init(2);
  module->OnClick();
  return Settled(driver, module);
}

bool OpenNewHero(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  engine::Object* canvas = MenuCanvas(driver);
  if (!canvas || !OpenHeroWindow::Show(*canvas, 5)) return driver.Fail("no new-hero window");
  driver.RunFrames(kAnimationFrames);
  return true;
}

// The win window's hero rows for three heroes after a fight that brought them experience.
bool OpenHeroRows(PlayDriver& driver) {
  if (!AtPreloader(driver)) return false;
  SeasonedPlayer();
  GlobalVars::CurrLevel = 10;
  GlobalVars::MaxLastLevel = 10;
  GlobalVars::FightMode = FightMode::Survival;
  Heroes::CollectedExp = {60, 2, 300, 0, 20, 5};
  engine::Object* canvas = MenuCanvas(driver);
  if (!canvas) return false;
  constexpr std::array<int, 3> kShown = {1, 3, 5};
  constexpr float kRowStep = 120;
  for (size_t i = 0; i < kShown.size(); ++i) {
    engine::Object* row = engine::Templates::Instantiate(HeroModuleInWin::kTemplate, canvas);
    if (!row) return driver.Fail(engine::Templates::LastError());
    if (auto* rect = row->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0, kRowStep - kRowStep * static_cast<float>(i)});
    row->GetComponent<HeroModuleInWin>()->SetParams(kShown[i]);
  }
  driver.RunFrames(kSettleFrames);
  return true;
}

// A hero's portrait over a siege house of the fight, ready to be planted.
bool OpenHeroPlant(PlayDriver& driver) {
  if (!OpenFight(driver)) return false;
  Heroes::heroes[0].level = 10;
  Fight::money = 5000;
  // The plates from the middle of the map outwards: the first that takes a tower.
  std::vector<MapCell> plates;
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y)
      if (Map::aMap(x, y) == MapObjType::Plate) plates.push_back({x, y});
  const auto fromMiddle = [](const MapCell& c) {
    return std::abs(2 * c.x - Map::WIDTH) + std::abs(2 * c.y - Map::HEIGHT);
  };
  std::sort(plates.begin(), plates.end(),
            [&](const MapCell& a, const MapCell& b) { return fromMiddle(a) < fromMiddle(b); });
  for (const MapCell& plate : plates) {
    Map::instance->currIMapClick = {static_cast<float>(plate.x), static_cast<float>(plate.y)};
    if (!BuildingManager::Build(1, "", nullptr, 1, false, true)) continue;
    driver.RunFrames(kSettleFrames);
    if (!HeroPlantModule::instance) return driver.Fail("the fight has no hero control");
    HeroPlantModule::instance->CheckHero(Map::aWeaponPlace(plate.x, plate.y));
    driver.RunFrames(kAnimationFrames);
    return true;
  }
  return driver.Fail("no plate takes a tower");
}

// The strikes, the doomsday gun and the explosions, on the first level's fight with its lesson put
// away: the research that unlocks each strike is bought, and a column of enemies drives along the
// first entry's road.
constexpr int kStrikeEnemies = 6;
constexpr int kStrikeMoney = 5000;
constexpr float kCloseView = 2.6f;
constexpr int kStrikeEnemyGap = 3;  // road cells between two enemies of the column
constexpr int kHeadOpenFrames = 70;
constexpr int kKatanaLaunchFrames = 8;
constexpr int kKatanaLandingFrames = 196;
constexpr int kTopolRaiseFrames = 60 * 5;
constexpr int kTopolLaunchFrames = 40;
constexpr int kAirStrikeFrames = 60 * 8;
constexpr int kAirStrikeOverFrames = 6;
constexpr int kDoomsdayShotFrames = 34;
constexpr int kExplosionFrames = 9;
constexpr std::array<const char*, 3> kColumnKinds = {"jeep", "gruzovik", "dodge"};

std::vector<Enemy*> DriveColumn(Map& map) {
  std::vector<Enemy*> column;
  if (!map.fight || map.fight->aPathes.empty() || !map.enemyPool) return column;
  const Path& road = map.fight->aPathes.front();
  for (int i = 0; i < kStrikeEnemies; ++i) {
    const size_t node = road.size() / 3 + static_cast<size_t>(i * kStrikeEnemyGap);
    if (node + 2 >= road.size()) break;
    Enemy* enemy =
        map.enemyPool->InstantiateEnemy(kColumnKinds[static_cast<size_t>(i) % kColumnKinds.size()]);
    if (!enemy) continue;
    enemy->SetStartParams();
    enemy->map = &map;
    enemy->fight = map.fight;
    enemy->object().SetActive(true);
    const GraphNode& at = road[node];
    glm::vec3 start = Map::iMapToStage(static_cast<float>(at.x), static_cast<float>(at.y), Map::ST);
    enemy->object().transform().SetPosition(start);
    enemy->SetPathAndTween(Path(road.begin() + static_cast<std::ptrdiff_t>(node), road.end()));
    map.fight->AddEnemy(*enemy);
    column.push_back(enemy);
  }
  return column;
}

// The middle of the column: where a strike aims.
glm::vec3 ColumnMiddle(const std::vector<Enemy*>& column) {
  if (column.empty()) return {0, 0, 0};
  return column[column.size() / 2]->object().transform().position();
}

// The camera close over a point, as a player zoomed in to watch.
void LookAt(Map& map, glm::vec3 point) {
  engine::Camera* camera = map.camera1.TryGet();
  if (!camera) return;
  camera->orthographicSize = kCloseView;
  const glm::vec3 at = camera->object().transform().position();
  camera->object().transform().SetPosition({point.x, point.y, at.z});
}

bool InStrikeFight(PlayDriver& driver, int level = 1) {
  if (!AtPreloader(driver)) return false;
  // A replay of a won level: no lesson and no story stand over the field.
  const auto won = static_cast<size_t>(level);
  if (GlobalVars::levels_normal.size() < won) GlobalVars::levels_normal.resize(won);
  GlobalVars::levels_normal[won - 1] = 1;
  GlobalVars::CurrLevel = level;
  GlobalVars::FightMode = FightMode::Normal;
  if (!driver.LoadScene(Preloader::kFightScene)) return false;
  driver.RunFrames(kSettleFrames);
  Map* map = Map::instance;
  if (!map || !map->fight) return driver.Fail("the fight has no map");
  if (TutorManager::isActive) return driver.Fail("a lesson runs on a won level");
  GLU::other_Katana_Available_num = 2;
  GLU::baza_Num_air_attack = 3;
  GLU::baza_Air_rocket_num = 2;
  Fight::money = kStrikeMoney;
  UIManager::SetMoney(0);
  driver.RunFrames(kSettleFrames);
  return true;
}

// A finished tower of the kind on a cell, as a build with no building phase leaves it.
Weapon* BuildFinished(Map& map, Weapon::WName kind, MapCell cell) {
  map.currIMapClick = {static_cast<float>(cell.x), static_cast<float>(cell.y)};
  if (!BuildingManager::Build(static_cast<int>(kind), "", nullptr, 0, false, true)) return nullptr;
  return Map::aWeaponPlace(cell.x, cell.y);
}

bool OpenKatana(PlayDriver& driver, int afterLaunch) {
  if (!InStrikeFight(driver)) return false;
  Map& map = *Map::instance;
  GLU::other_Is_Topol = false;
  if (!BuildFinished(map, Weapon::WName::Katana, {2, 12}) ||
      !BuildFinished(map, Weapon::WName::Katana, {4, 9}))
    return driver.Fail("the batteries were not built");
  const std::vector<Enemy*> column = DriveColumn(map);
  Katana::currTime = Katana::totalTime;
  driver.RunFrames(kHeadOpenFrames);
  LookAt(map, ColumnMiddle(column));
  FreeBoosters::KatanaShoot(ColumnMiddle(column));
  driver.RunFrames(afterLaunch);
  return true;
}

bool OpenKatanaLaunch(PlayDriver& driver) { return OpenKatana(driver, kKatanaLaunchFrames); }
bool OpenKatanaHit(PlayDriver& driver) { return OpenKatana(driver, kKatanaLandingFrames); }

bool OpenTopol(PlayDriver& driver) {
  if (!InStrikeFight(driver)) return false;
  Map& map = *Map::instance;
  GLU::other_Is_Topol = true;
  BuildFinished(map, Weapon::WName::Katana, {4, 9});
  BuildFinished(map, Weapon::WName::Katana, {5, 9});
  auto* topol = static_cast<Katana*>(map.fight->currTopol.TryGet());
  if (!topol) return driver.Fail("the two batteries did not merge");
  topol->BuildingComplete(true);
  Katana::currTime = Katana::totalTime - 1;
  driver.RunFrames(kTopolRaiseFrames);
  const std::vector<Enemy*> column = DriveColumn(map);
  LookAt(map, ColumnMiddle(column));
  FreeBoosters::KatanaShoot(ColumnMiddle(column));
  driver.RunFrames(kTopolLaunchFrames);
  return true;
}

bool OpenAirStrike(PlayDriver& driver) {
  if (!InStrikeFight(driver)) return false;
  Map& map = *Map::instance;
  const std::vector<Enemy*> column = DriveColumn(map);
  AirStrike::currTime = AirStrike::totalTime;
  LookAt(map, ColumnMiddle(column));
  FreeBoosters::AirStrikeShoot(ColumnMiddle(column));
  if (!map.fight->airStrike) return driver.Fail("the fight has no air strike");
  AirStrike& strike = *map.fight->airStrike;
  // The planes drop their rockets far ahead of the target and come into the picture while the
  // rockets fall: taken once the formation is nearly over the column.
  if (!driver.RunUntil([&strike] { return strike.isShoot; }, "the rockets' drop", kAirStrikeFrames))
    return false;
  constexpr float kPlanesInSight = 3.5f;
  const float target = ColumnMiddle(column).x;
  return driver.RunUntil(
      [&strike, target] { return strike.transform().position().x < target + kPlanesInSight; },
      "the planes over the target", kAirStrikeFrames);
}

bool OpenDoomsdayGun(PlayDriver& driver) {
  if (!InStrikeFight(driver)) return false;
  Map& map = *Map::instance;
  map.aAgerichons = {{6, 6, 0}};
  map.PlaceLevelTowers();
  auto* gun = dynamic_cast<Agerichon*>(Map::aWeaponPlace(6, 6));
  if (!gun) return driver.Fail("the doomsday gun was not placed");
  map.currSelectedObj = gun;
  BuildingManager::LevelUp();
  gun->BuildingComplete(true);
  const std::vector<Enemy*> column = DriveColumn(map);
  if (column.empty()) return driver.Fail("no enemy to aim at");
  gun->currTarget = column[column.size() / 2];
  LookAt(map, gun->position());
  gun->Shoot();
  driver.RunFrames(kDoomsdayShotFrames);
  return true;
}

bool OpenExplosions(PlayDriver& driver) {
  if (!InStrikeFight(driver)) return false;
  Map& map = *Map::instance;
  BuildFinished(map, Weapon::WName::Tank, {4, 9});
  const std::vector<Enemy*> column = DriveColumn(map);
  LookAt(map, ColumnMiddle(column));
  driver.RunFrames(kSettleFrames);
  // Each way down: a tank's shell, a blast and any other shot.
  const Enemy::KillerKind killers[] = {Enemy::KillerKind::tank, Enemy::KillerKind::blast,
                                       Enemy::KillerKind::none};
  for (size_t i = 0; i < column.size(); ++i) {
    Enemy& enemy = *column[i];
    enemy.HitFrom(killers[i % std::size(killers)], Map::iMapToStage(4, 9, Map::ST));
    enemy.shootInEnemy(enemy.life + enemy.armor + enemy.shieldDome + 1, 1, 1, 1, 1, false);
  }
  driver.RunFrames(kExplosionFrames);
  return true;
}

// Units' screens: a mixed wave on the road with its bars, domes, stars and shadows; each attack
// tower firing at a column, its turret on the target, the shot leaving the muzzle and the hit; the
// enemy encyclopedia of a player well into the campaign.
constexpr float kUnitsView = 2.2f;
constexpr float kToughLife = 1e6f;
constexpr int kMixedWaveFrames = 40;
constexpr float kMixedWaveView = 1.6f;
constexpr int kFireWaitFrames = 60 * 20;
constexpr int kHitWaitFrames = 60 * 4;
constexpr int kRocketTurnFrames = 6;
constexpr int kFlameJetFrames = 24;
constexpr int kEncyclopediaBestLevel = 140;
// A per-mille chance that every draw meets, and how long a popup has risen when photographed.
constexpr float kAlwaysCritical = 1001;
constexpr int kPopupRiseFrames = 24;
constexpr float kIncomeView = 2.8f;

struct MixedUnit {
  const char* name;
  bool armor;
  bool dome;
  bool boss;
};
// Ground units with armour, domes and a boss star, road flyers with their shadows, soldiers.
constexpr std::array<MixedUnit, 8> kMixedWave = {{{"abrams", true, true, true},
                                                  {"rotorcraft", false, true, false},
                                                  {"jeep", true, false, false},
                                                  {"dirigible", true, true, true},
                                                  {"school_bus", false, false, false},
                                                  {"solder2", false, false, false},
                                                  {"droid", true, false, false},
                                                  {"drone", false, true, false}}};

// One unit of a kind set on the road at a node of the first entry's path, driving on.
Enemy* UnitOnRoad(Map& map, const std::string& name, size_t node, bool armor = false, bool dome = false,
                  bool boss = false) {
  const Path& road = map.fight->aPathes.front();
  if (node + 2 >= road.size()) return nullptr;
  Enemy* enemy = map.enemyPool->InstantiateEnemy(name);
  if (!enemy) return nullptr;
  // Prepared as the pool prepares a wave's unit: a flyer's visible copy, a boss's star and tint.
  WavePiece piece;
  piece.waveNum = 1;
  piece.naim = name;
  piece.numInPiece = 1;
  piece.isArmor = armor ? 1 : 0;
  piece.isShiled = dome ? 1 : 0;
  piece.isBoss = boss ? 1 : 0;
  map.enemyPool->EnemyInit(*enemy, piece);
  enemy->totalLife = kToughLife;
  enemy->SetStartArmorAndDome();
  enemy->map = &map;
  enemy->fight = map.fight;
  enemy->object().SetActive(true);
  const GraphNode& at = road[node];
  enemy->object().transform().SetPosition(
      Map::iMapToStage(static_cast<float>(at.x), static_cast<float>(at.y), Map::ST));
  enemy->SetPathAndTween(Path(road.begin() + static_cast<std::ptrdiff_t>(node), road.end()));
  map.fight->AddEnemy(*enemy);
  return enemy;
}

bool OpenMixedWave(PlayDriver& driver) {
  if (!InStrikeFight(driver) || Map::instance->fight->aPathes.empty()) return false;
  Map& map = *Map::instance;
  const size_t first = map.fight->aPathes.front().size() / 4;
  std::vector<Enemy*> wave;
  for (size_t i = 0; i < kMixedWave.size(); ++i) {
    const MixedUnit& unit = kMixedWave[i];
    if (Enemy* enemy = UnitOnRoad(map, unit.name, first + i, unit.armor, unit.dome, unit.boss))
      wave.push_back(enemy);
  }
  if (wave.size() < kMixedWave.size()) return driver.Fail("the mixed wave did not take the road");
  // Bars part worn down: the life behind the armour and dome shows.
  for (Enemy* enemy : wave) {
    enemy->shieldDome *= 0.6f;
    enemy->armor *= 0.7f;
    enemy->life *= 0.8f;
    enemy->RedrawBars();
  }
  driver.RunFrames(kMixedWaveFrames);
  LookAt(map, ColumnMiddle(wave));
  if (engine::Camera* camera = map.camera1.TryGet()) camera->orthographicSize = kMixedWaveView;
  // The first wave's banner would stand over the middle of the column.
  UIManager::EndWaveBanner();
  driver.RunFrames(1);
  return true;
}

// The free plates beside the first entry's road, nearest to the given node first.
std::vector<MapCell> PlatesBeside(const Path& road, size_t node) {
  constexpr std::array<MapCell, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  std::vector<MapCell> plates;
  for (size_t reach = 0; reach < road.size(); ++reach)
    for (const size_t at : {node + reach, node - std::min(node, reach)}) {
      if (at >= road.size()) continue;
      for (const MapCell side : kSides) {
        const MapCell cell{road[at].x + side.x, road[at].y + side.y};
        const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < Map::WIDTH && cell.y < Map::HEIGHT;
        if (inside && Map::aMap(cell.x, cell.y) == MapObjType::Plate &&
            std::find(plates.begin(), plates.end(), cell) == plates.end())
          plates.push_back(cell);
      }
    }
  return plates;
}

// Level 11's first road crosses a bridge. A viper leads a phoenix and a buggy over it; the phoenix
// revives on the ramp. The pictures climb with their units, up on the spans and down again, and the
// phoenix's holds where it stopped, a little way up.
constexpr int kBridgeLevel = 11;
constexpr std::array<const char*, 3> kBridgeColumn = {"viper", "phoenix", "buggy"};
constexpr size_t kPhoenixInColumn = 1;
constexpr int kBridgeFrames = 30;
// The phoenix's first life ends just after it has driven onto the ramp.
constexpr float kFirstDeath = -30;
constexpr int kOnTheRampFrames = 6;

std::optional<size_t> FirstUpRamp(const Path& road) {
  for (size_t i = 0; i + 1 < road.size(); ++i) {
    const RoadPiece* tile = Map::aRoad(road[i].x, road[i].y);
    if (!tile || !Map::IsUpBridge(tile->version)) continue;
    const int dx = road[i + 1].x - road[i].x;
    const int dy = road[i + 1].y - road[i].y;
    const int rise = tile->version - TileCode::kFirstUpperBridge;
    if ((rise == 0 && dx > 0) || (rise == 1 && dx < 0) || (rise == 2 && dy > 0) || (rise == 3 && dy < 0))
      return i;
  }
  return std::nullopt;
}

bool OpenBridgeColumn(PlayDriver& driver) {
  if (!InStrikeFight(driver, kBridgeLevel) || Map::instance->fight->aPathes.empty()) return false;
  Map& map = *Map::instance;
  const Path road = map.fight->aPathes.front();
  const std::optional<size_t> ramp = FirstUpRamp(road);
  if (!ramp || *ramp < kBridgeColumn.size()) return driver.Fail("the first road climbs no bridge");
  std::vector<Enemy*> column;
  for (size_t i = 0; i < kBridgeColumn.size(); ++i)
    if (Enemy* enemy = UnitOnRoad(map, kBridgeColumn[i], *ramp - 1 - i)) column.push_back(enemy);
  if (column.size() < kBridgeColumn.size()) return driver.Fail("the column did not take the road");
  Enemy& phoenix = *column[kPhoenixInColumn];
  const GraphNode& at = road[*ramp];
  if (!driver.RunUntil([&] { return phoenix.mapX == at.x && phoenix.mapY == at.y; },
                       "the phoenix on the ramp"))
    return false;
  driver.RunFrames(kOnTheRampFrames);
  phoenix.life = kFirstDeath;
  driver.RunFrames(kBridgeFrames);
  LookAt(map, Map::iMapToStage(static_cast<float>(at.x), static_cast<float>(at.y), Map::ST));
  UIManager::EndWaveBanner();
  driver.RunFrames(1);
  return true;
}

template <typename T>
bool InAir() {
  for (auto* found : World::FindComponents<T>(false))
    if (engine::Pool::IsSpawned(&found->object()) && found->object().activeInHierarchy()) return true;
  return false;
}

// The attack tower of the kind on a plate by the road, firing at a column of tough enemies coming
// past; with `hit`, the picture is taken once the shot has struck, and with `critical` every hit is
// critical and the picture shows its popup rising.
template <Weapon::WName kind, bool hit = false, bool critical = false>
bool OpenTowerFiring(PlayDriver& driver) {
  if (!InStrikeFight(driver) || Map::instance->fight->aPathes.empty()) return false;
  Map& map = *Map::instance;
  if (critical) GLU::tank_KRIT_koef = GLU::pvo_KRIT_koef = kAlwaysCritical;
  const Path& road = map.fight->aPathes.front();
  const size_t middle = road.size() / 3 + 3;
  // The nearest plate whose tower leaves the road open.
  Weapon* tower = nullptr;
  for (const MapCell plate : PlatesBeside(road, middle))
    if ((tower = BuildFinished(map, kind, plate))) break;
  if (!tower) return driver.Fail("no plate beside the road takes the tower");
  if (auto* hologram = dynamic_cast<Hologram*>(tower)) hologram->SetMode(Hologram::HoloMode::Tesla);
  const bool air = kind == Weapon::WName::PVO;
  constexpr std::array<const char*, 3> kGround = {"jeep", "abrams", "gruzovik"};
  constexpr std::array<const char*, 3> kAir = {"dirigible", "drone", "rotorcraft"};
  for (size_t i = 0; i < kGround.size(); ++i)
    UnitOnRoad(map, air ? kAir[i] : kGround[i], middle >= 4 + 2 * i ? middle - 4 - 2 * i : 0);
  LookAt(map, tower->position());
  if (engine::Camera* camera = map.camera1.TryGet()) camera->orthographicSize = kUnitsView;
  const auto firing = [tower] {
    if (auto* house = dynamic_cast<GHouse*>(tower)) return house->isShoot;
    if (auto* gun = dynamic_cast<Minigun*>(tower)) return gun->isShoot;
    if (auto* flame = dynamic_cast<Azs*>(tower)) return flame->isShoot;
    if (auto* hologram = dynamic_cast<Hologram*>(tower)) return hologram->currLightingIndex > 0;
    if (dynamic_cast<Tank*>(tower)) return InAir<TankBullet>();
    if (dynamic_cast<Pvo*>(tower)) return InAir<Rocket>();
    return false;
  };
  if (!driver.RunUntil(firing, "the tower's first shot", kFireWaitFrames)) return false;
  if constexpr (hit) {
    const auto struck = [tower] {
      if (dynamic_cast<Tank*>(tower)) return !InAir<TankBullet>();
      if (dynamic_cast<Pvo*>(tower)) return !InAir<Rocket>();
      return true;
    };
    if (!driver.RunUntil(struck, "the shot's hit", kHitWaitFrames)) return false;
    driver.RunFrames(critical ? kPopupRiseFrames : 3);
  } else if (kind == Weapon::WName::PVO) {
    // The rocket turns to its heading in its first physics steps.
    driver.RunFrames(kRocketTurnFrames);
  } else if (kind == Weapon::WName::AZS) {
    // The flame jet fills out over its particles' lifetime.
    driver.RunFrames(kFlameJetFrames);
  }
  return true;
}

// A full mine stack on the road ahead of a column, every blast of it critical: the stack floats
// "CRIT!" as the first vehicle sets it off.
bool OpenCriticalMines(PlayDriver& driver) {
  if (!InStrikeFight(driver) || Map::instance->fight->aPathes.empty()) return false;
  Map& map = *Map::instance;
  const Path& road = map.fight->aPathes.front();
  const size_t middle = road.size() / 3 + 3;
  GLU::other_Mines_KRIT_koef = kAlwaysCritical;
  constexpr int kFullStack = 5;
  const GraphNode& cell = road[middle];
  // Laid as a reconstruction: free, and the mines button keeps its charge.
  if (!BuildingManager::StandMines(cell.x, cell.y, kFullStack, 1, true))
    return driver.Fail("the road took no mine stack");
  Mines* stack = map.fight->aMines->back().TryGet();
  constexpr std::array<const char*, 3> kGround = {"jeep", "school_bus", "gruzovik"};
  for (size_t i = 0; i < kGround.size(); ++i)
    UnitOnRoad(map, kGround[i], middle >= 3 + 2 * i ? middle - 3 - 2 * i : 0);
  LookAt(map, stack->object().transform().position());
  if (engine::Camera* camera = map.camera1.TryGet()) camera->orthographicSize = kUnitsView;
  if (!driver.RunUntil([stack] { return stack->numOfMines < kFullStack; }, "a mine's blast", kFireWaitFrames))
    return false;
  driver.RunFrames(kPopupRiseFrames);
  return true;
}

void PastFirstBanner(PlayDriver& driver, Map& map);

// Hero towers beside the road, each under its golden cage: a minigun raised to its third level, whose
// cage follows its level, and a tank.
bool OpenHeroTowers(PlayDriver& driver) {
  if (!InStrikeFight(driver) || Map::instance->fight->aPathes.empty()) return false;
  Map& map = *Map::instance;
  const Path road = map.fight->aPathes.front();
  const size_t middle = road.size() / 3 + 3;
  std::vector<Weapon*> heroes;
  for (const Weapon::WName kind : {Weapon::WName::Minigun, Weapon::WName::Tank})
    for (const MapCell plate : PlatesBeside(road, middle))
      if (Weapon* built = BuildFinished(map, kind, plate)) {
        heroes.push_back(built);
        break;
      }
  if (heroes.size() != 2) return driver.Fail("the plates beside the road took no two towers");
  constexpr int kGunLevel = 3;
  heroes[0]->InstanstlyLevelUp(kGunLevel);
  heroes[0]->BuildingComplete(true);
  for (Weapon* hero : heroes) hero->SetHero(true);
  PastFirstBanner(driver, map);
  LookAt(map, (heroes[0]->position() + heroes[1]->position()) / 2.0f);
  if (engine::Camera* camera = map.camera1.TryGet()) camera->orthographicSize = kUnitsView;
  driver.RunFrames(kSettleFrames);
  return true;
}

// Lets the first wave's banner come and go, so that it covers nothing photographed after.
void PastFirstBanner(PlayDriver& driver, Map& map) {
  const auto bannerUp = [&map] {
    const WaveLineAnim* banner = map.fight->waveLineAnim.TryGet();
    return banner && banner->object().activeInHierarchy();
  };
  driver.RunUntil(bannerUp, "the first wave's banner", kFireWaitFrames);
  driver.RunUntil([&] { return !bannerUp(); }, "the banner's end", kFireWaitFrames);
}

// A flame tower, a money hologram and an oil pump beside the road as each pays: each floats the
// amount it paid over itself.
bool OpenIncomePopups(PlayDriver& driver) {
  if (!InStrikeFight(driver) || Map::instance->fight->aPathes.empty()) return false;
  Map& map = *Map::instance;
  GLU::azs_Plus_money = 5;
  // A copy: every build finds the paths afresh.
  const Path road = map.fight->aPathes.front();
  const size_t middle = road.size() / 3 + 3;
  std::vector<Weapon*> earners;
  for (const Weapon::WName kind : {Weapon::WName::AZS, Weapon::WName::Hologram, Weapon::WName::Oilpump})
    for (const MapCell plate : PlatesBeside(road, middle))
      if (Weapon* built = BuildFinished(map, kind, plate)) {
        earners.push_back(built);
        break;
      }
  if (earners.size() != 3) return driver.Fail("the plates beside the road took no three earners");
  auto* flame = static_cast<Azs*>(earners[0]);
  auto* hologram = static_cast<Hologram*>(earners[1]);
  auto* pump = static_cast<Oilpump*>(earners[2]);
  hologram->SetMode(Hologram::HoloMode::Dollar);
  PastFirstBanner(driver, map);
  flame->moneyTimer = flame->moneyTimerTotal - 1;
  hologram->dollarTimer = hologram->dollarTotalTime - 1;
  pump->timer = pump->totalTime;
  LookAt(map, (flame->position() + hologram->position() + pump->position()) / 3.0f);
  if (engine::Camera* camera = map.camera1.TryGet()) camera->orthographicSize = kIncomeView;
  const auto up = [](const engine::Ref<MoneyPlus>& popup) {
    return popup && popup->object().activeInHierarchy();
  };
  const auto allPaid = [&] { return up(flame->moneyPlus) && up(hologram->moneyPlus) && up(pump->moneyPlus); };
  if (!driver.RunUntil(allPaid, "the three payments", kFireWaitFrames)) return false;
  driver.RunFrames(kPopupRiseFrames / 2);
  return true;
}

// The base paying its income: "+" and the amount rise over it.
bool OpenBaseIncome(PlayDriver& driver) {
  if (!InStrikeFight(driver) || Map::instance->aBazaObj.empty()) return false;
  Map& map = *Map::instance;
  constexpr int kIncome = 25;
  Baza* base = map.aBazaObj.front();
  if (!base) return driver.Fail("the fight has no base");
  PastFirstBanner(driver, map);
  GLU::baza_Money_plus = kIncome;
  Baza::moneyTimer = Baza::moneyTimerTotal - 1;
  LookAt(map, base->object().transform().position());
  if (engine::Camera* camera = map.camera1.TryGet()) camera->orthographicSize = kUnitsView;
  const auto paid = [base] { return base->moneyPlus && base->moneyPlus->object().activeInHierarchy(); };
  if (!driver.RunUntil(paid, "the base's income", kFireWaitFrames)) return false;
  driver.RunFrames(kPopupRiseFrames / 2);
  return true;
}

bool OpenEncyclopedia(PlayDriver& driver) {
  if (!OpenMap(driver)) return false;
  for (int level = 1; level <= kEncyclopediaBestLevel; ++level)
    GlobalVars::levels_normal[static_cast<size_t>(level - 1)] = kEarlierResult;
  auto* window = Show<InfoEnemy>(driver, "windows/enemy_info");
  if (!window) return false;
  window->Show();
  return Settled(driver, window);
}

// The achievements screen opened from the map's button: a new player's (nothing counted) or a
// veteran's (grades waiting, some under way, some complete).
template <bool full>
bool OpenAchievements(PlayDriver& driver) {
  if (full) {
    constexpr int64_t kKills = 5400, kMoney = 1'234'567;
    Achiv::SetAchivs();
    Achiv::FindAchivByAlias(AA::Killer)->currProgress = kKills;
    Achiv::FindAchivByAlias(AA::Killer)->currLevel = 3;
    Achiv::FindAchivByAlias(AA::AllMonet)->currProgress = kMoney;
    Achiv::FindAchivByAlias(AA::AllMonet)->currLevel = 4;
    Achiv::FindAchivByAlias(AA::CombineOils)->currProgress = 1;
    Achiv::FindAchivByAlias(AA::OnlyHologram)->currProgress = 1;
    Achiv::FindAchivByAlias(AA::OnlyHologram)->currLevel = 2;
    Achiv::FindAchivByAlias(AA::BuildMinigun)->currProgress = 140;
    Achiv::FindAchivByAlias(AA::BuildMinigun)->currLevel = 2;
    Achiv::FindAchivByAlias(AA::Updates)->currProgress = 12;
    Achiv::SaveAchivs();
  }
  return ThenTap(driver, OpenMap(driver), "Canvas/Achievements");
}

// A level of each chapter as its fight opens, zoomed out to the whole map: side by side they show
// that no two chapters' places look alike.
constexpr std::array<int, GlobalVars::CHAPTER_NUM> kChapterSheetLevels = {
    8,   16,  30,  47,  60,  80,  100, 118, 137, 155, 174, 198,
    224, 250, 270, 290, 312, 340, 370, 398, 430, 460, 485};

bool OpenLevelOfChapter(PlayDriver& driver, int chapter, FightMode mode) {
  AcceptedTerms(driver);
  const int level = kChapterSheetLevels[static_cast<size_t>(chapter - 1)];
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  for (int won = 1; won < level; ++won)
    GlobalVars::levels_normal[static_cast<size_t>(won - 1)] = kEarlierResult;
  GlobalVars::MaxLastLevel = level;
  GlobalVars::CurrLevel = level;
  GlobalVars::CurrChapter = chapter;
  GlobalVars::FightMode = mode;
  GlobalVars::isFight = true;
  if (!driver.LoadScene(Preloader::kFightScene)) return false;
  if (!driver.RunUntil([] { return Map::instance != nullptr; }, "the fight scene")) return false;
  driver.RunFrames(kSettleFrames);
  TutorManager::HideAll();
  if (engine::Camera* camera = Map::instance->camera1.TryGet()) {
    camera->orthographicSize = Map::maxOrthoSize;
    glm::vec3 at = camera->transform().position();
    camera->transform().SetPosition({0, 0, at.z});
    Map::instance->CheckBounds(false);
  }
  driver.RunFrames(kSettleFrames);
  return true;
}

template <int chapter>
bool OpenChapterLevel(PlayDriver& driver) {
  return OpenLevelOfChapter(driver, chapter, FightMode::Normal);
}

// The quest: a player who has built the first `built` details and found a few drives of the
// next ones, stored before the game starts so that its boot reads them.
void QuestProgress(int built, bool someFound = true) {
  Inola::SetDetails();
  Inola::SetUSBParts();
  // Of the next details all drives but the first are found, so that none waits complete.
  int previousDetail = 0;
  for (USB& drive : Inola::UsbParts) {
    const bool first = drive.detailNum != previousDetail;
    previousDetail = drive.detailNum;
    drive.isFind = drive.detailNum <= built || (someFound && drive.detailNum <= built + 4 && !first);
  }
  for (int d = 0; d < built; ++d) Inola::InolaDetails[static_cast<size_t>(d)].isInstall = true;
  PrefsM::SaveInola();
}

// The quest screen from the map's menu on one of its rooms; `full` for a player well into it.
template <bool full, bool machine>
bool OpenQuest(PlayDriver& driver) {
  QuestProgress(full ? 22 : 0, full);
  if (full) Inola::UsbParts[0].isFind = true;
  if (!OpenMap(driver)) return false;
  if (full && !driver.Tap("Canvas/ButtonInola")) return false;
  if (!full) GLMainMenu::GoTo("inola", true);
  driver.RunFrames(kSettleFrames);
  if (machine && !driver.Tap("MachineTab")) return false;
  driver.RunFrames(kSettleFrames);
  return true;
}

// The factory building a complete detail in the machine room, half way through, the heroes talking.
bool OpenQuestFactory(PlayDriver& driver) {
  QuestProgress(9);
  for (USB& drive : Inola::UsbParts)
    if (drive.detailNum == 10) drive.isFind = true;
  PrefsM::SaveInola();
  if (!OpenMap(driver)) return false;
  GLMainMenu::GoTo("inola_machine", true);
  constexpr int kHalfTheBuild = 60 * 4;
  driver.RunFrames(kHalfTheBuild);
  return InolaFactory::IsActivateBuilding || driver.Fail("the factory is not building");
}

// Back on the map after a won fight that picked up a drive: the new-drive window has plugged it in.
// The first drive ever found also brings Ulm Sarrow's words below the window.
template <bool first>
bool OpenQuestNewDrive(PlayDriver& driver) {
  if (first)
    QuestProgress(0, false);
  else
    QuestProgress(2);
  if (!OpenMap(driver)) return false;
  const USB drive = first ? Inola::GetUSBByDetail(1).front() : Inola::GetUSBByDetail(3).back();
  Inola::SetFindUSBByLevel(drive.levelNum);
  GlobalVars::CurrLevel = drive.levelNum;
  USBInFight::isGet = true;
  GlobalManager::instance->SetWindowStack();
  constexpr int kPluginFrames = 60 * 3;
  driver.RunFrames(kPluginFrames);
  return NewUSBWindow::instance && NewUSBWindow::instance->object().activeInHierarchy()
             ? true
             : driver.Fail("no new-drive window");
}

// The quest's colours, as the map shares them when it prepares the quest screen.
void ShareQuestColours() {
  if (Inola* screen = Inola::Create(nullptr)) {
    screen->Init();
    engine::Object::Destroy(&screen->object());
  }
}

// A drive lying on the first level's fight, bobbing, waiting for its tap.
bool OpenFightDrive(PlayDriver& driver) {
  if (!OpenPlayedFight(driver) || !USBInFight::instance) return driver.Fail("the fight has no drive");
  QuestProgress(0, false);
  Inola::UsbParts[8].levelNum = GlobalVars::CurrLevel;
  Inola::UsbParts[8].levelDeep = static_cast<int>(GlobalVars::FightMode);
  ShareQuestColours();
  USBInFight::instance->SetForFight();
  USBInFight::instance->pickup->transform().SetLocalPosition({0.6f, -0.4f, USBInFight::kDepth});
  driver.RunFrames(kSettleFrames);
  return true;
}

// The drive just taken: it has spun away and its note stands where it lay.
bool OpenFightDriveTaken(PlayDriver& driver) {
  if (!OpenFightDrive(driver)) return false;
  USBInFight::instance->PickUp();
  driver.RunFrames(kWindowFrames + kSettleFrames);
  return true;
}

// A won fight that brought a drive home.
bool OpenWinDrive(PlayDriver& driver) {
  if (!OpenFightDrive(driver)) return false;
  USBInFight::instance->PickUp();
  Baza::armor = Baza::totalArmor * kNormalHealth;
  Fight::instance->StartWin();
  driver.RunFrames(kWinFrames);
  return true;
}

// The global map after the first two wins, the research lesson at `step` (0: the upgrades button,
// 1: the buy button, 2: the minigun's tab, 6: the next sector), reached by taps on its highlight.
template <int step>
bool OpenResearchLesson(PlayDriver& driver) {
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  GlobalVars::levels_normal[0] = GlobalVars::levels_normal[1] = 100;
  PrefsM::SaveLevels();
  GlobalVars::GoldNum = 120;
  PrefsM::SaveResources();
  if (!StartUntil(
          driver, [] { return GlobalManager::instance && TutorManager::isActive; }, "the research lesson",
          2 * kSettleFrames))
    return false;
  while (TutorManager::stepNum < step) {
    const int before = TutorManager::stepNum;
    if (!driver.Tap("Dim/Mask")) return false;
    driver.RunFrames(kSettleFrames);
    if (before == 4 && !driver.RunUntil([] { return TutorManager::stepNum == 6; }, "the camera's move"))
      return false;
  }
  // The bubble grows in.
  driver.RunFrames(4 * kSettleFrames);
  return true;
}

// The global map asking about a night fight of level 4 left in its third wave.
bool OpenContinueWindow(PlayDriver& driver) {
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  for (size_t i = 0; i < 4; ++i) GlobalVars::levels_normal[i] = i < 3 ? 100 : 50;
  PrefsM::SaveLevels();
  GlobalVars::FuelNum = 40;
  PrefsM::SaveResources();
  PrefsM::UncompleteStr = "2|4|8|3|0|0&&&4&&&3&&&1250&&&2&&&&&&0&&&0,0,0,0,0,0&&&0";
  PrefsM::SaveUncompleteSector();
  if (!StartUntil(
          driver, [] { return GlobalManager::instance && GlobalManager::instance->GetGSectorByLevel(4); },
          "the global map", 2 * kSettleFrames))
    return false;
  // The first tap chooses the sector, the second enters it.
  for (int tap = 0; tap < 2; ++tap)
    if (!TapSector(driver, 4)) return false;
  driver.RunFrames(2 * kSettleFrames);
  return driver.Shows(engine::Localization::Get("continue_title")) ||
         driver.Fail("the continue window did not open");
}

// The first lesson after its second tower's plate: the arrow over the first entry, and the
// settings button above the dimming.
bool OpenLessonEntryArrow(PlayDriver& driver) {
  if (!OpenLessonOpening(driver)) return false;
  LessonPlayer player(driver);
  constexpr int kMostMoves = 400;
  const auto maskShown = [] {
    const TutorManager* tutor = TutorManager::instance;
    return tutor && tutor->psevdoMask && tutor->psevdoMask->activeInHierarchy();
  };
  for (int move = 0; !(TutorManager::stepNum == 3 && maskShown()); ++move)
    if (move > kMostMoves || !player.Step()) return driver.Fail("the second plate's highlight never came");
  driver.RunFrames(3 * kSettleFrames);
  if (!driver.Tap("Dim/Mask")) return false;
  driver.RunFrames(6 * kSettleFrames);
  return true;
}

// The shop opened in a fight on its fuel tab, as a restart short of fuel opens it.
bool OpenFightShop(PlayDriver& driver) {
  if (!OpenPlayedFight(driver)) return false;
  // A returning player comes to a fight from the global map, which has set up the menu's windows.
  GlobalManager::isPrewarm = false;
  if (!UIManager::instance || !UIManager::instance->OnShop(true))
    return driver.Fail("the fight's shop did not open");
  driver.RunFrames(2 * kSettleFrames);
  return true;
}

// The self-running demonstration, a while after it began.
bool OpenDemo(PlayDriver& driver) {
  constexpr int kRunningFrames = 60 * 25;
  if (!driver.LoadScene(std::string(PseudoFight::kScene))) return false;
  driver.RunFrames(kRunningFrames);
  return true;
}

// Towers going up on the plates near the middle, each ring at its own fill, and an upgrade.
bool OpenTowersBuilding(PlayDriver& driver) {
  constexpr std::array kKinds{1, 2, kTankKind, kHologramKind};
  constexpr std::array kFills{0.2f, 0.45f, 0.7f, 0.9f};
  if (!OpenPlayedFight(driver)) return false;
  GlobalVars::WeaponCurrLevel = Weapon::MAX_LEVEL;
  for (size_t i = 0; i < kKinds.size(); ++i) {
    const auto plate = PlateOnScreen();
    if (!plate || !Map::instance) return driver.Fail("no free plate to build on");
    Map::instance->currIMapClick = {static_cast<float>(plate->x), static_cast<float>(plate->y)};
    if (!BuildingManager::Build(kKinds[i], "", nullptr, 0, false, false))
      return driver.Fail("the tower was refused");
    Weapon* tower = Map::aWeaponPlace(plate->x, plate->y);
    if (!tower) return driver.Fail("no tower on the plate");
    // The last one is built and being raised a level: its ring shows the upgrade arrow.
    if (i + 1 == kKinds.size()) {
      tower->BuildingComplete(true);
      tower->LevelUp();
    }
    tower->buildTimer = kFills[i] * tower->buildTotalTime;
  }
  driver.RunFrames(kSettleFrames);
  return true;
}

// A level's ground, roads and plates with the camera as close as it goes, where a seam between
// two pieces would show first.
template <int chapter>
bool OpenGroundClose(PlayDriver& driver) {
  if (!OpenChapterLevel<chapter>(driver) || !Map::instance) return false;
  if (engine::Camera* camera = Map::instance->camera1.TryGet()) {
    camera->orthographicSize = Map::minOrthoSize;
    Map::instance->CheckBounds(false);
  }
  driver.RunFrames(kSettleFrames);
  return true;
}

// The same ground between the closest and the widest view, at a size where a ground piece spans a
// fractional number of screen pixels, and the camera off the pixel grid: pieces not bled past
// their edges would show hairlines of the background between them here.
template <int chapter>
bool OpenGroundFractionalZoom(PlayDriver& driver) {
  if (!OpenChapterLevel<chapter>(driver) || !Map::instance) return false;
  if (engine::Camera* camera = Map::instance->camera1.TryGet()) {
    constexpr float kBetween = 0.37f;
    constexpr float kOffTheGrid = 0.0123f;
    camera->orthographicSize = Map::minOrthoSize + kBetween * (Map::maxOrthoSize - Map::minOrthoSize);
    const glm::vec3 at = camera->transform().position();
    camera->transform().SetPosition({at.x + kOffTheGrid, at.y + kOffTheGrid, at.z});
    Map::instance->CheckBounds(false);
  }
  driver.RunFrames(kSettleFrames);
  return true;
}

// A level's first seconds, the whole map: dots light up along the routes the enemies will take,
// from every entry towards the bases.
template <int chapter>
bool OpenRoutePreview(PlayDriver& driver) {
  if (!OpenChapterLevel<chapter>(driver) || !Map::instance) return false;
  constexpr int kFramesIntoThePreview = 130;
  driver.RunFrames(kFramesIntoThePreview);
  return true;
}

// A craft battle as it opens: its help window over the paused fight.
bool OpenCraftHelp(PlayDriver& driver) { return OpenLevelOfChapter(driver, 2, FightMode::Craft); }

// A craft battle under way: towers bought on plates near the middle, the player's tap on one of
// two equal miniguns showing the line it may merge along, and the money two thirds of the way to
// the next tower's price.
bool OpenCraftMerge(PlayDriver& driver) {
  if (!OpenCraftHelp(driver) || !CraftMode::instance) return false;
  if (!driver.Tap("CraftPanel/Help")) return false;
  driver.RunFrames(kSettleFrames);
  // The kinds the draw gives this player, two equal miniguns among them.
  constexpr std::array<int, 5> kDrawn = {2, 4, 2, 1, 5};
  constexpr int kPlentyOfMoney = 5000;
  Fight::money = kPlentyOfMoney;
  std::vector<Weapon*> bought;
  for (const int kind : kDrawn) {
    const auto plate = PlateOnScreen();
    if (!plate) return driver.Fail("no free plate to buy a tower on");
    CraftMode::currTowerNum = kind;
    if (!driver.TapCell(plate->x, plate->y)) return false;
    driver.RunFrames(kSettleFrames);
    Weapon* tower = Map::aWeaponPlace(plate->x, plate->y);
    if (!tower) return driver.Fail("the craft battle bought no tower");
    tower->BuildingComplete(true);
    bought.push_back(tower);
  }
  constexpr float kTowardsThePrice = 0.66f;
  Fight::money = static_cast<int>(kTowardsThePrice * static_cast<float>(CraftMode::currNewTowerPrice));
  UIManager::SetMoney(0);
  // Close to the towers, once the first wave's banner has gone.
  if (engine::Camera* camera = Map::instance->camera1.TryGet()) {
    constexpr float kCloser = 0.7f;
    camera->orthographicSize = Map::minOrthoSize + kCloser;
    const glm::vec3 towers = bought[0]->transform().position();
    camera->transform().SetPosition({towers.x, towers.y, camera->transform().position().z});
    Map::instance->CheckBounds(false);
  }
  constexpr int kBannerFrames = 200;
  driver.RunFrames(kBannerFrames);
  if (!driver.TapCell(bought[0]->mapX, bought[0]->mapY)) return false;
  driver.RunFrames(kSettleFrames);
  return true;
}

// Every tower kind built and one enemy of each category under way, the camera out as far as it
// goes: plates, road, bases, towers and enemies must be told apart at this size.
bool OpenUnitsWidest(PlayDriver& driver) {
  constexpr int kLastBuildKind = 10;
  constexpr int kRoadGap = 3;  // road cells between two enemies
  constexpr float kSturdy = 1e7f;
  constexpr int kUnderWayFrames = 60 * 2;
  constexpr std::array<const char*, 6> kRoadKinds = {"solder",   "buggy",  "jeep",
                                                     "gruzovik", "abrams", "drone"};
  constexpr std::array<const char*, 2> kAirKinds = {"chameleon", "fighter"};
  constexpr int kPlentyOfMoney = 100000;
  if (!OpenChapterLevel<1>(driver) || !Map::instance) return false;
  Map& map = *Map::instance;
  TutorManager::isActive = false;
  GlobalVars::aOpenWeapon.fill(true);
  GlobalVars::WeaponCurrLevel = Weapon::MAX_LEVEL;
  Fight::money = kPlentyOfMoney;
  GLU::other_Katana_Available_num = 1;  // the rocket battery as its research allows it
  // Each kind goes on the free plate nearest the middle that leaves the enemies a way through.
  std::vector<MapCell> plates;
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y)
      if (Map::aMap(x, y) == MapObjType::Plate) plates.push_back({x, y});
  auto distance = [](const MapCell& c) {
    return std::abs(2 * c.x - Map::WIDTH) + std::abs(2 * c.y - Map::HEIGHT);
  };
  std::stable_sort(plates.begin(), plates.end(),
                   [&](const MapCell& a, const MapCell& b) { return distance(a) < distance(b); });
  for (int kind = 1; kind <= kLastBuildKind; ++kind)
    for (const MapCell& plate : plates) {
      if (Map::aMap(plate.x, plate.y) != MapObjType::Plate) continue;
      map.currIMapClick = {static_cast<float>(plate.x), static_cast<float>(plate.y)};
      if (!BuildingManager::Build(kind, "", nullptr, 0, false, false)) continue;
      if (Weapon* tower = Map::aWeaponPlace(plate.x, plate.y)) {
        tower->BuildingComplete(true);
        tower->InstanstlyLevelUp(1 + kind % Weapon::MAX_LEVEL);
      }
      break;
    }
  if (!map.fight || map.fight->aPathes.empty() || !map.enemyPool || map.aBazaObj.empty())
    return driver.Fail("the fight has no road, pool or base");
  const Path& road = map.fight->aPathes.front();
  auto sturdy = [&](Enemy& enemy) {
    enemy.SetStartParams();
    enemy.map = &map;
    enemy.fight = map.fight;
    enemy.life = enemy.totalLife = kSturdy;
    enemy.object().SetActive(true);
    map.fight->AddEnemy(enemy);
  };
  for (size_t i = 0; i < kRoadKinds.size(); ++i) {
    const size_t node = road.size() / 4 + i * kRoadGap;
    if (node + 2 >= road.size()) break;
    Enemy* enemy = map.enemyPool->InstantiateEnemy(kRoadKinds[i]);
    if (!enemy) return driver.Fail(std::string("no enemy ") + kRoadKinds[i]);
    sturdy(*enemy);
    const GraphNode& at = road[node];
    enemy->transform().SetPosition(
        Map::iMapToStage(static_cast<float>(at.x), static_cast<float>(at.y), Map::ST));
    enemy->SetPathAndTween(Path(road.begin() + static_cast<std::ptrdiff_t>(node), road.end()));
  }
  // The aircraft set out over the middle of the field towards the base, so that they are in sight.
  Baza* base = map.aBazaObj.front();
  for (size_t i = 0; i < kAirKinds.size(); ++i) {
    Enemy* enemy = map.enemyPool->InstantiateEnemy(kAirKinds[i]);
    if (!enemy) return driver.Fail(std::string("no enemy ") + kAirKinds[i]);
    sturdy(*enemy);
    const float across = static_cast<float>(Map::WIDTH) * (0.3f + 0.3f * static_cast<float>(i));
    const glm::vec3 start = Map::iMapToStage(across, static_cast<float>(Map::HEIGHT) * 0.8f, Map::ST);
    enemy->transform().SetPosition(start);
    enemy->StartFly({start, base->transform().position()}, base);
  }
  if (engine::Camera* camera = map.camera1.TryGet()) {
    camera->orthographicSize = Map::maxOrthoSize;
    map.CheckBounds(false);
  }
  driver.RunFrames(kUnderWayFrames);
  return true;
}

// Add a screen here: its picture's name, a few words, and how a session reaches it.
constexpr std::array kScreens{
    TourScreen{"loading", "the loading screen", OpenLoading},
    TourScreen{"privacy", "the first start's privacy window", OpenPrivacy},
    TourScreen{"settings", "settings, over the start", OpenSettings},
    TourScreen{"language", "the language window, from settings", OpenLanguage},
    TourScreen{"settings_map", "settings, as the global map shows them", OpenSettingsOnMap},
    TourScreen{"progress_choice", "the choice between this device's progress and the server's",
               OpenProgressChoice},
    TourScreen{"question", "a yes/no question", OpenQuestion},
    TourScreen{"sale", "the sale confirmation", OpenSale},
    TourScreen{"message", "a message window", OpenMessage},
    TourScreen{"fight", "the fight scene", OpenFight},
    TourScreen{"lesson_opening", "the first lesson's story opening, a dialog", OpenLessonOpening},
    TourScreen{"lesson_plate", "the first lesson's highlighted plate", OpenLessonFirstPlate},
    TourScreen{"lesson_menu", "the first lesson's build menu with its one tower", OpenLessonMenu},
    TourScreen{"lesson_hint", "a lesson's hint in the compact bubble", OpenLessonHint},
    TourScreen{"lesson_air", "the flyers' lesson over the build menu", OpenLessonAir},
    TourScreen{"research_ghouse", "the siege house's research tree", OpenResearch<1>},
    TourScreen{"research_minigun", "the minigun's research tree", OpenResearch<2>},
    TourScreen{"research_holo", "the hologram's research tree", OpenResearch<3>},
    TourScreen{"research_tank", "the tank's research tree", OpenResearch<4>},
    TourScreen{"research_pvo", "the air defence's research tree", OpenResearch<5>},
    TourScreen{"research_azs", "the gas station's research tree", OpenResearch<6>},
    TourScreen{"research_base", "the base's research tree", OpenResearch<7>},
    TourScreen{"research_other", "the other buildings' research tree", OpenResearch<8>},
    TourScreen{"research_locked", "a research node that waits for others", OpenResearchLocked},
    TourScreen{"editor_bg", "the level editor's ground tab", OpenEditor<0>},
    TourScreen{"editor_relief", "the level editor's relief tab", OpenEditor<1>},
    TourScreen{"editor_roads", "the level editor's road tab", OpenEditor<2>},
    TourScreen{"editor_trees", "the level editor's tree tab", OpenEditor<3>},
    TourScreen{"editor_rocks", "the level editor's rock tab", OpenEditor<4>},
    TourScreen{"editor_buildings", "the level editor's house tab", OpenEditor<5>},
    TourScreen{"editor_other", "the level editor's tab of other scenery", OpenEditor<6>},
    TourScreen{"editor_global", "the level editor's chapter-map tab", OpenEditor<7>},
    TourScreen{"editor_balance", "the level editor's balance tab after optimising and calculating",
               OpenEditor<8>},
    TourScreen{"map", "the global map of a returning player", OpenMap},
    TourScreen{"map_selected", "a playable sector selected", OpenMapSelected},
    TourScreen{"map_modes", "a won sector's mode window", OpenMapModes},
    TourScreen{"map_crate", "the supply crate landed on the map", OpenMapCrate},
    TourScreen{"map_crate_falling", "the supply crate coming down on its parachute", OpenMapCrateFalling},
    TourScreen{"map_crate_reward", "the supply crate opened, its crystals named", OpenMapCrateReward},
    TourScreen{"map_attack", "the day's attacked sector with its explosions and panel", OpenMapAttack},
    TourScreen{"map_drives", "quest drives marked on their sectors and mode button", OpenMapDrives},
    TourScreen{"map_chapter_02", "chapter 2 of the global map: farmland with orchards and a river",
               OpenChapter<2>},
    TourScreen{"map_chapter_03", "chapter 3 of the global map: forest", OpenChapter<3>},
    TourScreen{"map_chapter_04", "chapter 4 of the global map: river villages", OpenChapter<4>},
    TourScreen{"map_chapter_05", "chapter 5 of the global map: a small town", OpenChapter<5>},
    TourScreen{"map_chapter_06", "chapter 6 of the global map: desert", OpenChapter<6>},
    TourScreen{"map_chapter_07", "chapter 7 of the global map: harbour", OpenChapter<7>},
    TourScreen{"map_chapter_08", "chapter 8 of the global map: snowfields", OpenChapter<8>},
    TourScreen{"map_chapter_09", "chapter 9 of the global map: mountain passes", OpenChapter<9>},
    TourScreen{"map_chapter_10", "chapter 10 of the global map: an industrial town", OpenChapter<10>},
    TourScreen{"map_chapter_11", "chapter 11 of the global map: volcanic fields", OpenChapter<11>},
    TourScreen{"map_chapter_12", "chapter 12 of the global map: high plateaus", OpenChapter<12>},
    TourScreen{"map_chapter_13", "chapter 13 of the global map: a canyon", OpenChapter<13>},
    TourScreen{"map_chapter_14", "chapter 14 of the global map: a glacier", OpenChapter<14>},
    TourScreen{"map_chapter_15", "chapter 15 of the global map: lava cliffs", OpenChapter<15>},
    TourScreen{"map_chapter_16", "chapter 16 of the global map: autumn forest", OpenChapter<16>},
    TourScreen{"map_chapter_17", "chapter 17 of the global map: a desert city", OpenChapter<17>},
    TourScreen{"map_chapter_18", "chapter 18 of the global map: a frozen harbour", OpenChapter<18>},
    TourScreen{"map_chapter_19", "chapter 19 of the global map: coastal towns", OpenChapter<19>},
    TourScreen{"map_chapter_20", "chapter 20 of the global map: the fortress", OpenChapter<20>},
    TourScreen{"map_chapter_21", "chapter 21 of the global map: a winter building site", OpenChapter<21>},
    TourScreen{"map_chapter_22", "chapter 22 of the global map: a summer building site", OpenChapter<22>},
    TourScreen{"map_chapter_23", "chapter 23 of the global map: a building site in the lava",
               OpenChapter<23>},
    TourScreen{"shop_crystals", "the shop's crystal tab", OpenShop<0>},
    TourScreen{"shop_sale", "the shop's crystal tab during a sale", OpenShopSale},
    TourScreen{"shop_gold", "the shop's gold tab", OpenShop<1>},
    TourScreen{"shop_fuel", "the shop's fuel tab", OpenShop<2>},
    TourScreen{"shop_capsules", "the shop's capsule tab", OpenShop<3>},
    TourScreen{"shop_capsule_chances", "a capsule's card-level chances over the shop",
               OpenShopCapsuleChances},
    TourScreen{"shop_badges", "the shop's badge tab", OpenShop<4>},
    TourScreen{"shop_badge_trial", "the badge tab with a badge's free trial", OpenShopBadgeTrial},
    TourScreen{"shop_confirm", "a purchase's confirmation sheet", OpenShopSheet},
    TourScreen{"shop_reward", "the reward popup of a confirmed purchase", OpenShopReward},
    TourScreen{"daily_bonus", "the daily bonus on its first page, a gold day to take", OpenDailyBonus<2>},
    TourScreen{"daily_bonus_card", "the daily bonus on a card day, its video panel gone", OpenDailyBonus<20>},
    TourScreen{"ads_notice", "the workshop's video notice counting down", OpenAdsNotice<2>},
    TourScreen{"ads_notice_done", "the workshop's video notice with its reward earned", OpenAdsNotice<6>},
    TourScreen{"rate_question", "the rating question", OpenRateQuestion},
    TourScreen{"rate_store", "the invitation to rate in the store", OpenRateAnswer<0>},
    TourScreen{"rate_low", "the message after a low rating", OpenRateAnswer<1>},
    TourScreen{"rate_review", "the offer of the support page", OpenRateAnswer<2>},
    TourScreen{"offer_first", "the first-purchase offer", OpenOffer<6, 30>},
    TourScreen{"offer_soft", "the gold offer", OpenOffer<18, 20>},
    TourScreen{"offer_double", "the double offer", OpenOffer<24, 50>},
    TourScreen{"offer_lose", "the emergency supplies offer", OpenOffer<12, 10>},
    TourScreen{"offer_rewards", "a bought offer's first reward popup", OpenOfferRewards},
    TourScreen{"offer_reward_card", "a bought offer's card, in the reward popup", OpenOfferCardReward},
    TourScreen{"sign_in", "the game service's sign-in dialog", OpenSignIn},
    TourScreen{"consent", "the privacy choices", OpenConsent},
    TourScreen{"consent_first", "the privacy choices of the first start", OpenFirstConsent},
    TourScreen{"hud", "the fight's HUD of a returning player", OpenPlayedFight},
    TourScreen{"build_attack", "the build menu's attack towers", OpenBuildAttack},
    TourScreen{"build_air", "the build menu with the anti-air chosen", OpenBuildAir},
    TourScreen{"build_while_building", "the build menu beside towers still building", OpenBuildWhileBuilding},
    TourScreen{"build_support", "the build menu's support buildings", OpenBuildSupport},
    TourScreen{"build_refused", "a plate refused because its tower would close the road", OpenBuildRefused},
    TourScreen{"tower_panel", "the tower panel of a tank", OpenTowerPanelTank},
    TourScreen{"tower_panel_hologram", "the tower panel of a hologram", OpenTowerPanelHologram},
    TourScreen{"tower_panel_poor", "the tower panel of a tank whose upgrade the money cannot pay",
               OpenTowerPanelPoor},
    TourScreen{"booster", "a booster asking for its second tap", OpenBooster},
    TourScreen{"booster_free", "the lesson's free booster asking for its second tap", OpenFreeBooster},
    TourScreen{"pause", "the pause window", OpenPause},
    TourScreen{"lose", "the lost fight", OpenLose},
    TourScreen{"money_offer", "the first fight-money video offer, a window over the paused fight",
               OpenMoneyOffer<false>},
    TourScreen{"money_offer_button", "a later fight-money offer waiting as the red button",
               OpenMoneyOffer<true>},
    TourScreen{"win_normal", "a won fight in normal mode", OpenWinNormal},
    TourScreen{"win_heroes", "a won fight with the experience of three heroes", OpenWinHeroes},
    TourScreen{"win_escape", "a won fight in escape mode", OpenWinEscape},
    TourScreen{"win_night", "a won fight in night mode", OpenWinNight},
    TourScreen{"win_survival", "a won fight in survival mode", OpenWinSurvival},
    TourScreen{"heroes_empty", "the heroes screen of a new player", OpenHeroes<false>},
    TourScreen{"heroes_full", "the heroes screen with heroes opened and perks bought", OpenHeroes<true>},
    TourScreen{"hero_perk", "a hero's perk window", OpenHeroPerk},
    TourScreen{"cards_empty", "the card screen without cards", OpenCards<false>},
    TourScreen{"cards_full", "the card screen with cards owned and installed", OpenCards<true>},
    TourScreen{"card_pane", "the upgrade window's card tab", OpenCardPane},
    TourScreen{"capsule_open", "a legendary capsule waiting to be opened", OpenCapsule<3>},
    TourScreen{"capsule_simple", "a simple capsule waiting to be opened", OpenCapsule<1>},
    TourScreen{"capsule_card", "the card a capsule gave", OpenCapsuleCard},
    TourScreen{"capsule_chances", "a won capsule and its chances", OpenCapsuleChances},
    TourScreen{"hero_new", "the window of a newly opened hero", OpenNewHero},
    TourScreen{"hero_rows", "the win window's hero rows", OpenHeroRows},
    TourScreen{"hero_plant", "the hero over a tower of the fight", OpenHeroPlant},
    TourScreen{"katana_launch", "two rocket batteries launching their volleys", OpenKatanaLaunch},
    TourScreen{"katana_hit", "battery rockets landing on a column", OpenKatanaHit},
    TourScreen{"topol_launch", "the heavy launcher's missile leaving its erector", OpenTopol},
    TourScreen{"air_strike", "the air strike's planes dropping their rockets", OpenAirStrike},
    TourScreen{"doomsday_gun", "the doomsday gun's shell bursting into rockets", OpenDoomsdayGun},
    TourScreen{"explosions", "vehicles destroyed: explosions, craters, debris and thrown wrecks",
               OpenExplosions},
    TourScreen{"quest_drives_empty", "the quest's drive hubs of a new player", OpenQuest<false, false>},
    TourScreen{"quest_drives_full", "the quest's drive hubs well into the quest", OpenQuest<true, false>},
    TourScreen{"quest_machine_empty", "the quest machine with no detail built", OpenQuest<false, true>},
    TourScreen{"quest_machine_full", "the quest machine with most details built", OpenQuest<true, true>},
    TourScreen{"quest_factory", "the factory building a detail while the heroes talk", OpenQuestFactory},
    TourScreen{"quest_new_drive", "the window that plugs a drive brought home into its hub",
               OpenQuestNewDrive<false>},
    TourScreen{"quest_first_drive", "the first drive ever brought home, with Ulm Sarrow's words",
               OpenQuestNewDrive<true>},
    TourScreen{"fight_drive", "a quest drive waiting on the fight's map", OpenFightDrive},
    TourScreen{"fight_drive_taken", "the note where a quest drive was just taken", OpenFightDriveTaken},
    TourScreen{"win_drive", "a won fight that brought a quest drive home", OpenWinDrive},
    TourScreen{"achievements", "the achievements of a new player", OpenAchievements<false>},
    TourScreen{"achievements_full", "the achievements with grades to take, under way and complete",
               OpenAchievements<true>},
    TourScreen{"chapter_01", "a level of chapter 1, the whole map", OpenChapterLevel<1>},
    TourScreen{"chapter_02", "a level of chapter 2, the whole map", OpenChapterLevel<2>},
    TourScreen{"chapter_03", "a level of chapter 3, the whole map", OpenChapterLevel<3>},
    TourScreen{"chapter_04", "a level of chapter 4, the whole map", OpenChapterLevel<4>},
    TourScreen{"chapter_05", "a level of chapter 5, the whole map", OpenChapterLevel<5>},
    TourScreen{"chapter_06", "a level of chapter 6, the whole map", OpenChapterLevel<6>},
    TourScreen{"chapter_07", "a level of chapter 7, the whole map", OpenChapterLevel<7>},
    TourScreen{"chapter_08", "a level of chapter 8, the whole map", OpenChapterLevel<8>},
    TourScreen{"chapter_09", "a level of chapter 9, the whole map", OpenChapterLevel<9>},
    TourScreen{"chapter_10", "a level of chapter 10, the whole map", OpenChapterLevel<10>},
    TourScreen{"chapter_11", "a level of chapter 11, the whole map", OpenChapterLevel<11>},
    TourScreen{"chapter_12", "a level of chapter 12, the whole map", OpenChapterLevel<12>},
    TourScreen{"chapter_13", "a level of chapter 13, the whole map", OpenChapterLevel<13>},
    TourScreen{"chapter_14", "a level of chapter 14, the whole map", OpenChapterLevel<14>},
    TourScreen{"chapter_15", "a level of chapter 15, the whole map", OpenChapterLevel<15>},
    TourScreen{"chapter_16", "a level of chapter 16, the whole map", OpenChapterLevel<16>},
    TourScreen{"chapter_17", "a level of chapter 17, the whole map", OpenChapterLevel<17>},
    TourScreen{"chapter_18", "a level of chapter 18, the whole map", OpenChapterLevel<18>},
    TourScreen{"chapter_19", "a level of chapter 19, the whole map", OpenChapterLevel<19>},
    TourScreen{"chapter_20", "a level of chapter 20, the whole map", OpenChapterLevel<20>},
    TourScreen{"chapter_21", "a level of chapter 21, the whole map", OpenChapterLevel<21>},
    TourScreen{"chapter_22", "a level of chapter 22, the whole map", OpenChapterLevel<22>},
    TourScreen{"chapter_23", "a level of chapter 23, the whole map", OpenChapterLevel<23>},
    TourScreen{"research_lesson", "the research lesson pointing at the upgrades button",
               OpenResearchLesson<0>},
    TourScreen{"research_lesson_buy", "the research lesson pointing at the buy button",
               OpenResearchLesson<1>},
    TourScreen{"research_lesson_tab", "the research lesson pointing at the minigun's tab",
               OpenResearchLesson<2>},
    TourScreen{"research_lesson_sector", "the research lesson pointing at the next sector",
               OpenResearchLesson<6>},
    TourScreen{"continue", "the window of a fight left in the middle", OpenContinueWindow},
    TourScreen{"lesson_entry_arrow", "the first lesson's arrow over the entry", OpenLessonEntryArrow},
    TourScreen{"fight_shop", "the shop opened in a fight, on its fuel tab", OpenFightShop},
    TourScreen{"demo", "the self-running demonstration fight", OpenDemo},
    TourScreen{"ground_close_01", "a farmland level as close as the camera goes", OpenGroundClose<1>},
    TourScreen{"ground_close_08", "a snowfield level as close as the camera goes", OpenGroundClose<8>},
    TourScreen{"ground_close_15", "a lava level as close as the camera goes", OpenGroundClose<15>},
    TourScreen{"ground_between_01",
               "a farmland level between the closest and the widest view, off the pixel grid",
               OpenGroundFractionalZoom<1>},
    TourScreen{"ground_between_15",
               "a lava level between the closest and the widest view, off the pixel grid",
               OpenGroundFractionalZoom<15>},
    TourScreen{"craft_help", "a craft battle's help window as the fight opens", OpenCraftHelp},
    TourScreen{"craft_merge", "a craft battle: the next tower's panel and a tower's merge line",
               OpenCraftMerge},
    TourScreen{"route_preview", "a level's first seconds: the enemies' routes light up dot by dot",
               OpenRoutePreview<2>},
    TourScreen{"units_widest", "every tower kind and enemy category, the camera out as far as it goes",
               OpenUnitsWidest},
    TourScreen{"towers_building", "towers going up with their rings filling, and one upgrade",
               OpenTowersBuilding},
    TourScreen{"mixed_wave", "a mixed wave on the road: bars, domes, boss stars and shadows", OpenMixedWave},
    TourScreen{"bridge_column",
               "a viper, a phoenix and a buggy on a bridge, the phoenix reviving on its ramp",
               OpenBridgeColumn},
    TourScreen{"encyclopedia", "the enemy encyclopedia of a player well into the campaign", OpenEncyclopedia},
    TourScreen{"fire_ghouse", "a siege house firing at a column", OpenTowerFiring<Weapon::WName::GHouse>},
    TourScreen{"fire_minigun", "a minigun firing at a column", OpenTowerFiring<Weapon::WName::Minigun>},
    TourScreen{"fire_hologram", "a lightning hologram striking a column",
               OpenTowerFiring<Weapon::WName::Hologram>},
    TourScreen{"fire_tank", "a tank's shell leaving the muzzle", OpenTowerFiring<Weapon::WName::Tank>},
    TourScreen{"fire_tank_hit", "a tank's shell bursting on a column",
               OpenTowerFiring<Weapon::WName::Tank, true>},
    TourScreen{"fire_pvo", "an air-defence rocket leaving its launcher", OpenTowerFiring<Weapon::WName::PVO>},
    TourScreen{"fire_pvo_hit", "an air-defence rocket striking a flyer",
               OpenTowerFiring<Weapon::WName::PVO, true>},
    TourScreen{"fire_azs", "a flame tower setting a column alight", OpenTowerFiring<Weapon::WName::AZS>},
    TourScreen{"crit_tank", "a tank shell's critical blast floating its popup",
               OpenTowerFiring<Weapon::WName::Tank, true, true>},
    TourScreen{"crit_pvo", "an air-defence rocket's critical hit floating its popup",
               OpenTowerFiring<Weapon::WName::PVO, true, true>},
    TourScreen{"crit_mines", "a mine stack's critical blast floating its popup", OpenCriticalMines},
    TourScreen{"income_popups", "a flame tower, a money hologram and an oil pump paying", OpenIncomePopups},
    TourScreen{"income_base", "the base paying its income", OpenBaseIncome},
    TourScreen{"hero_towers", "a hero minigun and a hero tank under their cages", OpenHeroTowers},
};

}  // namespace

std::span<const TourScreen> TourScreens() { return kScreens; }
