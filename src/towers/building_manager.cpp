/*
 * Puts buildings on the map, merges, upgrades and sells them, and ticks those that Interview looks
 * after. Build claims the cell in the shared map grids, has PathLogic accept the closed road, and
 * then lets MakeTower create the tower. The grids, the fight's lists and the cell a tower stores
 * describe the same building, so an operation changes them together. The lists are constant arrays
 * behind shared pointers: a change puts a new array in place, and a loop that copied the pointer
 * finishes on the old one.
 */
#include "towers/building_manager.h"

#include <optional>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/night_mode.h"
#include "battlefield/path_logic.h"
#include "battlefield/pseudo_fight.h"
#include "collections/achiv.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "enemies/baza.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"
#include "towers/inst_weapon.h"
#include "towers/kinds/agerichon.h"
#include "towers/kinds/azs.h"
#include "towers/kinds/ghouse.h"
#include "towers/kinds/hologram.h"
#include "towers/kinds/pvo.h"
#include "towers/kinds/support.h"
#include "towers/kinds/tank.h"
#include "towers/projectiles/tyre.h"
#include "towers/range_radius.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"
#include "towers/weapon.h"
#include "towers/weapon_teleport.h"

namespace {

using W = Weapon::WName;

// A base's siege house reaches this far whatever the research.
constexpr float kBaseHouseRange = 1.5f;

// Mirrors a part of a mirrored building back, so that it reads the right way round.
void FlipX(engine::Object& part) {
  glm::vec3 scale = part.transform().localScale();
  scale.x = -scale.x;
  part.transform().SetLocalScale(scale);
}
// A base's launcher stands a little lower on its base.
constexpr float kBaseLauncherDrop = 0.1f;
// The refused plate fades out and back ten times, 0.2 s a fade.
constexpr float kBlinkFade = 0.2f;
constexpr int kBlinkFades = 10;
// Mine stacks lie a little in front of the road.
constexpr float kMinesDepth = -0.5f;
// The demonstration fight's base stacks are full.
constexpr int kPseudoBaseMines = 5;
// Two batteries at most stand at once, fewer when research allows fewer.
constexpr int kMostKatanas = 2;
// The panic of an enemy calms down over this long.
constexpr float kPanicCalmTime = 0.3f;

// The static default is built once, so the reference stays valid after the call even when the
// fight has no templates of its own.
const InstWeapon& TemplatesOf(const Fight& fight) {
  static const InstWeapon defaults;
  return fight.weaponClass ? *fight.weaponClass : defaults;
}

const engine::TemplateRef& TemplateFor(const Fight& fight, int num) { return TemplatesOf(fight).ByKind(num); }

// Arr::Add returns the list to use from now on, which is why the fight's own list comes in by
// reference and is assigned.
template <typename T>
void Append(CowArray<engine::Ref<Weapon>>& list, T& tower) {
  list = Arr::Add(list, engine::Ref<Weapon>(&tower));
}

void Drop(CowArray<engine::Ref<Weapon>>& list, Weapon& tower) {
  list = Arr::Remove(list, engine::Ref<Weapon>(&tower));
}

// Clears the shadow grid under a sold tower; a merged pump or heavy launcher also stands on the
// cell of the second building it was made from.
void ClearFootprint(const Weapon& weap) {
  const int kind = static_cast<int>(weap.buildName);
  Map::WeaponSGrid(weap.mapX, weap.mapY, kind, false);
  std::optional<MapCell> twin;
  if (const auto* pump = dynamic_cast<const Oilpump*>(&weap); pump && pump->isBig)
    twin = {pump->twinX, pump->twinY};
  if (const auto* battery = dynamic_cast<const Katana*>(&weap); battery && battery->isBig)
    twin = {battery->twinX, battery->twinY};
  if (twin && Map::aMap.Contains(twin->x, twin->y)) Map::WeaponSGrid(twin->x, twin->y, kind, false);
}

}  // namespace

