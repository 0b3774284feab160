/*
 * Prepares a map scene for play, as a battle or as the global map. StartFight clears the shared
 * fight state, settles the level, lets the map's loader build it, then sets waves, zoom, time
 * scale, music and camera. StartGlobalMap goes through the same loader by a shorter path. Both
 * report whether the build succeeded, and StartFight finishes its setup even when it did not.
 */
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/map_loader.h"
#include "battlefield/modes/craft_mode.h"
#include "battlefield/pinch_zoom.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/wave_manager.h"
#include "collections/achiv.h"
#include "collections/capsule_in_fight.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "collections/usb_in_fight.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "core/research_source.h"
#include "enemies/enemy_pool.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "towers/weapon.h"

ENGINE_REGISTER(Map);

namespace {

// A battle scene entered with no level set plays a fixed one.
constexpr int kLevelWithInterface = 281;
constexpr int kLevelWithoutInterface = 1;
constexpr int kTapTolerancePerScreenWidth = 100;

}  // namespace

void Map::Created() { instance = this; }

void Map::Destroyed() {
  // A newer map may already have put itself in the pointer, so a dying map clears it only while it
  // is still the owner.
  if (instance == this) instance = nullptr;
}

void Map::Frame() {
  WheelZoom();
  TapDetection();
}

void Map::BindCamera() {
  if (!camera1) camera1 = engine::Camera::main();
  if (auto* pinch = engine::World::FindComponent<PinchZoom>()) pinch->SetStartParams(this);
  // The tolerance grows with the screen: a width of 1900 gives 19.
  deltaForMouseClick = engine::Screen::width() / kTapTolerancePerScreenWidth;
}

bool Map::StartFight() {
  engine::log::Debug("Map Start Fight");
  if (!camera1) camera1 = engine::Camera::main();
  if (!PseudoFight::isPseudoFightEnebled) GLU::StartGLU(INIT::GLU_INI());
  if (!enemyPool) enemyPool = engine::World::FindComponent<EnemyPool>(true);
  if (!SPManger) SPManger = engine::World::FindComponent<StartPointManager>(true);
  if (!craft) craft = GetComponent<CraftMode>();
  if (enemyPool) enemyPool->SetStartParams();
  // The installed cards' discounts go into the build prices, so they are folded first.
  if (!PseudoFight::isPseudoFightEnebled) GLUCards::SetParams();
  // These values are shared by the whole program and outlive the scene, so what the last fight
  // left is emptied here.
  Weapon::HeroesIsPlace = {};
  Heroes::CollectedExp = {};
  if (CapsuleInFight::instance) CapsuleInFight::instance->SetStartParams();
  Weapon::SetAllWeaponsPrices();
  Fight::isGlobalPause = false;
  IsLockMove = false;
  IsPause = false;
  const bool hasFightInterface = UIM != nullptr;
  if (GlobalVars::CurrLevel == 0) {
    if (hasFightInterface) PrefsM::LoadAll();
    // Assigned after LoadAll, so the fixed level holds whatever the loading does, and before the
    // fight is counted below, which must see 281 or 1 and not 0.
    GlobalVars::CurrLevel = hasFightInterface ? kLevelWithInterface : kLevelWithoutInterface;
    GlobalVars::FightMode = FightMode::Normal;
  }
  if (!PseudoFight::isPseudoFightEnebled) Achiv::CountFightStart(GlobalVars::CurrLevel);
  // A map whose grids were laid out by hand (tests, tools) has no loader and is not rebuilt.
  bool built = true;
  if (auto* loader = GetComponent<MapLoader>()) {
    loader->mapLayer = this;
    built = loader->Load(hasFightInterface);
  } else {
    HandEntriesToCountdown();
  }
  if (!fight) fight = object().GetComponentInChildren<Fight>(true);
  if (USBInFight::instance) USBInFight::instance->SetForFight();
  if (GlobalVars::isFight) WaveManager::StrToWave();
  SetZoomLimits(true);
  engine::Tweens::SetTimeScale(1);
  Fight::kTime = 1;
  AFX::RestartMusic();
  BindCamera();
  return built;
}

// Unlike StartFight, a map without a loader is an error here, and it returns before anything has
// been changed.
bool Map::StartGlobalMap() {
  auto* loader = GetComponent<MapLoader>();
  if (!loader) {
    engine::log::Error("the map has no MapLoader");
    return false;
  }
  loader->mapLayer = this;
  const bool built = loader->GlobalMapLoad();
  SetZoomLimits(false);
  IsLockMove = false;
  BindCamera();
  AFX::RestartMusic();
  return built;
}
