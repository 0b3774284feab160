/*
 * Sets up and runs a fight that plays itself. Init prepares the global parameters and empty unit
 * lists, has the map built, places the base towers and then the fixed table of towers, and last
 * starts a routine that sends enemies without end. That routine also counts towards the energy
 * strike and clears away spent units. Cells and towers are handed to BuildingManager through
 * fields of the map, so these must be set right before each call.
 */
#include "battlefield/pseudo_fight.h"

#include <algorithm>
#include <array>

#include "battlefield/effects/booms.h"
#include "battlefield/map.h"
#include "battlefield/modes/escape_mode.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/wave_line_anim.h"
#include "battlefield/wave_manager.h"
#include "collections/achiv.h"
#include "collections/achiv_gpgs.h"
#include "collections/heroes.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "enemies/baza.h"
#include "enemies/doomsday.h"
#include "enemies/enemy.h"
#include "enemies/enemy_pool.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "towers/building_manager.h"
#include "towers/inst_weapon.h"
#include "towers/kinds/hologram.h"
#include "towers/range_radius.h"
#include "towers/strikes/air_strike.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"
#include "towers/weapon.h"

ENGINE_REGISTER(PseudoFight);

namespace {

using W = Weapon::WName;

struct DemoTower {
  MapCell cell;
  W kind;
  int level;  // 1 is not upgraded
  bool isHero;
};

// The demonstration's towers, built in this order on the plates of its map.
constexpr std::array<DemoTower, 18> kDemoTowers = {{
    {{14, 8}, W::GHouse, 5, false},
    {{14, 9}, W::Minigun, 2, true},
    {{17, 8}, W::Hologram, 3, false},
    {{18, 10}, W::Tank, 1, false},
    {{18, 6}, W::PVO, 4, false},
    {{19, 5}, W::Tank, 5, true},
    {{19, 4}, W::AZS, 5, true},
    {{15, 1}, W::Minigun, 3, false},
    {{22, 11}, W::GHouse, 5, false},
    {{23, 11}, W::PVO, 5, false},
    {{24, 11}, W::PVO, 2, false},
    {{24, 9}, W::GHouse, 3, false},
    {{25, 9}, W::Minigun, 2, false},
    {{24, 7}, W::Hologram, 2, false},
    {{25, 7}, W::Tank, 5, false},
    {{23, 5}, W::PVO, 3, false},
    {{24, 5}, W::Radar, 1, false},
    {{28, 10}, W::Tank, 4, false},
}};

// The hologram that shows its lightning, and the base tower raised one level above its start.
constexpr MapCell kTeslaHologram{17, 8};
constexpr MapCell kRaisedBaseTower{23, 3};

// BuildingManager::Build gets no cell in its arguments; the map's click position carries it, as if
// the player had tapped there.
void Place(Map& map, MapCell cell) {
  map.currIMapClick = {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

// Gives null for a cell outside the grid as well as for an empty one, so callers need a single
// test.
Weapon* TowerAt(MapCell cell) {
  return Map::aWeaponPlace.Contains(cell.x, cell.y) ? Map::aWeaponPlace(cell.x, cell.y) : nullptr;
}

}  // namespace

void PseudoFight::Init() {
  isPseudoFightEnebled = true;
  instance = this;
  engine::log::Debug("PseudoFight Init");
  // Comes first because later steps of Init read GLU values, such as the base's armour and whether
  // it has mines.
  SetPseudoGLUPameters();
  PseudoStartClasses();
  if (AchivGPGS::achivs.empty()) AchivGPGS::SetAchivs();
  GlobalVars::isFight = true;
  aEnemy = std::make_shared<const std::vector<EnemyRef>>();
  aNotVisibleEnemies.clear();
  weaponClass = GetComponent<InstWeapon>();
  if (!weaponClass) weaponClass = object().AddComponent<InstWeapon>();
  aWeap = std::make_shared<const std::vector<WeaponRef>>();
  // All five handles share one empty list. It is const, so nothing can be added to it through one
  // handle and show up in the others; a list changes by being replaced.
  aBuldozers = aRadars = aOilpump = aKatana = aWeap;
  aMines = std::make_shared<const std::vector<engine::Ref<Mines>>>();
  if (!map) {
    engine::log::Error("the demonstration has no map");
    return;
  }
  // The map gets its way back to this fight before StartFight runs.
  map->fight = this;
  if (!map->rangeRadius) map->rangeRadius = map->object().GetComponentInChildren<RangeRadius>(true);
  if (!map->StartFight()) {
    engine::log::Error("the demonstration's map cannot be built");
    return;
  }
  Baza::SetArmorOnStart(GLU::baza_Armor);
  // The base towers must stand before BuildPseudoWeapons, which raises one of them by a level.
  BuildDemoBaseTowers();
  if (GLU::baza_Is_mines) BuildingManager::StandBazaMines();
  // These are static and outlive a scene, so values left by an earlier fight would carry over
  // without the reset.
  Katana::isEnabledKatana = false;
  Katana::currTime = 0;
  Mines::globalTimer = 0;
  AirStrike::currTime = 0;
  Achiv::SetAchivs();
  Weapon::SetStartWeaponsParams();
  BuildPseudoWeapons();
  StartPseudoWave();
}

void PseudoFight::Destroyed() {
  isPseudoFightEnebled = false;
  // The demonstration's hero towers gathered experience that belongs to nobody.
  Heroes::CollectedExp = {};
  Weapon::HeroesIsPlace = {};
  // Cleared only if it still points here, so a successor that has already registered itself is not
  // wiped out.
  if (instance == this) instance = nullptr;
}

void PseudoFight::SetPseudoGLUPameters() { GLU::SetStartParamsForPseudoFight(); }

void PseudoFight::PseudoStartClasses() {
  // The effects' pool makes its copies on first use, so it needs no start of its own.
  StartStaticClasses();
  EscapeMode::Reset(map, this);
}

// Goes over the bases twice, so that every GHouse is built before the first PVO. For a base on
// cell (10, 10) they are placed on (9, 11) and (11, 11).
void PseudoFight::BuildDemoBaseTowers() {
  for (Baza* baza : map->aBazaObj) {
    const glm::vec3 at = baza->object().transform().position();
    const MapCell cell = Map::stageToIMap(at.x, at.y, Map::ST);
    Place(*map, {cell.x - 1, cell.y + 1});
    BuildingManager::Build(static_cast<int>(W::GHouse), "ghouse", baza, 0, false, false);
  }
  for (Baza* baza : map->aBazaObj) {
    const glm::vec3 at = baza->object().transform().position();
    const MapCell cell = Map::stageToIMap(at.x, at.y, Map::ST);
    Place(*map, {cell.x + 1, cell.y + 1});
    BuildingManager::Build(static_cast<int>(W::PVO), "pvo", baza, 0, false, false);
  }
}

void PseudoFight::BuildPseudoWeapons() {
  for (const DemoTower& tower : kDemoTowers) {
    Place(*map, tower.cell);
    // A tower that cannot be built is only reported; the rest of the table is still tried.
    if (!BuildingManager::Build(static_cast<int>(tower.kind), "", nullptr, tower.level, tower.isHero, true))
      engine::log::Warning("the demonstration's tower on ({}, {}) was not built", tower.cell.x, tower.cell.y);
  }
  // The cast gives null both for an empty cell and for a tower of another kind, and the mode is
  // then left alone.
  if (auto* hologram = dynamic_cast<Hologram*>(TowerAt(kTeslaHologram)))
    hologram->SetMode(Hologram::HoloMode::Tesla);
  if (Weapon* baseTower = TowerAt(kRaisedBaseTower)) {
    // LevelUp takes no tower; the map's selection tells it which one to raise.
    map->currSelectedObj = baseTower;
    BuildingManager::LevelUp();
  }
  if (map->rangeRadius) map->rangeRadius->object().SetActive(false);
  FrameTheTowers();
}

// Averages the stage positions of the table's towers, whose cells average about (20.9, 7.6). The
// base towers do not count.
void PseudoFight::FrameTheTowers() {
  engine::Camera* camera = map->camera1.TryGet();
  if (!camera) return;
  glm::vec3 centre(0.0f);
  for (const DemoTower& tower : kDemoTowers)
    centre += Map::iMapToStage(static_cast<float>(tower.cell.x), static_cast<float>(tower.cell.y), Map::ST);
  centre /= static_cast<float>(kDemoTowers.size());
  // The sum also mixed the towers' depths into z, so the camera's own depth is put back.
  centre.z = camera->transform().position().z;
  camera->transform().SetPosition(centre);
}

void PseudoFight::StartPseudoWave() {
  if (map->SPManger) map->SPManger->totalCounter = 0;
  StartRoutine(StartPseudoEnemy());
}

// The first enemy comes at once, as the wait stands at the end of the pass. Dividing by kTime
// keeps the pace in fight time: at kTime 2 the wait is half a second.
engine::Routine PseudoFight::StartPseudoEnemy() {
  constexpr int kPerMille = 1000;
  for (;;) {
    WaveManager::AddNewRandomEnemy();
    if (engine::Random::Range(0, kPerMille) < kBossShipPerMille) DoomsdayManager::StartNewShip();
    // The counter grows before the test, so the strike falls on enemy 101, and its reset makes the
    // next one fall 101 enemies later.
    if (++pseudoEnrgStrikeCounter > kEnemiesPerEnergyStrike) PseudoEnergyStrike();
    ClearFinishedUnits();
    co_await engine::WaitSeconds{kEnemySeconds / static_cast<float>(kTime)};
  }
}

void PseudoFight::ClearFinishedUnits() {
  // A handle whose enemy is gone gives null and so matches no unit.
  const auto listed = [](const auto& handles, const Enemy* enemy) {
    return std::ranges::any_of(handles, [enemy](const EnemyRef& handle) { return handle.TryGet() == enemy; });
  };
  const EnemyPool* pool = EnemyPool::Instance;
  // Inactive units have to be included, as they are the only ones that can be removed.
  for (Enemy* enemy : engine::World::FindComponents<Enemy>(true)) {
    if (enemy->object().activeSelf() || listed(*aEnemy, enemy) || listed(aNotVisibleEnemies, enemy)) continue;
    if (pool && listed(pool->list, enemy)) continue;
    // Stops the unit's tweens first, so that none goes on working on a destroyed object.
    engine::Tweens::Kill(enemy->object());
    engine::Object::Destroy(&enemy->object());
  }
}

void PseudoFight::PseudoEnergyStrike() {
  pseudoEnrgStrikeCounter = 0;
  if (energyStrike) energyStrike->SetActive(true);
  StartRoutine(delayedEnergyStrike());
}

engine::Routine PseudoFight::delayedEnergyStrike() {
  co_await engine::WaitSeconds{kEnergyStrikeSeconds / static_cast<float>(kTime)};
  // The list is read after the wait, so enemies that joined during the charge are struck too. The
  // loop only marks them and leaves the list as it is.
  for (const EnemyRef& handle : *aEnemy)
    if (Enemy* enemy = handle.TryGet()) {
      enemy->life = 0;
      enemy->deadFromEnergyStrike = true;
    }
  // The flash lasts as long as the strike's charge.
  if (energyStrike) energyStrike->SetActive(false);
}

void PseudoFight::RemoveLifeLine(Enemy& enemy) { enemy.ShowBars(false); }
