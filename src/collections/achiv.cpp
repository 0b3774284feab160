/*
 * Keeps the in-game achievements: builds their table, gathers counts and stores the player's
 * progress. Counts go into collectedAchivs first and reach currProgress through a fold, which then
 * zeroes the counters; SetAchiveValue and Load write progress directly. The records, the counters
 * and the stored lists share one index, the row in Table(), which TableIndex finds for an alias.
 * The table has to be built first, since counting and folding do nothing while it is empty.
 * Survival mode blocks the fight's counting and folding but not the map variants.
 */
#include "collections/achiv.h"

#include <algorithm>

#include "collections/achiv_gpgs.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/saved_list.h"
#include "platform/base/log.h"
#include "platform/text/localization.h"

namespace {

// One grade: its target and what it pays, in exactly one currency.
struct Grade {
  int64_t target;
  int gold;
  int crystals;
};
constexpr Grade G(int64_t target, int gold) { return {target, gold, 0}; }
constexpr Grade C(int64_t target, int crystals) { return {target, 0, crystals}; }

struct Row {
  AA alias;
  std::vector<Grade> grades;
  bool winOnly;
};

const std::vector<Grade> kHeroGrades = {C(10, 100), C(20, 150), C(30, 200), C(40, 250), C(50, 300)};
const std::vector<Grade> kHeavyBuildGrades = {G(25, 100), C(100, 100), C(200, 150), C(400, 200), C(800, 300)};
const std::vector<Grade> kHelperBuildGrades = {C(5, 10), C(10, 20), C(20, 50), C(40, 80), C(80, 100)};

// A row moved or inserted in the middle would hand saved progress to another achievement.
std::vector<Row> Table() {
  // The order of this table is the stored order; the rewards stand as designed even where they
  // do not rise from grade to grade.
  return {
      {AA::Killer, {G(100, 50), G(500, 80), G(5000, 200), C(10000, 250), C(100000, 500)}, false},
      {AA::AirStrikeKiller, {C(50, 50), C(150, 100), C(400, 200), C(1000, 500), C(3000, 700)}, false},
      {AA::MinesKiller, {G(50, 100), G(100, 300), G(250, 100), C(500, 200), C(1500, 500)}, false},
      {AA::KatanaKiller, {C(30, 50), C(100, 100), C(300, 200), C(800, 500), C(2000, 1000)}, false},
      {AA::NuclearKiller, {G(30, 100), G(100, 200), G(300, 300), C(800, 100), C(2000, 200)}, false},
      {AA::MinigunKiller, {G(100, 70), G(300, 100), G(800, 250), C(3000, 100), C(10000, 200)}, false},
      {AA::TeslaKiller, {G(100, 90), G(300, 190), C(800, 30), C(3000, 80), C(10000, 100)}, false},
      {AA::GHouseKiller, {G(100, 50), G(300, 100), C(800, 100), C(3000, 200), C(10000, 300)}, false},
      {AA::PVOKiller, {G(100, 100), G(300, 200), G(800, 300), G(3000, 400), G(10000, 600)}, false},
      {AA::AZSKiller, {G(100, 120), G(300, 220), G(800, 400), G(3000, 600), G(10000, 800)}, false},
      {AA::TankKiller, {G(100, 100), G(300, 200), C(800, 100), C(3000, 200), C(10000, 300)}, false},
      {AA::Chapters, {G(1, 300), C(2, 300), C(3, 400), C(4, 500), C(5, 1000)}, false},
      {AA::OnlyGhouse, {C(1, 200)}, true},
      {AA::OnlyMinigun, {C(1, 550)}, true},
      {AA::OnlyHologram, {C(1, 500)}, true},
      {AA::OnlyTank, {C(1, 555)}, true},
      {AA::OnlyPVO, {C(1, 1500)}, true},
      {AA::OnlyAZS, {C(1, 2000)}, true},
      {AA::Magnate, {G(1000, 30), G(10000, 60), G(100000, 100), G(1000000, 400), G(10000000, 800)}, false},
      {AA::AllMonet,
       {C(20000, 100), C(100000, 200), C(1000000, 500), C(10000000, 1000), C(100000000, 2000)},
       false},
      {AA::Get5AirStrikes, {C(1, 250)}, true},
      {AA::IAmLegend, {C(1, 400)}, false},
      {AA::InMintCondition, {C(1, 250)}, true},
      {AA::ItsJustAScratch, {C(1, 199)}, true},
      {AA::HeroLevels1, kHeroGrades, false},
      {AA::HeroLevels2, kHeroGrades, false},
      {AA::HeroLevels3, kHeroGrades, false},
      {AA::HeroLevels4, kHeroGrades, false},
      {AA::HeroLevels5, kHeroGrades, false},
      {AA::HeroLevels6, kHeroGrades, false},
      {AA::BuildGhouse, {G(25, 60), G(100, 160), G(200, 200), C(400, 150), C(800, 255)}, false},
      {AA::BuildMinigun, {G(25, 80), G(100, 100), C(200, 100), C(400, 150), C(800, 250)}, false},
      {AA::BuildHolo, {G(25, 25), G(100, 50), G(200, 100), C(400, 100), C(800, 300)}, false},
      {AA::BuildTank, kHeavyBuildGrades, false},
      {AA::BuildPVO, kHeavyBuildGrades, false},
      {AA::BuildAZS, kHeavyBuildGrades, false},
      {AA::BuildBuldozer, kHelperBuildGrades, false},
      {AA::BuildRadar, kHelperBuildGrades, false},
      {AA::BuildOil, {C(25, 10), C(100, 20), C(200, 50), C(400, 80), C(800, 100)}, false},
      {AA::BuildKatana, {C(10, 10), C(20, 20), C(50, 50), C(150, 80), C(300, 100)}, false},
      {AA::RemoveBuild, {G(25, 10), C(100, 10), C(200, 20), C(400, 40), C(800, 100)}, false},
      {AA::CombineOils, {C(1, 50)}, false},
      {AA::CombineKatanas, {C(1, 55)}, false},
      {AA::CombineTanks, {C(1, 150)}, false},
      {AA::CombineAZS, {C(1, 100)}, false},
      {AA::CombineDollars, {C(1, 200)}, false},
      {AA::Enter4Sides, {C(1, 100)}, true},
      {AA::Updates, {G(10, 80), C(50, 50), C(100, 110), C(400, 200), C(800, 400)}, false},
  };
}

// The alias names, by alias value, for the terms "AA.<name>" and "AA.<name>_info".
constexpr std::string_view kAliasNames[Achiv::kCount] = {
    "Killer",         "AirStrikeKiller", "MinesKiller",     "KatanaKiller",    "NuclearKiller",
    "GHouseKiller",   "MinigunKiller",   "TeslaKiller",     "TankKiller",      "PVOKiller",
    "AZSKiller",      "Chapters",        "OnlyGhouse",      "OnlyMinigun",     "OnlyHologram",
    "OnlyTank",       "OnlyPVO",         "OnlyAZS",         "Magnate",         "AllMonet",
    "Get5AirStrikes", "IAmLegend",       "InMintCondition", "ItsJustAScratch", "HeroLevels1",
    "HeroLevels2",    "HeroLevels3",     "HeroLevels4",     "HeroLevels5",     "HeroLevels6",
    "BuildGhouse",    "BuildMinigun",    "BuildHolo",       "BuildTank",       "BuildPVO",
    "BuildAZS",       "BuildBuldozer",   "BuildRadar",      "BuildOil",        "BuildKatana",
    "RemoveBuild",    "CombineOils",     "CombineKatanas",  "CombineTanks",    "CombineAZS",
    "CombineDollars", "Enter4Sides",     "Updates",
};

// The names follow the enum, not the table, so the alias value is the index and TableIndex is not
// needed.
std::string_view AliasName(AA alias) { return kAliasNames[static_cast<size_t>(alias)]; }

// Killer, for example, reads the terms "AA.Killer" and "AA.Killer_info".
void Translate(AchiveType& record) {
  const std::string term = "AA." + std::string(AliasName(record.alias));
  record.naim = engine::Localization::Get(term);
  record.info = engine::Localization::Get(term + "_info");
}

// `value` picks the number to write from a record. The text is empty only before the first record,
// so commas stand just between items; an unbuilt table gives an empty text.
std::string JoinNumbers(const auto& value) {
  std::string text;
  for (const AchiveType& record : Achiv::achivs) {
    if (!text.empty()) text += ',';
    text += std::to_string(value(record));
  }
  return text;
}

}  // namespace