const engine::TemplateRef& InstWeapon::ByKind(int num) const {
  // Static, so that the default branch can return a reference that outlives the call. The merged
  // launcher and pump have no case here: the merges take their templates by name.
  static const engine::TemplateRef none;
  switch (static_cast<W>(num)) {
    case W::GHouse: return ghouse;
    case W::Minigun: return minigun;
    case W::Hologram: return hologram;
    case W::Tank: return tank;
    case W::PVO: return pvo;
    case W::AZS: return azs;
    case W::Buldozer: return buldozer;
    case W::Radar: return radar;
    case W::Oilpump: return oilpump;
    case W::Katana: return katana;
    default: return none;
  }
}

// Undoes what a build took before Build was called: the price, when it was paid, and the pause.
// With `pricePaid` set, `num` must lie between 1 and KIND_NUM, because kind 1 has its price at
// index 0.
void BuildingManager::Refuse(int num, bool pricePaid, bool resume) {
  if (pricePaid) {
    Fight::money += Weapon::aCurrPrices[static_cast<size_t>(num - 1)];
    UIManager::SetMoney(0);
  }
  if (resume && fight) fight->SetPause(false);
}

// Stands a building of kind `num` on the cell in map->currIMapClick, which must be set before the
// call. The cell is first closed in both grids and the enemies' path tried, and the tower is made
// after that; if either step fails, the grids go back to their former values and the player gets
// the price back. Level 0 resumes the fight, whether the build succeeds or is refused.
bool BuildingManager::Build(int num, const std::string& baseBuilding, Baza* baza, int level, bool isHero,
                            bool isInstantlyBuild) {
  if (!fight || !map) return false;
  const int x = static_cast<int>(map->currIMapClick.x);
  const int y = static_cast<int>(map->currIMapClick.y);
  // Only the player's own build has been paid for, and only it paused the fight.
  const bool playerBuild = level == 0 && baseBuilding.empty();
  // A named base building may stand on a cell that is no plate; other builds need one.
  if (num < 1 || num > Weapon::KIND_NUM || !Map::aMap.Contains(x, y) ||
      (Map::aMap(x, y) != MapObjType::Plate && baseBuilding.empty())) {
    // An unknown kind has no price to give back, so the refund is switched off and 1 merely fills
    // the argument.
    Refuse(num >= 1 && num <= Weapon::KIND_NUM ? num : 1, playerBuild && num >= 1 && num <= Weapon::KIND_NUM,
           level == 0);
    return false;
  }
  if (num == static_cast<int>(W::Katana) && !CanBuildKatana()) {
    Refuse(num, playerBuild, level == 0);
    return false;
  }
  // Kept for the two ways back below: a refused path and a tower that could not be made.
  const bool wasPassable = Map::roadGraph(x, y);
  const MapObjType before = Map::aMap(x, y);
  Map::roadGraph(x, y) = false;
  // A cell's type is the kind plus one, so kind 1 is stored as 2. The orders of MapObjType and
  // Weapon::WName have to change together.
  Map::aMap(x, y) = static_cast<MapObjType>(num + 1);
  // The path is worked out from the grids, so they must already show the building when it is
  // tried.
  if (!PathLogic::RefreshEnemyPath(x, y, false)) {
    Map::roadGraph(x, y) = wasPassable;
    Map::aMap(x, y) = before;
    Refuse(num, playerBuild, level == 0);
    // In Craft mode a refused cell gives neither the blink nor the sound.
    if (GlobalVars::FightMode != FightMode::Craft) {
      BlinkPlate(x, y);
      AFX::Play(SoundType::Error);
    }
    return false;
  }
  Weapon* tower = MakeTower(num, baseBuilding, baza);
  if (!tower) {
    Map::roadGraph(x, y) = wasPassable;
    Map::aMap(x, y) = before;
    // The path accepted above took this cell as closed, so it is worked out again now that the
    // cell is back as it was.
    PathLogic::RefreshEnemyPath(x, y, true);
    Refuse(num, playerBuild, level == 0);
    return false;
  }
  Map::roadGraph(x, y) = false;
  Map::aWeaponPlace(x, y) = tower;
  for (const auto& handle : *fight->aMines)
    if (Mines* stack = handle.TryGet(); stack && stack->mapX == x && stack->mapY == y) stack->RemoveMe();
  tower->object().transform().SetPosition(
      Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST));
  tower->mapX = x;
  tower->mapY = y;
  tower->fight = fight;
  // Enemies dying behind the tower burst over it, as behind tall scenery.
  Map::WeaponSGrid(x, y, num, true);
  tower->SetStartParams();
  // The base factors multiply the damage in force after SetStartParams, so this step follows it.
  if (tower->isBase && num == static_cast<int>(W::GHouse)) {
    tower->range = kBaseHouseRange;
    tower->damage *= GLU::baza_Tower_damage;
  } else if (tower->isBase && num == static_cast<int>(W::PVO)) {
    tower->damage *= GLU::baza_PVO_damage;
  }
  tower->SetPlusMinusDamagePlate();
  if (GlobalVars::FightMode == FightMode::Night && !tower->isBase) NightMode::CreateRangeWeap(*tower);
  tower->StartBuilding();
  if (num == static_cast<int>(W::Buldozer) && level == 0) tower->BuildingComplete(false);
  // Attack towers enter their list here. MakeTower has already listed the radars, bulldozers,
  // pumps and batteries, which have lists of their own.
  if (num <= Weapon::ATTACK_KIND_NUM) {
    Append(fight->aWeap, *tower);
    if (map->rangeRadius) map->rangeRadius->ShowWithDelayedHide(*tower);
  }
  if (playerBuild) AFX::PlayPos(SoundType::BuildTower, tower->position());
  if (tower->isBase) tower->BuildingComplete(true);
  if (level >= 1) tower->InstanstlyLevelUp(level);
  if (isHero) tower->SetHero(true);
  // An instant build is completed after its level and hero state are set, whereas a base's
  // building is completed before them.
  if (isInstantlyBuild) tower->BuildingComplete(true);
  if (level == 0) fight->SetPause(false);
  return true;
}

