#include <algorithm>

#include "battlefield/calc_balance.h"
#include "battlefield/effects/booms.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/craft_mode.h"
#include "battlefield/modes/escape_mode.h"
#include "battlefield/path_logic.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/uncomplete_level.h"
#include "battlefield/wave_line_anim.h"
#include "battlefield/wave_manager.h"
#include "collections/achiv_gpgs.h"
#include "collections/glu_cards.h"
#include "collections/usb_in_fight.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "enemies/baza.h"
#include "enemies/doomsday.h"
#include "enemies/enemy.h"
#include "enemies/enemy_gift.h"
#include "enemies/storm_cloud.h"
#include "fight_ui/boosters.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "global_map/global_manager.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"
#include "platform/ui/image.h"
#include "store/ads_before_fight.h"
#include "store/firebase_manager.h"
#include "store/level_end_interstitial_ads.h"
#include "store/subscribes.h"
#include "store/win_ads.h"
#include "towers/building_manager.h"
#include "towers/inst_weapon.h"
#include "towers/kinds/support.h"
#include "towers/projectiles/tyre.h"
#include "towers/range_radius.h"
#include "towers/strikes/air_strike.h"
#include "towers/strikes/free_boosters.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"
#include "towers/weapons_manager.h"

ENGINE_REGISTER(Fight);

namespace {

// Escape mode: the armour counts the fuel barrels still at the base.
constexpr float kEscapeBarrels = EscapeMode::kBarrels;
constexpr int kClearModeMoneyFactor = 2;
// A craft fight's start money comes from the room it has to build.
constexpr int kCraftMoneyPerPlate = 20;
constexpr int kCraftLeastMoney = 500;
// The kinds of the bases' own towers, as the building manager numbers them.
constexpr int kGhouseKind = 1;
constexpr int kPvoKind = 5;
// From this level on an old save without the later unlocks gets every tower and booster.
constexpr int kUnlockAllAfterLevel = 5;

// The highest tower level on sale by the chapter of the furthest open sector; 0 keeps it.
int WeaponLevelForChapter(int chapter) {
  if (chapter >= 10) return 5;
  if (chapter >= 5) return 4;
  if (chapter >= 2) return 3;
  if (chapter >= 1) return 2;
  return 0;
}

// The map's range display, when the scene has none of its own.
RangeRadius* MakeRangeDisplay(Map& map) {
  engine::Object* display = engine::Templates::Instantiate("towers/range_radius", &map.object());
  auto* range = display ? display->GetComponent<RangeRadius>() : nullptr;
  if (range) range->Hide();
  return range;
}

}  // namespace

void Fight::Created() {
  // The global map's windows ask for the fight: a driver left behind by its scene was called after
  // its end. A scene change forgets it once its objects are gone.
  static const bool forgetsWithItsScene = [] {
    engine::SceneManager::AddUnloadListener([] { instance = nullptr; });
    return true;
  }();
  (void)forgetsWithItsScene;
  if (!map) map = object().GetComponentInParent<Map>();
  if (!UIM) UIM = engine::World::FindComponent<UIManager>(true);
  if (UIM && !UIManager::instance) UIManager::instance = UIM;
  Init();
}

