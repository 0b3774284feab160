#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The in-game achievement aliases. The table keeps this order except for the tower killers at
// indexes 5 to 10 (see Achiv::kTableOrder).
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

// One in-game achievement: its grades (target and reward each) and the player's progress on it.
struct AchiveType {
  AA alias = AA::Killer;
  std::string naim;  // translated name
  std::string info;  // translated description
  std::vector<int64_t> aTargets;
  std::vector<int> aGold;
  std::vector<int> aCrystall;  // odd established spelling
  int64_t currProgress = 0;
  // The grade being worked on, from 1; past the last grade once every grade has been taken.
  int currLevel = 1;
  bool IsWinOnly = false;  // only a won fight's fold adds to it

  int GradeCount() const { return static_cast<int>(aTargets.size()); }
  bool IsComplete() const { return currLevel > GradeCount(); }
  // The target of the grade being worked on; meaningless once complete.
  int64_t CurrentTarget() const;
  // The current grade's target is reached and its reward waits to be taken.
  bool IsClaimable() const { return !IsComplete() && currProgress >= CurrentTarget(); }
  int CurrentGold() const;
  int CurrentCrystals() const;
};

// In-game achievements ("achiv"): fight code and a few map actions count into per-fight counters,
// which a fold adds into the achievements' progress at a fight's end and after those map actions.
// Counting in a survival fight adds nothing.
class Achiv {
 public:
  static constexpr int kCount = static_cast<int>(AA::Updates) + 1;

  // The levels whose single-tower wins are achievements.
  static constexpr int LEVEL_NUM_FOR_GHOUSE = 25;
  static constexpr int LEVEL_NUM_FOR_MINIGUN = 50;
  static constexpr int LEVEL_NUM_FOR_TESLA = 5;
  static constexpr int LEVEL_NUM_FOR_TANK = 150;
  static constexpr int LEVEL_NUM_FOR_PVO = 222;
  static constexpr int LEVEL_NUM_FOR_AZS = 300;

  // Empty until SetAchivs; table order, which is also the stored order.
  static inline std::vector<AchiveType> achivs;
  // The counters waiting for the next fold, index = table index.
  static inline std::array<int, kCount> collectedAchivs{};

  // Builds the table with no progress and zeroed counters; nothing when it exists.
  static void SetAchivs();
  // Reads the names and descriptions again in the current language (building the table if needed).
  static void ReLang();
  static int TableIndex(AA alias);
  static AchiveType* FindAchivByAlias(AA alias);
  // The alias's member name ("Killer"), as terms and analytics use it.
  static std::string_view AliasName(AA alias);

  // Adds to the counter of an achievement; nothing in a survival fight or before the table exists.
  static void Collect(AA alias, int count);
  static void CollectByID(int index, int count);
  // Zeroes the counter of an achievement (a single-tower win spoilt); nothing in a survival fight.
  static void CollectCancel(AA alias);
  static int Collected(AA alias) { return collectedAchivs[static_cast<std::size_t>(TableIndex(alias))]; }
  // Adds the counters into the progress (the win-only ones only when `isWin`) and zeroes them;
  // nothing in a survival fight.
  static void AddAllCollectToAchivs(bool isWin);
  // Sets the progress outright (a hero's level); counts in every mode.
  static void SetAchiveValue(AA alias, int value);

  // The counts of research, heroes, cards and chapters made on the global map: they count and fold
  // whatever mode the last fight was in, since no fight is running.
  static void CollectOnMap(AA alias, int count);
  static void AddAllCollectOnMap(bool isWin);

  // A fight left unfinished (restart aside): the win-only counters it gathered are dropped, so no
  // later fold pays them.
  static void DropWinOnlyCounters();

  // What a fight tells the achievements. The start counts the single-tower achievement of its level.
  static void CountFightStart(int level);
  struct WonFight {
    int airStrikes = 0;
    int waveCount = 0;
    int basePercent = 0;
    int coinsEarned = 0;
    // Waves lived through, in a survival fight; its counts go to the platform achievements only.
    int survivedWaves = 0;
  };
  // A won fight: its own achievements, the fold with the win-only counters, the platform copy and
  // the store.
  static void CountWonFight(const WonFight& fight);
  // A map action counted (a research purchase, a hero opened): folded in as a win and stored.
  static void FoldMapAction();
  // A hero (1 to 6) bought a level: its achievement follows the level.
  static void CountHeroLevel(int heroNum, int level);
  // A level-5 card was taken from a capsule.
  static void CountLegendCard();
  // The map found a newly opened chapter.
  static void CountNewChapter();
  // A lost fight: the fold without the win-only counters, the platform copy and the store.
  static void CountLostFight();

  // The stored form: the levels and the progress, each in table order joined by ",".
  static std::string LevelsText();
  static std::string ProgressText();
  // Builds the table and takes the stored levels and progress; a bad or missing item keeps 1 / 0,
  // a level is kept within 1 .. grades + 1 and progress is not negative.
  static void Load(std::string_view levels, std::string_view progress);
  // Stores both lists and the platform counters.
  static void SaveAchivs();

  // Some achievement's current grade waits to be taken (the menu badge).
  static bool AnyClaimable();

 private:
  static bool CountsNow();
};