// Creates the tower from its template under the map and does what depends on the kind: it fits out
// a base's house or launcher and enters four kinds in their lists. Without a Weapon on the
// template it destroys the object and returns null before any list is touched, so Build has just
// the grids to put back.
Weapon* BuildingManager::MakeTower(int num, const std::string& baseBuilding, Baza* baza) {
  engine::Object* made = engine::Templates::Instantiate(TemplateFor(*fight, num).path, &map->object());
  Weapon* tower = made ? made->GetComponent<Weapon>() : nullptr;
  if (!tower) {
    engine::log::Error("no tower template for kind {}", num);
    if (made) engine::Object::Destroy(made);
    return nullptr;
  }
  switch (static_cast<W>(num)) {
    case W::GHouse:
      if (baseBuilding == "ghouse") {
        auto* house = static_cast<GHouse*>(tower);
        house->isBase = true;
        house->parentBaza = baza;
        if (engine::Object* fire = house->towerFire.TryGet()) fire->SetActive(true);
        // The sprites are switched off, not the object: the base's house stays active without a
        // picture of its own.
        for (auto* renderer : made->GetComponentsInChildren<engine::SpriteRenderer>(true))
          renderer->SetEnabled(false);
      }
      break;
    case W::PVO:
      if (baseBuilding == "pvo") {
        auto* launcher = static_cast<Pvo*>(tower);
        launcher->isBase = true;
        launcher->parentBaza = baza;
        if (engine::Object* main = launcher->mainGO.TryGet()) main->SetActive(false);
        if (engine::Object* turret = launcher->tower.TryGet()) {
          glm::vec3 at = turret->transform().localPosition();
          at.y -= kBaseLauncherDrop;
          turret->transform().SetLocalPosition(at);
        }
      }
      break;
    case W::Buldozer: Append(fight->aBuldozers, *tower); break;
    case W::Radar: Append(fight->aRadars, *tower); break;
    case W::Oilpump: Append(fight->aOilpump, *tower); break;
    case W::Katana: {
      auto* battery = static_cast<Katana*>(tower);
      battery->coords = {static_cast<int>(map->currIMapClick.x), static_cast<int>(map->currIMapClick.y)};
      Append(fight->aKatana, *tower);
      // Runs after the append, so that the new battery is counted.
      OfferKatana();
      break;
    }
    default: break;
  }
  return tower;
}