void Fight::Init() {
  instance = this;
  engine::log::Debug("Fight Init");
  AFX::Init();
  CheckReplayLevel();
  StartStaticClasses();
  LevelEndInterstitialAds::isWin = false;
  WinAds::isGetReward = false;
  if (AdsBeforeFight* offer = AdsBeforeFight::Current()) offer->CloseAll();
  LevelEndInterstitialAds::Load();
  if (AchivGPGS::achivs.empty()) AchivGPGS::SetAchivs();
  GlobalVars::isFight = true;
  aEnemy = std::make_shared<const std::vector<EnemyRef>>();
  aNotVisibleEnemies.clear();
  allMoneyEarned = 0;
  weaponClass = GetComponent<InstWeapon>();
  if (!weaponClass) weaponClass = object().AddComponent<InstWeapon>();
  aWeap = std::make_shared<const std::vector<WeaponRef>>();
  aBuldozers = aRadars = aOilpump = aKatana = aWeap;
  currTopol = nullptr;
  // Every strike starts the fight empty.
  Katana::currTime = 0;
  Katana::isEnabledKatana = false;
  AirStrike::currTime = 0;
  if (AirStrike* strike = airStrike.TryGet()) strike->object().SetActive(false);
  aTyre = std::make_shared<const std::vector<engine::Ref<Tyre>>>();
  aMines = std::make_shared<const std::vector<engine::Ref<Mines>>>();
  Mines::globalTimer = 0;
  Mines::SetStartParams();
  Buldozer::numOfRemoving = 0;
  if (map) {
    map->fight = this;
    if (!map->rangeRadius) map->rangeRadius = MakeRangeDisplay(*map);
    if (!map->UIM) map->UIM = UIM;
    if (!map->StartFight()) {
      GlobalManager::ReturnFromFailedFight();
      return;
    }
    if (stormCloud) stormCloud->SetStartPos(map->rightBound, map->topBound);
    if (map->SPManger) map->SPManger->object().SetActive(true);
  }
  // Read after the map's start has computed the balance of this fight's upgrades; kept apart from
  // the balance constant, which a later fight of the same run reads again.
  AirStrike::totalTime = GLU::baza_Air_charge * Subscribes::GetBoostChargeKoef();

  Baza::SetArmorOnStart(GLU::baza_Armor * GLUCards::baza_armor * Subscribes::GetBaseArmorKoef());
  FirebaseManager::SendLevelStart();
  BuildBaseTowers();
  if (GLU::baza_Is_mines) BuildingManager::StandBazaMines();
  baseArmorLineText = engine::Localization::Percent(100);
  money = CalcBalance::StartMoney;
  if (GlobalVars::FightMode == FightMode::Clear) money *= kClearModeMoneyFactor;
  if (UIM) UIM->SetStartParams();
  UIManager::SetMoney(engine::Round(GLU::baza_Start_money * static_cast<float>(money)) - money);
  if (GlobalVars::FightMode == FightMode::Escape) {
    SetEscapeModeUI();
    EscapeMode::numOfFuelBarrel = EscapeMode::kBarrels;
  }
  if (WaveLineAnim* banner = waveLineAnim.TryGet()) banner->CompleteWaveLineAnim();
  if (UIM) UIM->ShowNextWaveButton(false);
  if (engine::SpriteRenderer* refusal = plateX.TryGet()) refusal->object().SetActive(false);
  CheckWeaponLevel();
  // A drive picked up in an earlier fight is not this one's.
  USBInFight::isGet = false;
  WinWindow::ClearStatistic();
  WinBoxesManager::ResetWon();
  if (GlobalVars::FightMode == FightMode::Craft && map && map->craft) {
    money = std::max(kCraftMoneyPerPlate * map->craft->GetPlatesNum(), kCraftLeastMoney);
    UIManager::SetMoney(engine::Round(GLU::baza_Start_money * static_cast<float>(money)) - money);
    map->craft->ShowTutor();
  }
  SetPlatformsRules();
  TakeUpStoredFight();
  StartTutor();
}

void Fight::SetEscapeModeUI() {
  if (engine::Image* bar = baseArmorLine.TryGet()) {
    if (greenBarrelLineSpr) bar->sprite = greenBarrelLineSpr;
    bar->color = engine::Color(1, 1, 1, 1);
    // The barrels leave from the bar's right end.
    constexpr int kFromTheRight = 1;
    bar->fillOrigin = kFromTheRight;
    bar->transform().SetLocalScale({-1, 1, 1});
  }
  if (engine::Image* icon = baseArmorHeart.TryGet(); icon && barrelSpr) icon->sprite = barrelSpr;
  Baza::SetArmorOnStart(kEscapeBarrels);
  SetBaseArmor(false);
}

void Fight::TakeUpStoredFight() {
  // Any other start leaves the stored fight behind for good.
  if (!UncompleteLevel::IsConstruct) {
    if (!PrefsM::UncompleteStr.empty()) PrefsM::ClearUncompleteSector();
    return;
  }
  UncompleteLevel::IsConstruct = false;
  if (!UncompleteLevel::ConstructUncompleteLevel(*this))
    engine::log::Error("the stored fight of level {} cannot be taken up", GlobalVars::CurrLevel);
}

