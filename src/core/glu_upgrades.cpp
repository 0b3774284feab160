/*
 * Replays the player's bought research onto the game's constants. StartGLU keeps the category
 * texts, parses them into INI, and then ParseAll runs SetStartParams and goes through the purchase
 * flags in `updates`. Each flag set to 1 is looked up in INI and passed to ApplyUpgrade, which
 * finds the matching rows in that category's table and changes the constants they point to. The
 * constants are static members of GLU, so changes build on one another, and both the initial reset
 * and the order of the rows matter.
 */
#include <variant>

#include "core/glu.h"
#include "core/logic.h"
#include "core/upgrade_param.h"
#include "platform/base/log.h"
#include "towers/weapon.h"

namespace {

using P = UpgradeParam;

// How an upgrade-table amount a changes a constant.
enum class Rule {
  Up,                   // times (1 + a/100)
  Down,                 // times (1 - a/100)
  Rate,                 // times (1 - a/200)
  Set,                  // the flag becomes true
  Inc,                  // plus 1
  Add,                  // plus a
  Sub,                  // minus a
  Max,                  // a, when a is at least the current value
  BecomesAmount,        // a
  BecomesFactor,        // 1 + a/100
  FirstElseUp,          // the first purchase gives `value`, later ones Up
  FirstThenUp,          // the first purchase gives `value` and then Up
  SetWhenAmountIs,      // the flag becomes true when a equals `value`
  SubUnlessAmountIs,    // minus a unless a equals `value`
  SetWhenOilpumpOwned,  // the flag becomes true when the oil pump is already unlocked
};

// One table row ties a parameter to one constant. The pointer type in `field` picks the function
// that applies the rule, so the rule must be one that function handles; otherwise an error is
// logged and the constant stays as it was.
struct Upgrade {
  P param;
  // Points at a static member of GLU, so applying a row changes the shared constant itself and not
  // a copy.
  std::variant<float*, int*, bool*> field;
  Rule rule;
  // Read only by FirstElseUp, FirstThenUp, SetWhenAmountIs and SubUnlessAmountIs. For the last two
  // it is the amount to compare with, held as a float although amounts are whole numbers.
  float value = 0;
};

// The research upgrades of each category: which parameter changes which constant, by which rule.
const std::vector<Upgrade>& CategoryUpgrades(int category) {
  // Each table is built once, on the first call, and then shared. A parameter may stand in several
  // rows: all of them are applied, from top to bottom.
  static const std::vector<Upgrade> kGhouse = {
      {P::Damage, &GLU::ghouse_Damage, Rule::Up},
      {P::Radius, &GLU::ghouse_Radius, Rule::Up},
      {P::Firerate, &GLU::ghouse_Firerate, Rule::Rate},
      {P::Earn_plus, &GLU::ghouse_Earn_plus, Rule::Up},
      {P::Build_time, &GLU::ghouse_Build_time, Rule::Down},
      {P::Shield_damage, &GLU::ghouse_Shield_damage, Rule::Up},
      {P::Armor_damage, &GLU::ghouse_Armor_damage, Rule::Up},
      {P::Is_grenade, &GLU::ghouse_Is_grenade, Rule::Set},
      {P::Grenade_damage, &GLU::ghouse_Grenade_damage, Rule::Up},
      {P::Grenade_range, &GLU::ghouse_Grenade_range, Rule::Up},
      {P::Grenade_explosion_radius, &GLU::ghouse_Grenade_explosion_radius, Rule::Up},
      {P::Grenade_shield_damage, &GLU::ghouse_Grenade_shield_damage, Rule::Up},
      {P::Grenade_ON_solder_damage, &GLU::ghouse_Grenade_ON_solder_damage, Rule::Up},
      {P::Grenade_ON_midle_damage, &GLU::ghouse_Ggrenade_ON_middle_damage, Rule::Up},
      {P::Grenade_firerate, &GLU::ghouse_Grenade_firerate, Rule::Rate},
      {P::Grenade_armor_damage, &GLU::ghouse_Grenade_armor_damage, Rule::Up},
      {P::Grenade_speed, &GLU::ghouse_Grenade_speed, Rule::Down},
      {P::Is_rpg, &GLU::ghouse_Is_rpg, Rule::Set},
      {P::Rpg_damage, &GLU::ghouse_Rpg_damage, Rule::Up},
      {P::Is_air_attack, &GLU::ghouse_Is_air_attack, Rule::Set},
      {P::ON_solder_damage, &GLU::ghouse_ON_solder_damage, Rule::Up},
      {P::ON_light_damage, &GLU::ghouse_ON_light_damage, Rule::Up},
      {P::Ghouse_solder_plus, &GLU::ghouse_solder_plus, Rule::Inc},
      {P::Rpg_lifetime, &GLU::ghouse_Rpg_lifetime, Rule::Up},
      {P::Armor_THROUGH_shield_damage, &GLU::ghouse_Armor_THROUGH_shield_damage, Rule::Up},
      {P::Rpg_armor_damage, &GLU::ghouse_Rpg_armor_damage, Rule::Up},
      {P::Rpg_shield_damage, &GLU::ghouse_Rpg_shield_damage, Rule::Up},
      {P::Rpg_damage_ON_heavy, &GLU::ghouse_Rpg_damage_ON_heavy, Rule::Up},
      {P::Rpg_damage_ON_midle, &GLU::ghouse_Rpg_damage_ON_middle, Rule::Up},
      {P::Rpg_speed, &GLU::ghouse_Rpg_speed, Rule::Up},
      {P::Rpg_firerate, &GLU::ghouse_Rpg_firerate, Rule::Rate},
      {P::RAGE, &GLU::ghouse_RAGE, Rule::Set},
  };
  static const std::vector<Upgrade> kMinigun = {
      {P::Damage, &GLU::minigun_Damage, Rule::Up},
      {P::Radius, &GLU::minigun_Radius, Rule::Up},
      {P::Firerate, &GLU::minigun_Firerate, Rule::Rate},
      {P::Earn_plus, &GLU::minigun_Earn_plus, Rule::Up},
      {P::Build_time, &GLU::minigun_Build_time, Rule::Down},
      {P::Shield_damage, &GLU::minigun_Shield_damage, Rule::Up},
      {P::Armor_damage, &GLU::minigun_Armor_damage, Rule::Up},
      {P::Is_grenade, &GLU::minigun_Is_grenade, Rule::Set},
      {P::Grenade_damage, &GLU::minigun_Grenade_damage, Rule::Up},
      {P::Grenade_range, &GLU::minigun_Grenade_range, Rule::Up},
      {P::Grenade_explosion_radius, &GLU::minigun_Grenade_explosion_radius, Rule::Up},
      {P::Grenade_shield_damage, &GLU::minigun_Grenade_shield_damage, Rule::Up},
      {P::Grenade_ON_solder_damage, &GLU::minigun_Grenade_ON_solder_damage, Rule::Up},
      {P::Grenade_ON_midle_damage, &GLU::minigun_Ggrenade_ON_middle_damage, Rule::Up},
      {P::Grenade_firerate, &GLU::minigun_Grenade_firerate, Rule::Rate},
      {P::Grenade_armor_damage, &GLU::minigun_Grenade_armor_damage, Rule::Up},
      {P::Grenade_speed, &GLU::minigun_Grenade_speed, Rule::Down},
      {P::ON_light_damage, &GLU::minigun_ON_light_damage, Rule::Up},
      {P::ON_midle_damage, &GLU::minigun_ON_middle_damage, Rule::Up},
      {P::ON_trucks_damage, &GLU::minigun_ON_truck_damage, Rule::Up},
      {P::RAGE, &GLU::minigun_RAGE, Rule::Set},
      {P::Minigun_cooling_time, &GLU::minigun_Cooling_time, Rule::Down},
      {P::Minigun_warming_time, &GLU::minigun_Warming_time, Rule::Up},
  };
  // Damage goes Down here, so an amount of 10 multiplies it by 0.9. Neighbors_earn drives two
  // constants: an amount of 20 multiplies the first by 1.2 and makes the second exactly 20.
  static const std::vector<Upgrade> kHolo = {
      {P::Damage, &GLU::holo_Damage, Rule::Down},
      {P::Radius, &GLU::holo_Radius, Rule::Up},
      {P::Build_time, &GLU::holo_Build_time, Rule::Down},
      {P::Neighbors_damage, &GLU::holo_Neighbors_damage, Rule::Up},
      {P::OnRoad_fly_damage, &GLU::holo_Is_ON_Road_air, Rule::Set},
      {P::Other_fly_damage, &GLU::holo_Is_ON_Other_air, Rule::Set},
      {P::KRIT_koef, &GLU::holo_KRIT_panic_koef, Rule::FirstElseUp, 0.1f},
      {P::KRIT_multiple, &GLU::holo_KRIT_panic_time, Rule::Up},
      {P::Neighbors_earn, &GLU::holo_Neighbors_earn_plus, Rule::Up},
      {P::Neighbors_earn, &GLU::holo_Unity_2_plus_money, Rule::BecomesAmount},
      {P::Dollar, &GLU::holo_Is_dollar, Rule::Set},
      {P::Money_plus, &GLU::holo_Dollar_money_plus, Rule::Add},
      {P::Tesla, &GLU::holo_Is_tesla, Rule::Set},
      {P::Tesla_damage, &GLU::holo_Tesla_damage, Rule::Up},
      {P::Firerate, &GLU::holo_Tesla_firerate, Rule::Rate},
      {P::Tesla_earn, &GLU::holo_Tesla_earn, Rule::Up},
      {P::RAGE, &GLU::holo_RAGE, Rule::Set},
  };
  // The two Grenade parameters are reused for the tank's own shot. Grenade_speed raises its
  // constant here, while in the ghouse and minigun tables the same parameter lowers one.
  static const std::vector<Upgrade> kTank = {
      {P::Damage, &GLU::tank_Damage, Rule::Up},
      {P::Radius, &GLU::tank_Radius, Rule::Up},
      {P::Firerate, &GLU::tank_Firerate, Rule::Rate},
      {P::Earn_plus, &GLU::tank_Earn_plus, Rule::Up},
      {P::Build_time, &GLU::tank_Build_time, Rule::Down},
      {P::Shield_damage, &GLU::tank_Shield_damage, Rule::Up},
      {P::Armor_damage, &GLU::tank_Armor_damage, Rule::Up},
      {P::KRIT_koef, &GLU::tank_KRIT_koef, Rule::FirstElseUp, 5.0f},
      {P::KRIT_multiple, &GLU::tank_KRIT_multiple, Rule::Up},
      {P::ON_midle_damage, &GLU::tank_ON_middle_damage, Rule::Up},
      {P::ON_trucks_damage, &GLU::tank_ON_truck_damage, Rule::Up},
      {P::ON_heavy_damage, &GLU::tank_ON_heavy_damage, Rule::Up},
      {P::Turn_speed, &GLU::tank_Turn_speed, Rule::Down},
      {P::Unity_2_plus_damage, &GLU::tank_Unity_2_plus_damage, Rule::Up},
      {P::Grenade_explosion_radius, &GLU::tank_Shoot_radius, Rule::Up},
      {P::Grenade_speed, &GLU::tank_Shoot_speed, Rule::Up},
      {P::Dead_zone, &GLU::tank_Dead_zone, Rule::Down},
      {P::PRIORITET, &GLU::tank_Prioritet, Rule::Set},
      {P::RAGE, &GLU::tank_RAGE, Rule::Set},
  };
  // The air defence's Shield_damage raises its armour factor: its shield factor has no upgrade.
  static const std::vector<Upgrade> kPvo = {
      {P::Damage, &GLU::pvo_Damage, Rule::Up},
      {P::Radius, &GLU::pvo_Radius, Rule::Up},
      {P::Firerate, &GLU::pvo_Firerate, Rule::Rate},
      {P::Earn_plus, &GLU::pvo_Earn_plus, Rule::Up},
      {P::Build_time, &GLU::pvo_Build_time, Rule::Down},
      {P::Shield_damage, &GLU::pvo_Armor_damage, Rule::Up},
      {P::Armor_damage, &GLU::pvo_Armor_damage, Rule::Up},
      {P::Ghouse_solder_plus, &GLU::pvo_Rocket_plus, Rule::Add},
      {P::Rpg_speed, &GLU::pvo_Rocket_speed, Rule::Up},
      {P::Rpg_lifetime, &GLU::pvo_Rocket_lifetime, Rule::Add},
      {P::KRIT_koef, &GLU::pvo_KRIT_koef, Rule::FirstElseUp, 6.0f},
      {P::KRIT_multiple, &GLU::pvo_KRIT_multiple, Rule::Up},
      {P::Stealth_damage, &GLU::pvo_ON_stealth_damage, Rule::Up},
      {P::Other_fly_damage, &GLU::pvo_ON_other_air_damage, Rule::Up},
      {P::RAGE, &GLU::pvo_RAGE, Rule::Set},
      {P::PRIORITET, &GLU::pvo_Prioritet, Rule::Set},
  };
  // Firerate lengthens the burn time here and so uses Up: an amount of 20 multiplies by 1.2, where
  // Rate in the other tables would multiply by 0.9.
  static const std::vector<Upgrade> kAzs = {
      {P::Damage, &GLU::azs_Damage, Rule::Up},
      {P::Radius, &GLU::azs_Radius, Rule::Up},
      {P::Earn_plus, &GLU::azs_Earn_plus, Rule::Up},
      {P::Build_time, &GLU::azs_Build_time, Rule::Down},
      {P::Firerate, &GLU::azs_Burn_time, Rule::Up},
      {P::Neighbors_damage, &GLU::azs_To_neghbors_damage, Rule::Up},
      {P::Money_plus, &GLU::azs_Plus_money, Rule::Add},
      {P::Unity_2_plus_money, &GLU::azs_Unity_2_plus_money, Rule::Add},
      {P::Unity_2_plus_damage, &GLU::azs_Unity_2_plus_damage, Rule::Up},
      {P::Mines, &GLU::azs_Is_mines, Rule::Set},
      {P::Mines_damage, &GLU::azs_mines_damage, Rule::Up},
      {P::Many_enemy_damage, &GLU::azs_Many_enemies, Rule::Add},
      {P::RAGE, &GLU::azs_RAGE, Rule::Set},
  };
  // Base_armor and Base_recovery each have two rows, so one purchase both changes the factor and
  // sets a flag or counts a level. Is_air_attack is counted here, not just switched on as in the
  // ghouse table.
  static const std::vector<Upgrade> kBaza = {
      {P::Base_start_money, &GLU::baza_Start_money, Rule::BecomesFactor},
      {P::Base_armor, &GLU::baza_Armor, Rule::Up},
      {P::Base_armor, &GLU::baza_Is_post, Rule::Set},
      {P::Base_recovery, &GLU::baza_Recovery, Rule::FirstThenUp, 0.0015f},
      {P::Base_recovery, &GLU::baza_Recovery_level, Rule::Inc},
      {P::Base_Is_PVO, &GLU::baza_Is_PVO, Rule::Set},
      {P::Base_Is_tower, &GLU::baza_Tower_level, Rule::Inc},
      {P::Base_PVO_damage, &GLU::baza_PVO_damage, Rule::Up},
      {P::Base_tower_damage, &GLU::baza_Tower_damage, Rule::Up},
      {P::Mines, &GLU::baza_Is_mines, Rule::Set},
      {P::Mines_damage, &GLU::baza_Mines_damage, Rule::Up},
      {P::Is_air_attack, &GLU::baza_Num_air_attack, Rule::Inc},
      {P::Damage, &GLU::baza_Air_attack_damage, Rule::Up},
      {P::Money_plus, &GLU::baza_Money_plus, Rule::Add},
      {P::Base_fence, &GLU::baza_Fence_level, Rule::Max},
      {P::Base_gate, &GLU::baza_Gate_level, Rule::Max},
      {P::Base_barricade, &GLU::baza_Barricade_level, Rule::Max},
  };
  // The oil pump's second purchase merges pumps: its test comes before the first purchase's flag.
  static const std::vector<Upgrade> kOther = {
      {P::Mines_plus, &GLU::other_Mines_level, Rule::Inc},
      {P::Mines_damage, &GLU::other_Mines_damage, Rule::Up},
      {P::Mines_damage_radius, &GLU::other_Mines_damage_radius, Rule::Up},
      {P::Mines_time_to_ready, &GLU::other_Mines_time_to_ready, Rule::Down},
      {P::Mines_KRIT_koef, &GLU::other_Mines_KRIT_koef, Rule::FirstElseUp, 2.0f},
      {P::Buldozer, &GLU::other_Is_Buldozer, Rule::SetWhenAmountIs, 1.0f},
      {P::Buldozer, &GLU::other_Buldozer_cost, Rule::SubUnlessAmountIs, 1.0f},
      {P::Radar, &GLU::other_Is_Radar, Rule::Set},
      {P::Radar, &GLU::other_Radar_diagonale, Rule::SetWhenAmountIs, 8.0f},
      {P::Radar_build_time, &GLU::other_Radar_build_time, Rule::Down},
      {P::Radar_neighbors_radius, &GLU::other_Radar_neighbors_radius, Rule::Up},
      {P::Neighbors_damage, &GLU::other_Radar_Neighbors_damage, Rule::Up},
      {P::Radar_cost, &GLU::other_Radar_cost, Rule::Sub},
      {P::Oilpump, &GLU::other_Oil_unity, Rule::SetWhenOilpumpOwned},
      {P::Oilpump, &GLU::other_Is_Oilpump, Rule::Set},
      {P::Oilpump_SMALL_build_time, &GLU::other_Oilpump_SMALL_build_time, Rule::Down},
      {P::Oilpump_SMALL_earn, &GLU::other_Oilpump_SMALL_earn, Rule::Add},
      {P::Oilpump_BIG_build_time, &GLU::other_Oilpump_BIG_build_time, Rule::Down},
      {P::Oilpump_BIG_earn, &GLU::other_Oilpump_BIG_earn, Rule::Add},
      {P::Oilpump_cost, &GLU::other_Oilpump_cost, Rule::Add},
      {P::Katana, &GLU::other_Is_Katana, Rule::Set},
      {P::Katana, &GLU::other_Katana_Available_num, Rule::Inc},
      {P::Katana_rocket_plus, &GLU::other_Katana_rocket_num, Rule::Inc},
      {P::Katana_build_time, &GLU::other_Katana_build_time, Rule::Down},
      {P::Katana_rocket_damage, &GLU::other_Katana_rocket_damage, Rule::Up},
      {P::Katana_rocket_radius, &GLU::other_Katana_rocket_radius, Rule::Up},
      {P::Katana_charge, &GLU::other_Katana_charge, Rule::Down},
      {P::Topol, &GLU::other_Is_Topol, Rule::Set},
      {P::Topol_build_time, &GLU::other_Topol_build_time, Rule::Down},
      {P::Sector_neighbors_plus_damage, &GLU::other_Sector_neighbors_plus_damage, Rule::Add},
  };
  // Static because the function returns a reference: a local vector would be gone by the time the
  // caller loops over it.
  static const std::vector<Upgrade> kNone;
  // The position in this array is the category number, so the order must match the numbering used
  // for `updates` and INI. A category added to kCategoryCount without a table here would leave a
  // null pointer at the end.
  static const std::vector<Upgrade>* const kByCategory[GLU::kCategoryCount] = {
      &kGhouse, &kMinigun, &kHolo, &kTank, &kPvo, &kAzs, &kBaza, &kOther};
  // The range is tested before indexing. A category outside it gets the empty table, so
  // ApplyUpgrade finds no row and changes nothing.
  if (category < 0 || category >= GLU::kCategoryCount) return kNone;
  return *kByCategory[category];
}

// The factors are computed in float from the amount, in the order the table's designers used.
float UpFactor(int a) { return static_cast<float>(a) / 100.0f + 1.0f; }
// An amount of 25 gives 0.75 and 100 gives 0; anything above 100 turns the factor negative, and
// nothing here clamps it.
float DownFactor(int a) { return static_cast<float>(a) / -100.0f + 1.0f; }
// Half the effect of DownFactor: an amount of 20 gives 0.9, and 100 gives 0.5.
float RateFactor(int a) { return static_cast<float>(a) / -100.0f * 0.5f + 1.0f; }

// Up, Down and Rate multiply the current value, so purchases compound: two Up upgrades of 10 turn
// 100 into 110 and then 121, not 120.
void ApplyToFloat(float& field, const Upgrade& upgrade, int a) {
  switch (upgrade.rule) {
    case Rule::Up: field = UpFactor(a) * field; break;
    case Rule::Down: field = DownFactor(a) * field; break;
    case Rule::Rate: field = RateFactor(a) * field; break;
    case Rule::Inc: field += 1.0f; break;
    case Rule::Add: field += static_cast<float>(a); break;
    case Rule::BecomesAmount: field = static_cast<float>(a); break;
    // Replaces the old value instead of scaling it: an amount of 30 leaves 1.3 whatever was there,
    // so the last purchase applied wins.
    case Rule::BecomesFactor: field = UpFactor(a); break;
    // "First" is judged by the constant still being 0, not by a counter, so its start value has to
    // be 0 for `value` to be used. With 5 as `value`, the first purchase gives 5 and ignores its
    // amount; a second one of 20 gives 6.
    case Rule::FirstElseUp: field = field == 0.0f ? upgrade.value : UpFactor(a) * field; break;
    // Unlike FirstElseUp, the first purchase also uses its amount. From 0 with `value` 0.0015, an
    // amount of 100 gives 0.003; a second purchase of 100 doubles that to 0.006.
    case Rule::FirstThenUp:
      if (field == 0.0f) field = upgrade.value;
      field = UpFactor(a) * field;
      break;
    // Reached when a table row pairs a float with a rule not listed above; the constant is left
    // alone.
    default: engine::log::Error("GLU: a float constant has a flag rule"); break;
  }
}

void ApplyToInt(int& field, const Upgrade& upgrade, int a) {
  switch (upgrade.rule) {
    case Rule::Inc: ++field; break;
    case Rule::Add: field += a; break;
    case Rule::Sub: field -= a; break;
    // The level never drops: amounts 1, 3 and 2 applied in that order leave 3, so a lower level
    // replayed later does no harm.
    case Rule::Max:
      if (a >= field) field = a;
      break;
    // Works as the partner of SetWhenAmountIs on the same parameter. For Buldozer an amount of 1
    // sets the flag and leaves the cost, while an amount of 50 takes 50 off the cost and leaves
    // the flag.
    case Rule::SubUnlessAmountIs:
      if (static_cast<float>(a) != upgrade.value) field -= a;
      break;
    default: engine::log::Error("GLU: a whole-number constant has a factor rule"); break;
  }
}

// Flags are only ever switched on here; no rule clears one.
void ApplyToFlag(bool& field, const Upgrade& upgrade, int a) {
  switch (upgrade.rule) {
    case Rule::Set: field = true; break;
    // Separates purchases that share a parameter: a Radar amount of 8 also sets the diagonal flag,
    // while other amounts set only the plain radar flag through the row before it.
    case Rule::SetWhenAmountIs:
      if (static_cast<float>(a) == upgrade.value) field = true;
      break;
    // Reads the flag as it stands before this purchase's own Set row has run. The first purchase
    // finds it false and then sets it; the second finds it true. With the two rows swapped, the
    // first purchase would set both flags.
    case Rule::SetWhenOilpumpOwned:
      if (GLU::other_Is_Oilpump) field = true;
      break;
    default: engine::log::Error("GLU: a flag constant has a number rule"); break;
  }
}

}  // namespace

