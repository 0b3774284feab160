/*
 * Carries out the exchange of towers between two randomly drawn hatches. Change gathers the
 * fight's towers, pauses the game and draws pairs until one can be used. The grids and the towers'
 * cells are updated at once; the tweens that follow, from Sink through OnCompleteMoveDown to
 * OnCompleteMoveUp, only move the objects. moveCounter holds the number of towers under way, and
 * the arrival that brings it to 0 runs the neighbour checks and lifts the pause. All of this state
 * is static, so one exchange has to end before the next begins.
 */
#include "towers/weapon_teleport.h"

#include <algorithm>
#include <utility>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "enemies/storm_cloud.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "towers/building_manager.h"
#include "towers/kinds/azs.h"
#include "towers/kinds/hologram.h"
#include "towers/kinds/tank.h"
#include "towers/range_radius.h"
#include "towers/strikes/katana.h"

ENGINE_REGISTER(WeaponTeleport);

namespace {
using W = Weapon::WName;
constexpr float kSinkDepth = 1;
// Cell codes: a plate is 1, a tower kind k marks its cell with k + 1.
constexpr int kLastMarkedKind = 10;
}  // namespace

// Static members outlive a fight, so the raw fight and map pointers must not be carried over into
// the next one.
void WeaponTeleport::Reset() {
  aTeleportsObj.clear();
  aWeap.clear();
  aTwoTele = {};
  aTwoWeap = {};
  movedKinds_.clear();
  moveCounter = 0;
  fight = nullptr;
  map = nullptr;
}

bool WeaponTeleport::IsExist(int x, int y) {
  return std::any_of(aTeleportsObj.begin(), aTeleportsObj.end(), [x, y](const auto& handle) {
    const WeaponTeleport* hatch = handle.TryGet();
    return hatch && hatch->coord == MapCell{x, y};
  });
}

void WeaponTeleport::ShowHideMask(bool isShow) {
  if (auto* opening = mask.TryGet()) opening->object().SetActive(isShow);
  if (auto* arrows = arrowsIco.TryGet()) arrows->SetActive(isShow);
}

void WeaponTeleport::OpenHatch(bool isOpen) {
  ShowHideMask(isOpen);
  if (auto* lid = anim.TryGet()) lid->Play(isOpen ? kOpenState : kCloseState);
}

void WeaponTeleport::Change() {
  fight = Fight::instance;
  map = fight ? fight->map : nullptr;
  if (!fight || !map) return;
  if (map->rangeRadius) map->rangeRadius->Hide();
  // TowerOn searches this list alone, so it must be rebuilt before the hatches are tested, with
  // support buildings included.
  aWeap.clear();
  for (const auto* list :
       {&fight->aWeap, &fight->aBuldozers, &fight->aKatana, &fight->aRadars, &fight->aOilpump})
    aWeap.insert(aWeap.end(), (*list)->begin(), (*list)->end());
  // With fewer than two hatches no pair can be drawn.
  if (std::count_if(aTeleportsObj.begin(), aTeleportsObj.end(), [](const auto& h) { return bool(h); }) < 2)
    return;
  if (IsAllTeleportEmpty()) return;
  TotalPause(true);
  bool done = false;
  // A draw fails when both hatches are empty or when moving a lone tower would cut a route, so a
  // fresh pair is drawn, up to kTries times.
  for (int i = 0; i < kTries && !done; ++i) done = TryChangeWeapon();
  // After a success the pause stays until OnCompleteMoveUp ends it; when no draw worked it is
  // lifted here.
  TotalPause(done);
}

Weapon* WeaponTeleport::TowerOn(MapCell cell) {
  for (const auto& handle : aWeap)
    if (Weapon* weap = handle.TryGet();
        weap && weap->IsStanding() && weap->mapX == cell.x && weap->mapY == cell.y)
      return weap;
  return nullptr;
}

bool WeaponTeleport::IsAllTeleportEmpty() {
  return std::none_of(aTeleportsObj.begin(), aTeleportsObj.end(), [](const auto& handle) {
    const WeaponTeleport* hatch = handle.TryGet();
    return hatch && TowerOn(hatch->coord);
  });
}

void WeaponTeleport::TotalPause(bool isPause) {
  if (fight) fight->SetPause(isPause);
  Map::IsLockMove = isPause;
  Map::IsPause = isPause;
}

// Sorting by a random key yields two different hatches without redrawing. It needs at least two
// live handles, which Change makes sure of.
std::array<engine::Ref<WeaponTeleport>, 2> WeaponTeleport::GetTwoRandomTeleports() {
  std::vector<std::pair<float, engine::Ref<WeaponTeleport>>> keyed;
  for (const auto& handle : aTeleportsObj)
    if (handle) keyed.emplace_back(engine::Random::Range(0.0f, 1.0f), handle);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return {keyed[0].second, keyed[1].second};
}