void Fight::StartTutor() {
  TutorManager* tutor = map && map->tutor ? map->tutor->GetComponentInChildren<TutorManager>(true) : nullptr;
  if (!tutor) return;
  tutor->SetStartParams();
  if (TutorManager::isActive) TutorManager::Do();
}

void Fight::SetPlatformsRules() {
  TechPart::TotalNum = TechPart::kDefaultTotal;
  // Puffs and pieces of a scene left behind never end, so their counts would block every new one.
  DustAnim::DustNum = 0;
  TechPart::AllCounter = 0;
}

void Fight::CheckReplayLevel() {
  IsReplayLevel = false;
  const int level = GlobalVars::CurrLevel;
  if (GlobalVars::levels_normal.empty() || static_cast<int>(GlobalVars::levels_normal.size()) < level ||
      level < 1)
    return;
  const std::vector<int>* results = nullptr;
  switch (GlobalVars::FightMode) {
    case FightMode::Normal: results = &GlobalVars::levels_normal; break;
    case FightMode::Escape: results = &GlobalVars::levels_escape; break;
    case FightMode::Night: results = &GlobalVars::levels_night; break;
    case FightMode::Survival: results = &GlobalVars::levels_survive; break;
    default: return;
  }
  const auto index = static_cast<size_t>(level - 1);
  IsReplayLevel = index < results->size() && (*results)[index] > 0;
}

void Fight::BuildBaseTowers() {
  if (!map) return;
  const bool house = GLU::baza_Tower_level > 0;
  if (!house && !GLU::baza_Is_PVO) return;
  // Every base gets its tower first, then every base its air defence, each on its own side.
  const auto buildBeside = [this](int kind, const char* building, int dx) {
    for (Baza* baza : map->aBazaObj) {
      const glm::vec3 at = baza->object().transform().position();
      const MapCell cell = Map::stageToIMap(at.x, at.y, Map::ST);
      map->currIMapClick = {static_cast<float>(cell.x + dx), static_cast<float>(cell.y + 1)};
      BuildingManager::Build(kind, building, baza, 0, false, false);
    }
  };
  if (house) buildBeside(kGhouseKind, "ghouse", -1);
  if (GLU::baza_Is_PVO) buildBeside(kPvoKind, "pvo", 1);
}

void Fight::StartStaticClasses() {
  WeaponsManager::map = BuildingManager::map = map;
  WeaponsManager::fight = BuildingManager::fight = this;
  PathLogic::map = map;
  WaveManager::map = map;
  WaveManager::fight = this;
  WaveManager::Reset();
  // Every fight gives the escape rules this map: the barrels of an earlier one are gone.
  EscapeMode::Reset(map, this);
  if (!doomsdayManager) doomsdayManager = object().GetComponent<DoomsdayManager>();
  if (!doomsdayManager && map) doomsdayManager = map->object().GetComponentInChildren<DoomsdayManager>(true);
  if (!doomsdayManager) doomsdayManager = object().AddComponent<DoomsdayManager>();
  DoomsdayManager::map = map;
  DoomsdayManager::fight = this;
  doomsdayManager->Init();
  if (map && !map->enemyGift) map->enemyGift = map->object().GetComponentInChildren<EnemyGift>(true);
  if (map && !stormCloud) stormCloud = map->object().GetComponentInChildren<StormCloud>(true);
  FreeBoosters::map = map;
  FreeBoosters::fight = this;
  if (map && !airStrike) airStrike = map->object().GetComponentInChildren<AirStrike>(true);
  EnemyGift::CSumm = 0;
  EnemyGift::GSumm = 0;
  if (!boosters) boosters = engine::World::FindComponent<Boosters>(true);
  if (boosters) boosters->Init();
}

void Fight::CheckWeaponLevel() {
  if (GlobalVars::CurrLevel > kUnlockAllAfterLevel && !GlobalVars::aOpenBoosters[0] &&
      !GlobalVars::aOpenWeapon[2]) {
    GlobalVars::aOpenWeapon.fill(true);
    GlobalVars::aOpenBoosters.fill(true);
  }
  if (const int level = WeaponLevelForChapter(GlobalVars::EndChapter); level > 0)
    GlobalVars::WeaponCurrLevel = level;
  PrefsM::SaveWeaponAndBoosters();
}

void Fight::ApplicationPause(bool paused) { engine::log::Debug("application pause: {}", paused); }
