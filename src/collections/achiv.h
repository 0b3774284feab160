#pragma once

#include <array>
#include <cstddef>

// The in-game achievement aliases, in table order.
enum class AA {
  Killer = 0,
  AirStrikeKiller,
  MinesKiller,
  KatanaKiller,
  NuclearKiller,
  GHouseKiller,
  MinigunKiller,
  TeslaKiller,
  TankKiller,
  PVOKiller,
  AZSKiller,
  Chapters,
  OnlyGhouse,
  OnlyMinigun,
  OnlyHologram,
  OnlyTank,
  OnlyPVO,
  OnlyAZS,
  Magnate,
  AllMonet,
  Get5AirStrikes,
  IAmLegend,
  InMintCondition,
  ItsJustAScratch,
  HeroLevels1,
  HeroLevels2,
  HeroLevels3,
  HeroLevels4,
  HeroLevels5,
  HeroLevels6,
  BuildGhouse,
  BuildMinigun,
  BuildHolo,
  BuildTank,
  BuildPVO,
  BuildAZS,
  BuildBuldozer,
  BuildRadar,
  BuildOil,
  BuildKatana,
  RemoveBuild,
  CombineOils,
  CombineKatanas,
  CombineTanks,
  CombineAZS,
  CombineDollars,
  Enter4Sides,
  Updates,
};

// In-game achievements ("achiv"): fight code counts into per-fight counters, which are folded into
// the achievements' progress when a fight ends.
class Achiv {
 public:
  static constexpr int kCount = static_cast<int>(AA::Updates) + 1;

  // The counters of the running fight, index = alias.
  static inline std::array<int, kCount> collected{};

  // Adds to the fight's counter of an achievement; survival fights count nothing.
  static void Collect(AA alias, int count);
  static void CollectByID(int index, int count);
  // Zeroes the fight's counter of an achievement.
  static void CollectCancel(AA alias);
  static int Collected(AA alias) { return collected[static_cast<std::size_t>(alias)]; }
};