// A standing heavy launcher bars further batteries, and both limits must hold: if research allows
// 3, the third is still refused; if it allows 1, the second is.
bool BuildingManager::CanBuildKatana() {
  if (!fight || fight->currTopol) return false;
  const auto batteries = static_cast<int>(fight->aKatana->size());
  return batteries < kMostKatanas && batteries < GLU::other_Katana_Available_num;
}

// Sets the battery's entry in aOpenWeapon from the number standing now, so it has to run after the
// list has changed, both when building and when selling.
void BuildingManager::OfferKatana() {
  GlobalVars::aOpenWeapon[static_cast<size_t>(Weapon::KindIndex(W::Katana))] =
      static_cast<int>(fight->aKatana->size()) < GLU::other_Katana_Available_num;
}

// Compares `coords`, which MakeTower sets, and gives null when no battery stands on the cell. The
// cast relies on aKatana holding nothing but Katana towers.
Katana* BuildingManager::KatanaAt(int x, int y) {
  for (const auto& handle : *fight->aKatana)
    if (auto* battery = static_cast<Katana*>(handle.TryGet()); battery && battery->coords == glm::ivec2(x, y))
      return battery;
  return nullptr;
}

// Merges the battery at x, y with a neighbouring one into a heavy launcher that covers both cells.
// Nothing on the map changes until the launcher exists, so the early returns leave both batteries
// as they were.
void BuildingManager::check2Katana(int x, int y) {
  if (!fight || !map || !Map::aMap.Contains(x, y) || Map::aMap(x, y) != MapObjType::Katana) return;
  MapCell partnerCell{-1, -1};
  bool mirrored = false;
  const MapCell neighbours[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
  // The loop runs through all four neighbours and the last match wins, so a battery at y - 1 is
  // preferred to one at x + 1. The first two entries lie along x, and a partner there has the
  // launcher mirrored.
  for (size_t i = 0; i < 4; ++i) {
    const MapCell cell = neighbours[i];
    if (!Map::aMap.Contains(cell.x, cell.y) || Map::aMap(cell.x, cell.y) != MapObjType::Katana) continue;
    partnerCell = cell;
    mirrored = i < 2;
  }
  Katana* self = KatanaAt(x, y);
  Katana* partner = partnerCell.x < 0 ? nullptr : KatanaAt(partnerCell.x, partnerCell.y);
  if (!self || !partner || partner->isBuilding || partner->isRemoving) return;
  // Neither cell may hold a hatch, whose tower can be carried off: the launcher is tied to both
  // cells.
  if (WeaponTeleport::IsExist(x, y) || WeaponTeleport::IsExist(partnerCell.x, partnerCell.y)) return;
  engine::Object* made = engine::Templates::Instantiate(TemplatesOf(*fight).topol.path, &map->object());
  auto* topol = made ? made->GetComponent<Katana>() : nullptr;
  if (!topol) {
    engine::log::Error("no heavy launcher template");
    if (made) engine::Object::Destroy(made);
    return;
  }
  topol->isBig = true;
  topol->fight = fight;
  // The midpoint of the two batteries, so that the launcher straddles their cells.
  made->transform().SetPosition((self->position() + partner->position()) * 0.5f);
  topol->TopolOpenOrClose(false);
  Katana::currTime = 0;
  topol->SetStartParams();
  topol->StartBuilding();
  topol->mapX = x;
  topol->mapY = y;
  topol->twinX = partnerCell.x;
  topol->twinY = partnerCell.y;
  if (mirrored) {
    made->transform().SetLocalScale({-1, 1, 1});
    // The progress ring reads the right way round on the mirrored launcher.
    if (BuildUI* ring = topol->buildUI.TryGet()) FlipX(ring->object());
  }
  self->object().SetActive(false);
  partner->object().SetActive(false);
  // At most two batteries can stand, so emptying the list drops just the merged pair. The launcher
  // is kept in currTopol instead, where CanBuildKatana looks for it.
  fight->aKatana = std::make_shared<const std::vector<engine::Ref<Weapon>>>();
  for (const MapCell cell : {MapCell{x, y}, partnerCell}) {
    // Both cells point to the launcher, which is how RemoveDoubleOilAndTopol finds and frees them
    // when it is sold.
    Map::aWeaponPlace(cell.x, cell.y) = topol;
    Map::aMap(cell.x, cell.y) = MapObjType::Topol;
  }
  fight->currTopol = topol;
  Achiv::Collect(AA::CombineKatanas, 1);
}

void BuildingManager::BlinkPlate(int x, int y) {
  if (engine::SpriteRenderer* plate = fight->plateX.TryGet()) {
    plate->object().SetActive(true);
    plate->object().transform().SetPosition(
        Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST));
    // One plate serves all refusals. Ending the blink still running and restoring full opacity
    // lets a second refusal start cleanly on its own cell.
    engine::Tweens::Kill(*plate);
    plate->color = engine::Color(1, 1, 1, 1);
    engine::Tweens::To([plate] { return plate->alpha(); }, [plate](float alpha) { plate->SetAlpha(alpha); },
                       0.0f, kBlinkFade)
        .SetLoops(kBlinkFades, engine::LoopType::Yoyo)
        .SetTarget(*plate)
        .OnComplete([] { OnCompletePlateX(); });
  }
}

