/*
 * Sets tower prices and start values for a fight, then fits a tower with its upgrade factors when
 * it starts. SetAllWeaponsPrices fills the shared price list, and OnStarting reads it through
 * setPricesAndApadates, so the prices must be ready before a tower starts. SetStartWeaponsParams
 * stores the base stats, works out the best values the attack kinds can reach and copies the flags
 * of the opened support buildings. Most stat changes here multiply the current value, so repeating
 * them compounds.
 */
#include <algorithm>
#include <optional>

#include "battlefield/map.h"
#include "collections/glu_cards.h"
#include "core/constants.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "store/subscribes.h"
#include "towers/kinds/hologram.h"
#include "towers/strikes/mines.h"
#include "towers/weapon.h"

namespace {

// Non-owning views of one kind's Const arrays, so passing this by value copies no factors. Entry i
// belongs to the step from level i + 1 to i + 2.
struct UpgradeTables {
  std::span<const int> cost;
  std::span<const float> damage, range, rate;
};

// The upgrade tables of the upgradable kinds; support buildings have none.
std::optional<UpgradeTables> TablesOf(Weapon::WName kind) {
  using W = Weapon::WName;
  switch (kind) {
    case W::GHouse:
      return UpgradeTables{Const::GHOUSE_UP_COST, Const::GHOUSE_UP_DAMAGE, Const::GHOUSE_UP_RANGE,
                           Const::GHOUSE_UP_RATE};
    case W::Minigun:
      return UpgradeTables{Const::MINIGUN_UP_COST, Const::MINIGUN_UP_DAMAGE, Const::MINIGUN_UP_RANGE,
                           Const::MINIGUN_UP_RATE};
    case W::Hologram:
      return UpgradeTables{Const::HOLOGRAM_UP_COST, Const::HOLOGRAM_UP_DAMAGE, Const::HOLOGRAM_UP_RANGE,
                           Const::HOLOGRAM_UP_RATE};
    case W::Tank:
      return UpgradeTables{Const::TANK_UP_COST, Const::TANK_UP_DAMAGE, Const::TANK_UP_RANGE,
                           Const::TANK_UP_RATE};
    case W::PVO:
      return UpgradeTables{Const::PVO_UP_COST, Const::PVO_UP_DAMAGE, Const::PVO_UP_RANGE, Const::PVO_UP_RATE};
    case W::AZS:
      return UpgradeTables{Const::AZS_UP_COST, Const::AZS_UP_DAMAGE, Const::AZS_UP_RANGE, Const::AZS_UP_RATE};
    case W::Agerichon:
      return UpgradeTables{Const::AGERICHON_UP_COST, Const::AGERICHON_UP_DAMAGE, Const::AGERICHON_UP_RANGE,
                           Const::AGERICHON_UP_RATE};
    default: return std::nullopt;
  }
}

// The night's shorter sight, for the whole fight.
constexpr float kNightGhouseRadius = 1.5f, kNightMinigunRadius = 2, kNightHoloRadius = 2,
                kNightTankRadius = 2.5f, kNightPvoRadius = 2.55f, kNightAzsRadius = 1.2f;

// A plate marker scales damage by half and the picture by a fifth per step.
constexpr float kPlateDamageStep = 0.5f;
constexpr float kPlateScaleStep = 0.2f;

}  // namespace

void Weapon::SetAllWeaponsPrices() {
  // Starting from the full list on each call keeps the discounts from piling up.
  std::copy(Const::WEAP_PRICE.begin(), Const::WEAP_PRICE.end(), aCurrPrices.begin());
  // Position decides which kind gets cheaper, so the order here must match that of aCurrPrices.
  const std::array<int, ATTACK_KIND_NUM> discounts = {GLUCards::gh_minus_price,   GLUCards::minig_minus_price,
                                                      GLUCards::holo_minus_price, GLUCards::tank_minus_price,
                                                      GLUCards::pvo_minus_price,  GLUCards::azs_minus_price};
  for (size_t i = 0; i < discounts.size(); ++i) aCurrPrices[i] -= discounts[i];
  aCurrPrices[KindIndex(WName::Katana)] -= GLUCards::katana_minus_price;
  // These three take their price from GLU, which replaces what the list copied above held for
  // them.
  aCurrPrices[KindIndex(WName::Buldozer)] = GLU::other_Buldozer_cost;
  aCurrPrices[KindIndex(WName::Radar)] = GLU::other_Radar_cost - GLUCards::radar_minus_price;
  aCurrPrices[KindIndex(WName::Oilpump)] = GLU::other_Oilpump_cost - GLUCards::oil_minus_price;
}