bool WeaponTeleport::TryChangeWeapon() {
  aTwoTele = GetTwoRandomTeleports();
  const MapCell first = aTwoTele[0]->coord, second = aTwoTele[1]->coord;
  Weapon* a = TowerOn(first);
  Weapon* b = TowerOn(second);
  engine::log::Debug("coord1 {},{}", first.x, first.y);
  engine::log::Debug("coord2 {},{}", second.x, second.y);
  if (!a && !b) {
    engine::log::Debug("No swap weapons");
    return false;
  }
  // Filled before either kind of move, because Open2Hatch masks the towers held here. The empty
  // hatch's entry yields null, which WeapToMaskInvisible skips.
  aTwoWeap = {WeaponRef(a), WeaponRef(b)};
  if (a && b) {
    engine::log::Debug("Swap weapons");
    Swap(*a, *b);
    return true;
  }
  // A lone tower goes to the cell of the hatch it is not on.
  if (a ? TryReplaceOneWeap(*a, second) : TryReplaceOneWeap(*b, first)) {
    engine::log::Debug("Replace 1 weapon");
    return true;
  }
  engine::log::Debug("No variant swap weapons");
  return false;
}

void WeaponTeleport::SetMapPlace(int num, MapCell cell) {
  // Kind 3 writes code 4, and num 0 turns the cell back into a bare plate. Kinds above
  // kLastMarkedKind leave the cell's code as it was.
  if (num < 0 || num > kLastMarkedKind || !Map::aMap.Contains(cell.x, cell.y)) return;
  Map::aMap(cell.x, cell.y) = static_cast<MapObjType>(num + 1);
}

void WeaponTeleport::Sink(Weapon& weap, glm::vec3 target) {
  engine::Transform& place = weap.object().transform();
  Weapon* moved = &weap;
  // The callback holds a handle, not the pointer, since the tower may be gone by the time the
  // tween completes.
  WeaponRef handle(moved);
  engine::Tweens::MoveY(place, place.position().y - kSinkDepth, TELEPORT_TIME)
      .SetDelay(DELAY)
      .SetTarget(weap.object())
      .OnComplete([handle, target] {
        if (Weapon* w = handle.TryGet()) OnCompleteMoveDown(*w, target);
      });
  movedKinds_.push_back(weap.buildName);
}

// Both cells stay occupied, so no route changes and the path check of TryReplaceOneWeap is not
// needed here.
void WeaponTeleport::Swap(Weapon& a, Weapon& b) {
  // Copies are taken because SetCell overwrites the towers' own coordinates further down.
  const MapCell cellA{a.mapX, a.mapY}, cellB{b.mapX, b.mapY};
  Map::aWeaponPlace(cellA.x, cellA.y) = &b;
  Map::aWeaponPlace(cellB.x, cellB.y) = &a;
  SetMapPlace(static_cast<int>(a.buildName), cellB);
  SetMapPlace(static_cast<int>(b.buildName), cellA);
  // Both footprints go before either is laid again: a siege house's reaches its neighbours' cells.
  Map::WeaponSGrid(cellA.x, cellA.y, static_cast<int>(a.buildName), false);
  Map::WeaponSGrid(cellB.x, cellB.y, static_cast<int>(b.buildName), false);
  SetCell(a, cellB);
  SetCell(b, cellA);
  // Both resting positions are read before either tower starts to sink, since each one is the
  // other's target.
  const glm::vec3 pA = a.position(), pB = b.position();
  Sink(a, pB);
  Sink(b, pA);
  moveCounter += 2;
  Open2Hatch(true);
  WeapToMaskInvisible(&a, true);
  WeapToMaskInvisible(&b, true);
}

// Writes the new layout first, because the route check reads the live grids, and takes it back if
// a route would be lost. Returns false with the tower where it was.
bool WeaponTeleport::TryReplaceOneWeap(Weapon& weap, MapCell d) {
  const MapCell s{weap.mapX, weap.mapY};
  Map::aWeaponPlace(s.x, s.y) = nullptr;
  Map::aWeaponPlace(d.x, d.y) = &weap;
  SetMapPlace(0, s);
  SetMapPlace(static_cast<int>(weap.buildName), d);
  Map::roadGraph(s.x, s.y) = true;
  Map::roadGraph(d.x, d.y) = false;
  // Checks every entry against the new grid and, when all still reach a base, re-routes them.
  if (!PathLogic::IsPossibleRefreshAllEnemyPath()) {
    // Reverses the writes above in full. The tower's own cell and its footprint have not been
    // touched yet, so they need no undoing.
    Map::aWeaponPlace(s.x, s.y) = &weap;
    Map::aWeaponPlace(d.x, d.y) = nullptr;
    SetMapPlace(static_cast<int>(weap.buildName), s);
    SetMapPlace(0, d);
    Map::roadGraph(s.x, s.y) = false;
    Map::roadGraph(d.x, d.y) = true;
    return false;
  }
  Open2Hatch(true);
  // The old footprint goes before SetCell lays the new one; in the reverse order, clearing could
  // erase cells that the two share.
  Map::WeaponSGrid(s.x, s.y, static_cast<int>(weap.buildName), false);
  SetCell(weap, d);
  WeapToMaskInvisible(&weap, true);
  // No tower stands on the other hatch to take a position from, so the target is worked out from
  // the cell.
  Sink(weap, Map::iMapToStage(static_cast<float>(d.x), static_cast<float>(d.y), Map::ST));
  moveCounter += 1;
  return true;
}

