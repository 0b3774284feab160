/*
 * Gives three support buildings their starting values and keeps the radar bonus of the towers in
 * step with the radars that stand. Each SetStartParams fills in name and build time before asking
 * for prices. CheckNeighbors is a full pass over the fight's towers that can be repeated at will,
 * because isRadar on a tower records whether its range already carries the factor.
 */
#include "towers/kinds/support.h"

#include <cstdlib>

#include "battlefield/fight.h"
#include "battlefield/modes/night_mode.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "towers/popups.h"

ENGINE_REGISTER(Buldozer);
ENGINE_REGISTER(Radar);
ENGINE_REGISTER(Oilpump);

namespace {
constexpr float kBuldozerBuildTime = 50;
// Passes of the building manager between two payments of a pump.
constexpr int kOilPaymentInterval = 120;

bool IsActiveRadar(const Weapon& radar) { return !radar.isBase && !radar.isBuilding && !radar.isRemoving; }

// Cells (3,4) and (4,5) give dx 1 and dy 1, so they count as neighbours only with the diagonal
// setting on; the same cell gives 0 and does not count.
bool IsBeside(const Weapon& tower, const Weapon& radar) {
  const int dx = std::abs(tower.mapX - radar.mapX);
  const int dy = std::abs(tower.mapY - radar.mapY);
  if (dx + dy == 1) return true;
  return GLU::other_Radar_diagonale && dx == 1 && dy == 1;
}
// In a night fight a tower's light follows its range; a base's towers carry none.
void FollowRange(Weapon& tower) {
  if (GlobalVars::FightMode == FightMode::Night && !tower.isBase) NightMode::UpdateRangeWeap(tower);
}
}  // namespace

void Buldozer::SetStartParams() {
  buildTotalTime = kBuldozerBuildTime;
  buildName = WName::Buldozer;
  setPricesAndApadates();
}

void Radar::SetStartParams() {
  buildName = WName::Radar;
  buildTotalTime = GLU::other_Radar_build_time;
  setPricesAndApadates();
}

void Radar::CheckNeighbors(Fight& fight) {
  if (!(GLU::other_Radar_neighbors_radius > 1) && !(GLU::other_Radar_Neighbors_damage > 1)) return;
  const auto towers = fight.aWeap;
  const auto radars = fight.aRadars;
  for (const auto& handle : *towers) {
    Weapon* tower = handle.TryGet();
    if (!tower) continue;
    bool beside = false;
    for (const auto& radarHandle : *radars)
      if (const Weapon* radar = radarHandle.TryGet();
          radar && IsActiveRadar(*radar) && IsBeside(*tower, *radar))
        beside = true;
    if (beside) {
      // A tower under construction or being sold gains nothing here; a later pass picks it up once
      // it stands.
      if (!tower->isBuilding && !tower->isRemoving) {
        tower->fromRadarDamageKoef = GLU::other_Radar_Neighbors_damage;
        // Without this guard each pass would multiply again: range 2 with factor 1.5 must stay 3,
        // not become 4.5.
        if (!tower->isRadar) {
          tower->isRadar = true;
          tower->range *= GLU::other_Radar_neighbors_radius;
          FollowRange(*tower);
        }
      }
    } else {
      tower->fromRadarDamageKoef = 1;
      if (tower->isRadar) {
        tower->isRadar = false;
        // Undoes the multiplication, 3 / 1.5 = 2, which relies on the factor being the same as
        // when it was applied.
        tower->range /= GLU::other_Radar_neighbors_radius;
        FollowRange(*tower);
      }
    }
    tower->SetDamageIco();
  }
}

void Oilpump::SetStartParams() {
  buildName = WName::Oilpump;
  HidePopup(moneyPlus);
  // isBig has to be set before this call, since both the payment and the build time are chosen
  // from it.
  resPlus = isBig ? GLU::other_Oilpump_BIG_earn : GLU::other_Oilpump_SMALL_earn;
  buildTotalTime = isBig ? GLU::other_Oilpump_BIG_build_time : GLU::other_Oilpump_SMALL_build_time;
  totalTime = kOilPaymentInterval;
  setPricesAndApadates();
}

void Oilpump::StartMoneyPlus() {
  ShowIncome(moneyPlus, resPlus);
  totalEarn += resPlus;
}