// The order is fixed: ParseAll looks entries up in INI, so the texts must be parsed first, and the
// weapons' start parameters are set only once the constants have their upgraded values.
void GLU::StartGLU(const std::array<std::string, kCategoryCount>& texts) {
  _gluINI = texts;
  LoadGLUINI();
  ParseAll();
  Weapon::SetStartWeaponsParams();
}

void GLU::LoadGLUINI() {
  // Lets the texts be loaded again without the new lists landing behind the old ones, where no
  // category number would reach them.
  INI.clear();
  for (const auto& text : _gluINI) {
    std::vector<INIObject> entries;
    // Entries are separated by '|' and the numbers inside an entry by ','.
    for (const auto& piece : Logic::Split(text, '|')) {
      const auto numbers = Logic::Split(piece, ',');
      // Gives 0 for a number the entry does not have, so a short entry such as "7,3,10" still
      // fills all five fields, the last two with 0. The bounds test comes before the read.
      const auto number = [&](size_t i) {
        return i < numbers.size() ? Logic::TryParseInt(numbers[i], 0) : 0;
      };
      entries.push_back({number(0), number(1), number(2), number(3), number(4)});
    }
    // One list is added per text, in order, which keeps the index in INI equal to the category
    // number.
    INI.push_back(std::move(entries));
  }
  engine::log::Debug("loadINI complete");
}