void BuildingManager::OnCompletePlateX() {
  if (fight)
    if (engine::SpriteRenderer* plate = fight->plateX.TryGet()) plate->object().SetActive(false);
}

// Upgrades the selected tower and resumes the fight. It does nothing when no tower is selected or
// the tower has reached the level limit in WeaponCurrLevel.
void BuildingManager::LevelUp() {
  Weapon* tower = map ? dynamic_cast<Weapon*>(map->currSelectedObj.TryGet()) : nullptr;
  if (!tower || tower->level >= GlobalVars::WeaponCurrLevel) return;
  // The cost of leaving level n is at index n - 1: level 1 uses entry 0, level 2 entry 1. An
  // Agerichon can be upgraded from level 0, where that index would be -1, so this step uses entry
  // 0 too.
  const int price = tower->buildName == W::Agerichon && tower->level == 0
                        ? tower->updCost[0]
                        : tower->updCost[static_cast<size_t>(tower->level - 1)];
  Fight::money -= price;
  UIManager::SetMoney(0);
  // The doomsday gun's first upgrade wakes it: its pump shows and starts charging.
  if (auto* gun = dynamic_cast<Agerichon*>(tower); gun && gun->level == 0)
    if (engine::Object* pump = gun->gunPump.TryGet()) pump->SetActive(true);
  // Follows the level-0 test above, which has to see the level from before the upgrade.
  tower->LevelUp();
  if (map->rangeRadius) map->rangeRadius->ShowWithDelayedHide(*tower);
  if (fight) fight->SetPause(false);
}