// The leading :: reaches the function above; without it the name would mean this member, which
// would call itself without end.
std::string_view Achiv::AliasName(AA alias) { return ::AliasName(alias); }

// The grade is clamped before it becomes an index: with five grades and currLevel 6, a complete
// achievement, the index is 4, the last target. Without grades the result is 0.
int64_t AchiveType::CurrentTarget() const {
  const int grade = std::clamp(currLevel, 1, std::max(GradeCount(), 1)) - 1;
  return aTargets.empty() ? 0 : aTargets[static_cast<size_t>(grade)];
}

// A grade pays in one currency, so Killer at currLevel 4 gives 0 here and 250 from
// CurrentCrystals. Completeness is tested first because currLevel - 1 lies past the end once the
// last grade is taken. currLevel must be at least 1.
int AchiveType::CurrentGold() const {
  return IsComplete() || aGold.empty() ? 0 : aGold[static_cast<size_t>(currLevel - 1)];
}

int AchiveType::CurrentCrystals() const {
  return IsComplete() || aCrystall.empty() ? 0 : aCrystall[static_cast<size_t>(currLevel - 1)];
}

void Achiv::SetAchivs() {
  // A second call must not wipe the progress and counters gathered so far.
  if (!achivs.empty()) return;
  for (const Row& row : Table()) {
    AchiveType record;
    record.alias = row.alias;
    record.IsWinOnly = row.winOnly;
    for (const Grade& grade : row.grades) {
      record.aTargets.push_back(grade.target);
      record.aGold.push_back(grade.gold);
      record.aCrystall.push_back(grade.crystals);
    }
    Translate(record);
    achivs.push_back(std::move(record));
  }
  collectedAchivs = {};
}