// Searches by id, not by position, so the entries may stand in any order. A category that is out
// of range or has no entries gives a blank entry; the test also covers a call made before the
// texts are loaded.
GLU::INIObject GLU::GetINI(int category, int id) {
  if (category < 0 || category >= static_cast<int>(INI.size()) || INI[category].empty()) return {};
  for (const auto& entry : INI[category])
    if (entry.id == id) return entry;
  // An id that is not in the list gets the category's last entry, not a blank one.
  return INI[category].back();
}

// Grows `updates` to one list per category before indexing, so the caller can write to the
// returned list at once. It is a reference into `updates`: resizing that container later can leave
// it dangling.
std::vector<int>& GLU::GetTowerArrayByName(GLUType type) {
  if (updates.size() < kCategoryCount) updates.resize(kCategoryCount);
  return updates[type];
}

// Applies one effect of an upgrade. A parameter without a row in the category's table changes
// nothing and logs nothing.
void GLU::ApplyUpgrade(int category, int param, int amount) {
  // 0 marks an unused slot, as in an entry with only one effect.
  if (param == 0) return;
  for (const auto& upgrade : CategoryUpgrades(category)) {
    if (static_cast<int>(upgrade.param) != param) continue;
    // The lambda is compiled once for each pointer type in the variant. `if constexpr` drops the
    // branches that do not fit; with a plain `if`, passing an int to ApplyToFloat would not
    // compile.
    std::visit(
        [&](auto* field) {
          using Field = std::remove_pointer_t<decltype(field)>;
          if constexpr (std::is_same_v<Field, float>)
            ApplyToFloat(*field, upgrade, amount);
          else if constexpr (std::is_same_v<Field, int>)
            ApplyToInt(*field, upgrade, amount);
          else
            ApplyToFlag(*field, upgrade, amount);
        },
        upgrade.field);
  }
}

// Rebuilds the constants from the purchase flags. SetStartParams comes first because most rules
// work on the current value: a replay on top of already upgraded constants would apply the
// purchases twice.
void GLU::ParseAll() {
  SetStartParams();
  for (size_t category = 0; category < updates.size(); ++category) {
    const auto& flags = updates[category];
    for (size_t i = 0; i < flags.size(); ++i) {
      // Only the exact value 1 counts as bought.
      if (flags[i] != 1) continue;
      // Ids start at 1 and flags at index 0, so flags {1, 0, 1} replay entries 1 and 3. The replay
      // follows the ids, not the order in which the player bought them.
      const INIObject entry = GetINI(static_cast<int>(category), static_cast<int>(i) + 1);
      ApplyUpgrade(static_cast<int>(category), entry.param, entry.paramAmount);
      // An entry carries up to two effects, and the second builds on whatever the first has
      // changed.
      ApplyUpgrade(static_cast<int>(category), entry.extParam, entry.extParamAmount);
    }
  }
  engine::log::Debug("EndOfParsing {}", other_Sector_neighbors_plus_damage);
}