// Takes a sold building out of the fight: its shadow, its list entry, its picture and its cells.
// The path refresh comes last, because it has to find the cells open again.
void BuildingManager::RemoveWeaponComplete(Weapon& weap) {
  if (!fight) return;
  ClearFootprint(weap);
  switch (weap.buildName) {
    case W::Radar: Drop(fight->aRadars, weap); break;
    case W::Buldozer: Drop(fight->aBuldozers, weap); break;
    case W::Oilpump:
      Drop(fight->aOilpump, weap);
      RemoveDoubleOilAndTopol(weap);
      break;
    case W::Katana:
      Drop(fight->aKatana, weap);
      // Cleared before the check below, which asks whether a launcher is left.
      if (fight->currTopol == &weap) fight->currTopol = nullptr;
      RemoveDoubleOilAndTopol(weap);
      OfferKatana();
      // The charge time is static and so shared by the batteries and the launcher. It is reset,
      // and the strike's button hidden, when none of them remains.
      if (fight->aKatana->empty() && !fight->currTopol) {
        Katana::currTime = 0;
        Katana::isEnabledKatana = false;
        if (UIManager* hud = UIManager::instance; hud && hud->katanaBtn)
          hud->katanaBtn->object().SetActive(false);
      }
      break;
    default: Drop(fight->aWeap, weap); break;
  }
  weap.object().SetActive(false);
  MapCell cell{weap.mapX, weap.mapY};
  // Craft mode pays nothing back and frees the cell stored in the tower; the other modes pay the
  // tower's cost and take the cell from where it stands.
  if (GlobalVars::FightMode != FightMode::Craft) {
    Fight::money += weap.cost;
    UIManager::SetMoney(0);
    const glm::vec3 at = weap.position();
    cell = Map::stageToIMap(at.x, at.y, Map::ST);
  }
  if (Map::aMap.Contains(cell.x, cell.y)) {
    Map::aMap(cell.x, cell.y) = MapObjType::Plate;
    Map::roadGraph(cell.x, cell.y) = true;
    Map::aWeaponPlace(cell.x, cell.y) = nullptr;
  }
  PathLogic::RefreshEnemyPath(cell.x, cell.y, true);
}

// Searches the whole grid for the pointer instead of relying on stored coordinates, so a single
// building gives up one cell and a merged one both.
void BuildingManager::RemoveDoubleOilAndTopol(Weapon& weap) {
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y)
      if (Map::aWeaponPlace(x, y) == &weap) {
        Map::aWeaponPlace(x, y) = nullptr;
        Map::aMap(x, y) = MapObjType::Plate;
        Map::roadGraph(x, y) = true;
      }
}

// Ticks mine stacks, tyres, oil pumps, radars, bulldozers and panicking enemies. Pumps and panic
// count Fight::kTime per call, so the calls have to come at that interval for their times to be
// right.
void BuildingManager::Interview() {
  if (!fight) return;
  // The index moves on past a stack that stays. A removed one pulls its successor into the same
  // place, so the index stands still, and the size is read afresh on each pass.
  for (size_t i = 0; i < fight->aMines->size();) {
    Mines* stack = (*fight->aMines)[i].TryGet();
    if (stack && stack->numOfMines >= 1) {
      stack->CheckHitTarget();
      ++i;
      continue;
    }
    if (stack) stack->object().SetActive(false);
    // The shared array is constant, so a copy without this entry replaces it.
    auto rest = *fight->aMines;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    fight->aMines = std::make_shared<const std::vector<engine::Ref<Mines>>>(std::move(rest));
  }
  // The copied pointer keeps this array alive if a hit puts another in its place during the loop.
  const auto tyres = fight->aTyre;
  for (const auto& handle : *tyres)
    if (Tyre* tyre = handle.TryGet()) tyre->CheckHitTarget();
  const auto pumps = fight->aOilpump;
  for (const auto& handle : *pumps) {
    auto* pump = static_cast<Oilpump*>(handle.TryGet());
    if (!pump) continue;
    if (pump->isBuilding) {
      pump->BuildingProcess();
    } else if (pump->isRemoving) {
      pump->RemovingProcess();
    } else {
      pump->timer += Fight::kTime;
      // The timer has to pass totalTime, not just reach it, and starts again from 0, so any excess
      // is not carried into the next payment.
      if (pump->timer > pump->totalTime) {
        pump->timer = 0;
        pump->StartMoneyPlus();
        Fight::money += pump->resPlus;
        Achiv::Collect(AA::Magnate, pump->resPlus);
        WinWindow::StatEarn += pump->resPlus;
        UIManager::SetMoney(0);
      }
    }
  }
  for (const auto* list : {&fight->aRadars, &fight->aBuldozers}) {
    // Copied for the same reason as the tyres: a sale that ends in this loop replaces the fight's
    // list.
    const auto buildings = *list;
    for (const auto& handle : *buildings) {
      Weapon* building = handle.TryGet();
      if (!building) continue;
      if (building->isBuilding)
        building->BuildingProcess();
      else if (building->isRemoving)
        building->RemovingProcess();
    }
  }
  const auto enemies = fight->aEnemy;
  for (const auto& handle : *enemies) {
    Enemy* enemy = handle.TryGet();
    if (!enemy || !enemy->isPanic) continue;
    enemy->panicTimer += static_cast<float>(Fight::kTime);
    if (enemy->panicTimer > GLU::holo_KRIT_panic_time) {
      enemy->panicTimer = 0;
      enemy->isPanic = false;
      // Brings the enemy's movement back to normal speed gradually, from its present time scale to
      // 1 in 0.3 s. The tween handle is captured by value, since the callbacks outlive this block.
      engine::Tween moving = enemy->tween;
      engine::Tweens::To([moving] { return moving.timeScale(); },
                         [moving](float scale) mutable { moving.SetTimeScale(scale); }, 1.0f, kPanicCalmTime)
          .SetTarget(*enemy);
    }
  }
}