void Weapon::SetStartWeaponsParams() {
  // The triples are stored before the night radii overwrite the GLU ones, so maxRange below is
  // worked out from the values GLU held on entry, not from the night's.
  GhouseStartParams = {GLU::ghouse_Damage, GLU::ghouse_Radius, GLU::ghouse_Firerate};
  MinigunStartParams = {GLU::minigun_Damage, GLU::minigun_Radius, GLU::minigun_Firerate};
  HoloStartParams = {GLU::holo_Damage, GLU::holo_Radius, 0};
  TankStartParams = {GLU::tank_Damage, GLU::tank_Radius, GLU::tank_Firerate};
  PVOStartParams = {GLU::pvo_Damage, GLU::pvo_Radius, GLU::pvo_Firerate};
  AZSStartParams = {GLU::azs_Damage, GLU::azs_Radius, GLU::azs_Firerate};
  Mines::globalLevel = GLU::other_Mines_level;
  if (GlobalVars::FightMode == FightMode::Night) {
    GLU::ghouse_Radius = kNightGhouseRadius;
    GLU::minigun_Radius = kNightMinigunRadius;
    GLU::holo_Radius = kNightHoloRadius;
    GLU::tank_Radius = kNightTankRadius;
    GLU::pvo_Radius = kNightPvoRadius;
    GLU::azs_Radius = kNightAzsRadius;
  }
  const std::array<const std::array<float, 3>*, ATTACK_KIND_NUM> stored = {
      &GhouseStartParams, &MinigunStartParams, &HoloStartParams,
      &TankStartParams,   &PVOStartParams,     &AZSStartParams};
  for (int i = 0; i < ATTACK_KIND_NUM; ++i) {
    const auto kind = static_cast<WName>(i + 1);
    // The dereference relies on TablesOf having a case for each kind numbered 1 to
    // ATTACK_KIND_NUM. A new attack kind needs its tables there first.
    const UpgradeTables tables = *TablesOf(kind);
    const std::array<float, 3>& start = *stored[static_cast<size_t>(i)];
    maxDamage = std::max(maxDamage, start[0] * multiplication(tables.damage));
    maxRange = std::max(maxRange, start[1] * multiplication(tables.range));
    // The lowest value counts as the best rate, hence the minimum. A hologram's stored rate is 0
    // and would pin the result to 0.
    if (kind != WName::Hologram) maxFireRate = std::min(maxFireRate, start[2] * multiplication(tables.rate));
  }
  GlobalVars::aOpenWeapon[KindIndex(WName::Buldozer)] = GLU::other_Is_Buldozer;
  GlobalVars::aOpenWeapon[KindIndex(WName::Radar)] = GLU::other_Is_Radar;
  GlobalVars::aOpenWeapon[KindIndex(WName::Oilpump)] = GLU::other_Is_Oilpump;
  GlobalVars::aOpenWeapon[KindIndex(WName::Katana)] = GLU::other_Is_Katana;
}

// Factors 1.2 and 1.5 give 1.8, the stat at the top level relative to the first. An empty span
// gives 1, which leaves the base value as the maximum.
float Weapon::multiplication(std::span<const float> arr) {
  float product = 1;
  for (const float factor : arr) product *= factor;
  return product;
}

// Relies on the enum order: a kind inserted between Buldozer and Katana would count as a support
// building too.
bool Weapon::IsDopBuilding(const Weapon& weap) {
  return weap.buildName >= WName::Buldozer && weap.buildName <= WName::Katana;
}

// Must run once per tower, since a second call would apply the sector and subscription factors
// again.
void Weapon::OnStarting() {
  if (buildName != WName::Agerichon) level = 1;
  // Comes before those factors reach damage, so this_maxDamage does not include them.
  setPricesAndApadates();
  ShowObject(rageIco, false);
  ShowObject(upDamageIco, false);
  ShowObject(upMoneyFrameIco, false);
  ShowObject(buildUpFX, false);
  // A hologram's damage is its slow factor: the factors raise its lightning instead.
  if (auto* hologram = dynamic_cast<Hologram*>(this))
    hologram->teslaDamage *= GLU::other_Sector_damage * Subscribes::GetDamageKoef();
  else
    damage *= GLU::other_Sector_damage * Subscribes::GetDamageKoef();
  ShowObject(heroIco, false);
  ShowObject(heroWireMesh, false);
  ShowObject(friendIco, false);
}

void Weapon::setPricesAndApadates() {
  if (const auto tables = TablesOf(buildName)) {
    updCost.assign(tables->cost.begin(), tables->cost.end());
    updDamage.assign(tables->damage.begin(), tables->damage.end());
    updRange.assign(tables->range.begin(), tables->range.end());
    updRate.assign(tables->rate.begin(), tables->rate.end());
  }
  if (buildName != WName::Agerichon) {
    // Half the price goes in here and LevelUp adds half of each upgrade's cost: a price of 100 and
    // a first upgrade of 60 take cost from 50 to 80.
    cost = aCurrPrices[static_cast<size_t>(KindIndex(buildName))] / 2;
  }
  this_maxDamage = damage * multiplication(updDamage);
  this_maxRange = range * multiplication(updRange);
  this_maxFireRate = fireRate * multiplication(updRate);
}

void Weapon::SetPlusMinusDamagePlate() {
  if (buildName == WName::Hologram || IsDopBuilding(*this) || buildName == WName::Agerichon) return;
  if (!Map::aRoad.Contains(mapX, mapY)) return;
  const RoadPiece* tile = Map::aRoad(mapX, mapY);
  if (!tile || tile->platePlusMinusKoef == 0) return;
  const auto k = static_cast<float>(tile->platePlusMinusKoef);
  // A marker of 2 doubles the damage and draws the tower at 1.4; a marker of -1 halves the damage
  // and draws it at 0.8. Damage is multiplied while the scale is set outright, so a second call
  // would change only the damage.
  damage *= 1 + kPlateDamageStep * k;
  const float scale = 1 + kPlateScaleStep * k;
  object().transform().SetLocalScale({scale, scale, 1});
}
