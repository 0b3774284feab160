/*
 * Holds two tables that map a sound type to its clip, volume and pitch, one for plain plays and
 * one for plays at a position. Clip and Random build the rows, Find searches a table, and PlainRow
 * and PositionRow are the way in. A type may stand in both tables with different values, as
 * HeroPlant does, or in one only, and then the other lookup gives nullopt. Absent values are left
 * to the caller, which keeps its own starting volume or pitch.
 */
#include "core/afx_rows.h"

#include <array>
#include <vector>

namespace afx_rows {
namespace {

using T = SoundType;
using V = Variant;

struct Entry {
  SoundType type;
  Row row;
};

// Builds a row with a named clip. A lone `lo` is copied to `hi`, which makes the pitch fixed:
// BuildAzs passes 1.5 and gets 1.5 to 1.5. With neither given, both stay absent. The row keeps
// only a view of the name, so pass string literals or other text that outlives the table.
Row Clip(std::string_view clip, std::optional<float> volume = {}, std::optional<float> lo = {},
         std::optional<float> hi = {}) {
  return Row{clip, V::None, volume, lo, hi ? hi : lo};
}
// Builds a row whose clip is drawn from a variant list at each play. The clip name stays empty, as
// it is not read when a variant is set. Both pitch bounds are required here.
Row Random(Variant variant, std::optional<float> volume, float lo, float hi) {
  return Row{{}, variant, volume, lo, hi};
}

// An empty optional for rows that set a pitch but no volume; it fills the volume's place in the
// argument list.
constexpr std::optional<float> kKeep;

// Built on the first call and kept from then on. Click, Tab and Error have no row, since AFX::Play
// hands them to the low-latency pool before any lookup.
const std::vector<Entry>& Plain() {
  static const std::vector<Entry> rows = {
      {T::BattleLost, Clip("BattleLost", 1)},
      {T::HeroPlant, Clip("heroPlant", 0.9f, 0.9f, 1.1f)},
      {T::Win, Clip("win", 1)},
      {T::Lose, Clip("lose", 1)},
      {T::MoneyPay, Clip("moneyPay", 1)},
      {T::ResGet, Clip("resGet", 1)},
      {T::PickUp, Clip("pickUp", 1)},
      {T::PickUpAnything, Clip("pickUpAnything", 1)},
      {T::HeroLevelUp, Clip("heroLevelUp", 1)},
      {T::Update, Clip("update", 0.9f)},
      {T::MinesStand, Clip("minesStand", 0.7f)},
      {T::CrystalGet, Clip("crystallGet", 1)},
      {T::boosterRage, Clip("boosterRage", 0.9f)},
      {T::boosterMoney, Clip("boosterMoney", 0.9f)},
      {T::boosterIonStrike, Clip("boosterIonStrike", 0.9f)},
      {T::cardPlant, Clip("cardPlant", 0.9f)},
      {T::welding, Clip("welding", 0.9f, 0.9f, 1.1f)},
      {T::WeaponTeleport, Clip("weaponTeleport", 0.9f, 0.9f, 1.1f)},
      {T::CapsuleLock1, Clip("capsuleLock1", 0.5f, 0.5f, 0.8f)},
      {T::CapsuleLock2, Clip("capsuleLock2", 0.5f, 0.5f, 0.8f)},
      {T::Capsule3CutAir, Clip("capsule3CutAir", 0.5f, 0.8f, 1.0f)},
      {T::Capsule3Glass, Clip("capsule3Glass", 0.5f, 0.9f, 1.0f)},
  };
  return rows;
}

// Clip names are looked up exactly as spelled, so they must match the assets and not the enum
// names: agerichoneShoot plays "agerichonShoot", and BuildOil2 plays the "BuildOil" clip at a
// fixed pitch of 1.2.
const std::vector<Entry>& Positioned() {
  static const std::vector<Entry> rows = {
      {T::AirStrike, Clip("AirStrike", 0.9f, 0.9f, 1.1f)},
      {T::GhouseShoot, Random(V::GhouseShoots, 0.4f, 0.9f, 1.1f)},
      {T::Explosion, Random(V::Explosions, kKeep, 0.9f, 1.1f)},
      {T::TankShoot, Random(V::TankShoots, kKeep, 0.95f, 1.05f)},
      {T::BulletHit, Random(V::BulletsHits, 0.6f, 0.96f, 1.04f)},
      {T::SoldierDie, Random(V::SoldierDies, 0.3f, 0.99f, 1.01f)},
      {T::RocketLaunch, Random(V::RocketLaunches, 0.9f, 0.95f, 1.05f)},
      {T::AzsShoot, Clip("azsShoot", kKeep, 0.9f, 1.1f)},
      {T::BuildGhouse, Clip("BuildGhouse", kKeep, 0.8f)},
      {T::BuildMinigun, Clip("BuildMinigun")},
      {T::BuildHolo, Clip("BuildHolo")},
      {T::BuildTank, Clip("BuildTank")},
      {T::BuildPvo, Clip("BuildPvo")},
      {T::BuildBuldozer, Clip("BuildBuldozer")},
      {T::BuildRadar, Clip("BuildRadar")},
      {T::BuildOil, Clip("BuildOil")},
      {T::BuildKatana, Clip("BuildKatana")},
      {T::BuildTesla, Clip("BuildTesla")},
      {T::BuildAzs, Clip("BuildAzs", kKeep, 1.5f)},
      {T::BuildOil2, Clip("BuildOil", kKeep, 1.2f)},
      {T::BuildTopol, Clip("BuildTopol", 0.9f, 0.9f, 1.1f)},
      {T::HeroPlant, Clip("heroPlant", 0.9f)},
      {T::Update, Clip("update", 0.9f)},
      {T::MinesStand, Clip("minesStand", 0.7f)},
      {T::BuildTower, Clip("buildTower", 0.7f)},
      {T::topolMissileStart, Clip("topolMissileStart", 0.9f, 0.9f, 1.1f)},
      {T::topolExplosion, Clip("topolExplosion", 0.9f, 0.9f, 1.1f)},
      {T::katanaMissileStart, Clip("katanaMissileStart", 0.9f, 0.9f, 1.1f)},
      {T::katanaExplosion, Clip("katanaExplosion", 0.9f, 0.9f, 1.1f)},
      {T::azsSniperShoot, Clip("azsSniperShoot", 0.2f, 0.9f, 1.1f)},
      {T::lightingDamage, Clip("lightingDamage", 0.2f, 0.9f, 1.1f)},
      {T::agerichonBuild, Clip("agerichonBuild", 0.5f, 0.95f, 1.05f)},
      {T::agerichoneShoot, Clip("agerichonShoot", 0.5f, 0.9f, 1.1f)},
      {T::doomsdayStart, Clip("doomsdayStart", 0.5f, 1.0f)},
      {T::doomsdayShoot, Clip("doomsdayShoot", 0.5f, 0.9f, 1.1f)},
  };
  return rows;
}

// A linear search, short enough for tables of a few dozen rows. The first match wins, so a second
// row for the same type would never be used. The row is returned as a copy.
std::optional<Row> Find(const std::vector<Entry>& rows, SoundType type) {
  for (const Entry& entry : rows)
    if (entry.type == type) return entry.row;
  return std::nullopt;
}

}  // namespace

std::optional<Row> PlainRow(SoundType type) { return Find(Plain(), type); }
std::optional<Row> PositionRow(SoundType type) { return Find(Positioned(), type); }

}  // namespace afx_rows
