/*
 * Keeps the armour shared by all bases and shows the bought upgrades on each base. Damage,
 * recovery and full destruction go through Hit, while paid repairs add to the armour directly.
 * SetUpdates copies the upgrade levels from GLU into static fields, then the private setters
 * switch the matching pictures on or off.
 */
#include "enemies/baza.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "battlefield/fight.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "platform/scene/registry.h"

ENGINE_REGISTER(Baza);

namespace {

constexpr int kFenceAndGateLevels = 4;

// The tower pictures shown at each tower level, by index into `towers`.
const std::array<std::vector<size_t>, 6> kTowersByLevel = {
    {{}, {0}, {0, 1}, {0, 2}, {0, 2, 3}, {0, 3, 4, 5}}};
// The height of the tower's muzzle flash at tower levels 1 to 5.
constexpr std::array<float, 5> kTowerFireHeight = {-0.2f, -0.18f, -0.07f, -0.07f, 0};

void Show(const engine::Ref<engine::Object>& part, bool isShow) {
  if (part) part->SetActive(isShow);
}

}  // namespace

void Baza::SetArmorOnStart(float num) { totalArmor = armor = num; }

void Baza::Hit(float num) { armor = std::max(armor - num, 0.0f); }

void Baza::DestroyCompletly() { Hit(armor); }

void Baza::RepairForPayment(int type) {
  // With a total of 52 the small repair gives 10.4 rounded up to 11; from 45 that makes 56, which
  // the next line cuts to 52.
  armor += type == 1 ? std::ceil(totalArmor * kSmallRepairShare) : totalArmor;
  armor = std::min(armor, totalArmor);
}

bool Baza::IsRecovery() {
  if (armor < totalArmor && GLU::baza_Recovery > 0 && GlobalVars::FightMode != FightMode::Escape) {
    Hit(-(GLU::baza_Recovery * static_cast<float>(Fight::kTime)));
    return true;
  }
  return false;
}

// Rounds down, so 149 of 200 gives 74. The total must have been set above 0 first.
int Baza::GetCurrPercent() { return static_cast<int>(std::floor(armor / totalArmor * 100)); }

void Baza::SetUpdates() {
  isPost = GLU::baza_Is_post;
  fenceLevel = GLU::baza_Fence_level;
  gateLevel = GLU::baza_Gate_level;
  barricadeLevel = GLU::baza_Barricade_level;
  recoveryLevel = GLU::baza_Recovery_level;
  towerLevel = GLU::baza_Tower_level;
  if (towerFires) {
    // Levels 1 to 5 use entries 0 to 4; at any other level the flash keeps its position.
    if (towerLevel >= 1 && towerLevel <= static_cast<int>(kTowerFireHeight.size()))
      towerFires->transform().SetLocalPosition({0, kTowerFireHeight[static_cast<size_t>(towerLevel - 1)], 0});
    towerFires->SetActive(false);
  }
  moneyTimerTotal = GLU::baza_Money_time;
  // Only ever switched on here; without income the flag keeps its value.
  if (GLU::baza_Money_plus > 0) isHelipad = true;
  if (MoneyPlus* popup = moneyPlus.TryGet()) popup->object().SetActive(false);
  Show(kpp, isPost);
  Show(helipad, isHelipad);
  Show(airTower, isAirTower);
  SetBarricades();
  SetFenceAndGates();
  SetRecovery();
  SetTower();
}

void Baza::SetNullLevelMiniMap() {
  towerLevel = barricadeLevel = fenceLevel = gateLevel = recoveryLevel = 0;
  isPost = isHelipad = isAirTower = false;
  SetUpdates();
}

void Baza::SetBarricades() {
  // Barricades add up, so level 2 shows the first two, whereas fences and gates show just the one
  // picture of their level.
  for (size_t i = 0; i < barricades.size(); ++i) Show(barricades[i], static_cast<int>(i) < barricadeLevel);
}

void Baza::SetFenceAndGates() {
  for (size_t i = 0; i < fences.size() && i < kFenceAndGateLevels; ++i)
    Show(fences[i], fenceLevel == static_cast<int>(i) + 1);
  for (size_t i = 0; i < gates.size() && i < kFenceAndGateLevels; ++i)
    Show(gates[i], gateLevel == static_cast<int>(i) + 1);
}

void Baza::SetRecovery() {
  for (size_t i = 0; i < repairs.size(); ++i) Show(repairs[i], static_cast<int>(i) < recoveryLevel);
}

void Baza::SetTower() {
  // An unknown level leaves the tower pictures as they are. The sets aren't cumulative: level 3
  // shows 0 and 2 and hides 1.
  if (towerLevel < 0 || towerLevel >= static_cast<int>(kTowersByLevel.size())) return;
  const auto& shown = kTowersByLevel[static_cast<size_t>(towerLevel)];
  for (size_t i = 0; i < towers.size(); ++i)
    Show(towers[i], std::find(shown.begin(), shown.end(), i) != shown.end());
}

void Baza::StartMoneyPlus() {
  const int income = GLU::baza_Money_plus;
  if (MoneyPlus* popup = moneyPlus.TryGet()) popup->Pop("+" + std::to_string(income));
  // The income is booked before the money display is told to update.
  Fight::money += income;
  WinWindow::StatEarn += income;
  UIManager::SetMoney(0);
}