// Compares mapX and mapY, so a merged pump is found by its first cell and not by its twin cell.
Oilpump* BuildingManager::GetOilByXY(int x, int y) {
  if (!fight) return nullptr;
  for (const auto& handle : *fight->aOilpump)
    if (auto* pump = static_cast<Oilpump*>(handle.TryGet()); pump && pump->mapX == x && pump->mapY == y)
      return pump;
  return nullptr;
}

// Merges the pump at x, y with a finished neighbour into a big one covering both cells. Merged
// cells become BigOil and so fail the first test here, which keeps a big pump from merging again.
// `isFast` completes the big pump at once and leaves the achievement uncounted.
void BuildingManager::checkOil(int x, int y, bool isFast) {
  if (!fight || !map || !Map::aMap.Contains(x, y) || Map::aMap(x, y) != MapObjType::Oil) return;
  // A pump on a hatch may be carried off at the next wave: it never merges.
  if (WeaponTeleport::IsExist(x, y)) return;
  Oilpump* self = GetOilByXY(x, y);
  Oilpump* partner = nullptr;
  bool mirrored = false;
  const MapCell neighbours[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
  for (size_t i = 0; i < 4; ++i) {
    const MapCell cell = neighbours[i];
    if (!Map::aMap.Contains(cell.x, cell.y) || Map::aMap(cell.x, cell.y) != MapObjType::Oil) continue;
    Oilpump* found = GetOilByXY(cell.x, cell.y);
    // A neighbour still being built is passed over, so a finished one found earlier stays the
    // choice. Among several finished ones the last wins: with pumps at x + 1 and y + 1 the merge
    // takes y + 1.
    if (found && !found->isBuilding) {
      partner = found;
      mirrored = i < 2;
    }
  }
  if (!self || !partner || partner->isBuilding || partner->isRemoving) return;
  if (WeaponTeleport::IsExist(partner->mapX, partner->mapY)) return;
  engine::Object* made = engine::Templates::Instantiate(TemplatesOf(*fight).oilpumpBig.path, &map->object());
  auto* big = made ? made->GetComponent<Oilpump>() : nullptr;
  if (!big) return;
  big->isBig = true;
  big->fight = fight;
  made->transform().SetPosition((self->position() + partner->position()) * 0.5f);
  if (mirrored) {
    made->transform().SetLocalScale({-1, 1, 1});
    // The ring and the income popup read the right way round on the mirrored pump.
    if (BuildUI* ring = big->buildUI.TryGet()) FlipX(ring->object());
    if (MoneyPlus* popup = big->moneyPlus.TryGet()) FlipX(popup->object());
  }
  // Both single pumps leave the list as the big one joins it. Interview pays for whatever is
  // listed, so one left behind would go on earning.
  Drop(fight->aOilpump, *self);
  Drop(fight->aOilpump, *partner);
  self->object().SetActive(false);
  partner->object().SetActive(false);
  Append(fight->aOilpump, *big);
  big->SetStartParams();
  big->StartBuilding();
  big->mapX = x;
  big->mapY = y;
  // ClearFootprint needs the partner's cell to clear the shadow of the second half at the sale.
  big->twinX = partner->mapX;
  big->twinY = partner->mapY;
  for (const MapCell cell : {MapCell{x, y}, MapCell{partner->mapX, partner->mapY}}) {
    Map::aWeaponPlace(cell.x, cell.y) = big;
    Map::aMap(cell.x, cell.y) = MapObjType::BigOil;
  }
  if (isFast) {
    big->BuildingComplete(true);
    // Starting at a random point of the cycle spreads the payments of pumps that were merged
    // together.
    big->timer = engine::Random::Range(0, big->totalTime);
  } else {
    Achiv::Collect(AA::CombineOils, 1);
  }
}

void BuildingManager::RecomputeNeighbourBonuses() {
  if (!fight) return;
  Azs::CheckNeighbors(*fight->aWeap);
  Hologram::CheckNeighbors(*fight->aWeap);
  Radar::CheckNeighbors(*fight);
  Tank::CheckHeroDamagePlus(*fight->aWeap);
}

// Lays a mine stack on a road cell. It returns false and takes no money when the cell is off the
// map, holds a hatch or another stack, or is no road, or when the template fails.
bool BuildingManager::StandMines(int x, int y, int level, float azsKoef, bool isReconstruct) {
  if (!fight || x < 0 || y < 0 || x >= Map::WIDTH || y >= Map::HEIGHT || WeaponTeleport::IsExist(x, y))
    return false;
  for (const auto& handle : *fight->aMines)
    if (const Mines* lying = handle.TryGet(); lying && lying->mapX == x && lying->mapY == y) return false;
  if (!Map::aRoad.Contains(x, y) || !Map::aRoad(x, y)) return false;
  engine::Object* made = engine::Templates::Instantiate(fight->minesOriginal.path, &fight->object());
  auto* stack = made ? made->GetComponent<Mines>() : nullptr;
  if (!stack) {
    engine::log::Error("no mine stack template");
    if (made) engine::Object::Destroy(made);
    return false;
  }
  stack->mapX = x;
  stack->mapY = y;
  stack->fight = fight;
  stack->damage = GLU::other_Mines_damage * azsKoef;
  made->transform().SetPosition(Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST) +
                                glm::vec3(0, 0, kMinesDepth));
  // Level 0 stands for the shared global level; another level is used as given.
  stack->SetLevel(level == 0 ? Mines::globalLevel : level, Map::aRoad(x, y));
  // The list is copied, extended and put back whole, so a loop over the old array is not
  // disturbed.
  auto stacks = *fight->aMines;
  stacks.emplace_back(stack);
  fight->aMines = std::make_shared<const std::vector<engine::Ref<Mines>>>(std::move(stacks));
  // Only the player's tap lays a level-0 stack: base, flame-tower and hero stacks are free, even
  // when research has raised their damage factor to 1.
  if (level == 0 && !isReconstruct) {
    Fight::money -= Mines::cost;
    UIManager::SetMoney(0);
    Mines::globalTimer = 0;
  }
  return true;
}

// Tries the cells on either side of each base node along y, or of each start node in Escape mode:
// for a node at (4, 6) these are (4, 7) and (4, 5). StandMines turns away cells without a road or
// already mined, so the results need no check.
void BuildingManager::StandBazaMines() {
  if (!map) return;
  const auto& nodes = GlobalVars::FightMode == FightMode::Escape ? map->aStartNodes : map->aBazaNodes;
  // At least 1, because level 0 would have StandMines charge the player and restart the mines'
  // timer.
  const int level = PseudoFight::isPseudoFightEnebled ? kPseudoBaseMines : 1;
  for (const GraphNode& node : nodes) {
    StandMines(node.x, node.y + 1, level, GLU::baza_Mines_damage, false);
    StandMines(node.x, node.y - 1, level, GLU::baza_Mines_damage, false);
  }
}