// Lays only the new footprint; the caller must have cleared the old one first.
void WeaponTeleport::SetCell(Weapon& weap, MapCell cell) {
  weap.mapX = cell.x;
  weap.mapY = cell.y;
  // A battery is found by its own cell when it merges.
  if (auto* battery = dynamic_cast<Katana*>(&weap)) battery->coords = {cell.x, cell.y};
  Map::WeaponSGrid(cell.x, cell.y, static_cast<int>(weap.buildName), true);
}

void WeaponTeleport::Open2Hatch(bool isOpen) {
  for (const auto& handle : aTwoTele)
    if (WeaponTeleport* hatch = handle.TryGet()) hatch->OpenHatch(isOpen);
  for (const auto& handle : aTwoWeap) WeapToMaskInvisible(handle.TryGet(), isOpen);
}

void WeaponTeleport::WeapToMaskInvisible(Weapon* weap, bool isMask) {
  if (!weap) return;
  for (auto* renderer : weap->object().GetComponentsInChildren<engine::SpriteRenderer>(true))
    renderer->maskInteraction =
        isMask ? engine::MaskInteraction::VisibleInsideMask : engine::MaskInteraction::None;
  if (isMask) HideWeapFeatures(*weap);
}

void WeaponTeleport::HideWeapFeatures(Weapon& weap) {
  if (auto* flame = dynamic_cast<Azs*>(&weap)) {
    flame->HideSniperLine();
    flame->softStopShoot();
  } else if (auto* hologram = dynamic_cast<Hologram*>(&weap)) {
    hologram->stopHolo();
  }
}

void WeaponTeleport::OnCompleteMoveDown(Weapon& weap, glm::vec3 target) {
  engine::Tweens::Kill(weap.object());
  engine::Transform& place = weap.object().transform();
  // The tower jumps to one sink depth below its target while masked, so it rises as far as it
  // sank: for a target at y 4 it starts from 3.
  place.SetPosition(target - glm::vec3(0, kSinkDepth, 0));
  WeaponRef handle(&weap);
  engine::Tweens::Move(place, target, TELEPORT_TIME).SetTarget(weap.object()).OnComplete([handle] {
    if (Weapon* w = handle.TryGet()) OnCompleteMoveUp(*w);
  });
}

void WeaponTeleport::OnCompleteMoveUp(Weapon& weap) {
  --moveCounter;
  Open2Hatch(false);
  // After a swap the first arrival takes the counter from 2 to 1 and stops here; the second
  // finishes the exchange.
  if (moveCounter > 0) return;
  moveCounter = 0;
  CheckNieghbors(weap);
  TotalPause(false);
}

void WeaponTeleport::CheckNieghbors(Weapon& weap) {
  // Falls back on the tower's own fight when the shared pointer has been reset.
  Fight* running = fight ? fight : weap.fight;
  if (!running) return;
  const auto& towers = *running->aWeap;
  // Every kind that moved gets its pair check, not only the last to rise.
  movedKinds_.push_back(weap.buildName);
  // unique drops only adjacent repeats, hence the sort. Swapping two tanks leaves three equal
  // entries here, which become one.
  std::sort(movedKinds_.begin(), movedKinds_.end());
  movedKinds_.erase(std::unique(movedKinds_.begin(), movedKinds_.end()), movedKinds_.end());
  // The first tower found stands for its kind, as its check is given the whole list. Support
  // buildings are kept in other lists, so their kinds usually match nothing here.
  for (const W kind : movedKinds_) {
    for (const auto& handle : towers) {
      Weapon* tower = handle.TryGet();
      if (!tower || tower->buildName != kind) continue;
      if (auto* hologram = dynamic_cast<Hologram*>(tower)) hologram->CheckHoloAround(towers);
      if (auto* tank = dynamic_cast<Tank*>(tower)) tank->CheckTankAround(towers);
      if (auto* flame = dynamic_cast<Azs*>(tower)) flame->CheckAzsAround(towers);
      break;
    }
  }
  // Emptied so that the next exchange checks only the kinds it moves itself.
  movedKinds_.clear();
  BuildingManager::RecomputeNeighbourBonuses();
  // A storm cloud that holds no tower looks for one among the towers where they now stand.
  if (running->stormCloud) running->stormCloud->CheckCloudFreeze(towers, false);
}