void Achiv::ReLang() {
  engine::log::Debug("Achiv.ReLang()");
  SetAchivs();
  for (AchiveType& record : achivs) Translate(record);
}

int Achiv::TableIndex(AA alias) {
  // The table swaps the tower killers around; everything else sits at its alias value.
  static const auto kIndexOfAlias = [] {
    // Inverts the table once, on the first call: TankKiller has alias value 8 but stands in row
    // 10, so index[8] becomes 10. An alias without a row would keep 0 and so point to Killer.
    std::array<int, kCount> index{};
    const auto rows = Table();
    for (size_t i = 0; i < rows.size(); ++i) index[static_cast<size_t>(rows[i].alias)] = static_cast<int>(i);
    return index;
  }();
  return kIndexOfAlias[static_cast<size_t>(alias)];
}

AchiveType* Achiv::FindAchivByAlias(AA alias) {
  if (achivs.empty()) return nullptr;
  return &achivs[static_cast<size_t>(TableIndex(alias))];
}

bool Achiv::CountsNow() { return !achivs.empty() && GlobalVars::FightMode != FightMode::Survival; }

void Achiv::Collect(AA alias, int count) { CollectByID(TableIndex(alias), count); }

// `index` is a table row, not an alias value: 5 counts for MinigunKiller, although the alias with
// value 5 is GHouseKiller. An index outside the table is ignored.
void Achiv::CollectByID(int index, int count) {
  if (!CountsNow() || index < 0 || index >= kCount) return;
  collectedAchivs[static_cast<size_t>(index)] += count;
}

void Achiv::CollectCancel(AA alias) {
  if (!CountsNow()) return;
  collectedAchivs[static_cast<size_t>(TableIndex(alias))] = 0;
}

void Achiv::CollectOnMap(AA alias, int count) {
  if (achivs.empty()) return;
  collectedAchivs[static_cast<size_t>(TableIndex(alias))] += count;
}

// In survival mode the counters are neither added nor zeroed; they wait for a later fold.
void Achiv::AddAllCollectToAchivs(bool isWin) {
  if (!CountsNow()) return;
  AddAllCollectOnMap(isWin);
}

// With `isWin` false, counters of 3 for Killer and 1 for OnlyTank add 3 to Killer and nothing to
// OnlyTank. Both end at 0, so a later win cannot pay for the lost fight.
void Achiv::AddAllCollectOnMap(bool isWin) {
  if (achivs.empty()) return;
  for (size_t i = 0; i < achivs.size(); ++i)
    if (isWin || !achivs[i].IsWinOnly) achivs[i].currProgress += collectedAchivs[i];
  collectedAchivs = {};
}

// The other counters stay and reach the progress with the next fold.
void Achiv::DropWinOnlyCounters() {
  for (size_t i = 0; i < achivs.size(); ++i)
    if (achivs[i].IsWinOnly) collectedAchivs[i] = 0;
}

// Replaces the progress instead of adding to it, so a repeated call with the same value changes
// nothing.
void Achiv::SetAchiveValue(AA alias, int value) {
  if (AchiveType* record = FindAchivByAlias(alias)) record->currProgress = value;
}

std::string Achiv::LevelsText() {
  return JoinNumbers([](const AchiveType& record) { return record.currLevel; });
}

std::string Achiv::ProgressText() {
  return JoinNumbers([](const AchiveType& record) { return record.currProgress; });
}

// Items match records by position, and surplus items are ignored. If the table already exists, an
// item that does not parse leaves the record's present number.
void Achiv::Load(std::string_view levels, std::string_view progress) {
  SetAchivs();
  const auto levelItems = Logic::SplitDropEmpty(levels, ',');
  const auto progressItems = Logic::SplitDropEmpty(progress, ',');
  for (size_t i = 0; i < achivs.size(); ++i) {
    AchiveType& record = achivs[i];
    // One past the last grade is the highest legal level and means complete: with five grades a
    // stored 9 becomes 6.
    if (i < levelItems.size())
      if (const auto level = saved_list::ParseInt(levelItems[i]))
        record.currLevel = std::clamp(*level, 1, record.GradeCount() + 1);
    if (i < progressItems.size())
      if (const auto value = saved_list::ParseLong(progressItems[i]))
        record.currProgress = std::max<int64_t>(*value, 0);
  }
}

// An unbuilt table returns early, as its empty texts would overwrite the stored progress. The
// platform counters have their own guard because their table is built separately.
void Achiv::SaveAchivs() {
  engine::log::Debug("SaveAchiv()");
  if (achivs.empty()) return;
  ExtPrefs::SetString(pref_keys::kAchivLevels, LevelsText());
  ExtPrefs::SetString(pref_keys::kAchivProgress, ProgressText());
  if (!AchivGPGS::achivs.empty())
    ExtPrefs::SetString(pref_keys::kGpgsAchivProgress, AchivGPGS::ProgressText());
}

// False on an unbuilt table; completed achievements do not count.
bool Achiv::AnyClaimable() {
  return std::any_of(achivs.begin(), achivs.end(),
                     [](const AchiveType& record) { return record.IsClaimable(); });
}
