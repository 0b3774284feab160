/*
 * Keeps the counters of the platform achievements and asks the game service to unlock those that
 * reach their target. Counters change through events, single counts by alias and copies of in-game
 * progress; CheckAllAchivs then compares them with the targets and sends the requests. The service
 * answers through a callback, which on success marks the record with -1 and saves. SetAchivs has
 * to run before LoadProgress, because stored numbers are matched to existing records by position.
 */
#include "collections/achiv_gpgs.h"

#include <array>

#include "collections/achiv.h"
#include "collections/heroes.h"
#include "core/ext_prefs.h"
#include "core/game_services.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/saved_list.h"
#include "platform/base/log.h"

namespace {

struct Record {
  std::string_view alias;
  int64_t target;
};

// In number order (VKid 3 to 93).
constexpr std::array<Record, AchivGPGS::kCount> kTable = {{
    {"First Pancake", 1},
    {"Cannon fodder I", 1000},
    {"Cannon fodder II", 10000},
    {"Cannon Fodder III", 100000},
    {"Massacre", 1000000},
    {"Mind You Step I", 100},
    {"Mind You Step II", 1000},
    {"Mind You Step III", 10000},
    {"Arsonist I", 100},
    {"Arsonist II", 1000},
    {"Arsonist III", 10000},
    {"Fire Rain I", 25},
    {"Fire Rain II", 100},
    {"Fire Rain III", 500},
    {"Heavenly Punishment I", 5},
    {"Heavenly Punishment II", 25},
    {"Heavenly Punishment III", 50},
    {"Second Chance", 1},
    {"A Little Bit More", 1},
    {"Battle Squad", 1},
    {"In Ambush I", 100},
    {"In Ambush II", 1000},
    {"In Ambush III", 20000},
    {"Reaper", 1000},
    {"Mega Reaper", 5000},
    {"Ultra Reaper", 50000},
    {"Sky Destroyer", 100},
    {"Sky Destroyer II", 10000},
    {"Sky Destroyer III", 50000},
    {"Scorched Earth", 5},
    {"Scorched Earth II", 20},
    {"Scorched Earth III", 50},
    {"Electroshock I", 500},
    {"Electroshock II", 5000},
    {"Electroshock III", 50000},
    {"My Hero I", 5},
    {"My Hero II", 10},
    {"My Hero III", 20},
    {"My Hero IV", 30},
    {"My Hero V", 40},
    {"My Hero VI", 70},
    {"My Hero VII", 100},
    {"Death on Fear I", 500},
    {"Death on Fear II", 5000},
    {"Death on Fear III", 20000},
    {"I Will Not Give Up", 1},
    {"Map 1 Clear", 1},
    {"Map 2 Clear", 1},
    {"Map 3 Clear", 1},
    {"Map 4 Clear", 1},
    {"Map 5 Clear", 1},
    {"Map 6 Clear", 1},
    {"Map 7 Clear", 1},
    {"Map 8 Clear", 1},
    {"Map 9 Clear", 1},
    {"Map 10 Clear", 1},
    {"Map 11 Clear", 1},
    {"Map 12 Clear", 1},
    {"Map 13 Clear", 1},
    {"Map 14 Clear", 1},
    {"Map 15 Clear", 1},
    {"Map 16 Clear", 1},
    {"Map 17 Clear", 1},
    {"Map 18 Clear", 1},
    {"Map 19 Clear", 1},
    {"Map 20 Clear", 1},
    {"Map 21 Clear", 1},
    {"Businessman", 10000},
    {"Entrepreneur", 100000},
    {"Millionaire", 1000000},
    {"Resistant", 1},
    {"Survivalist", 1},
    {"Iron Eggs", 1},
    {"Builder I", 100},
    {"Builder II", 1000},
    {"Builder III", 10000},
    {"Clear sky I", 100},
    {"Clear sky II", 1000},
    {"Clear sky III", 10000},
    {"Zombie Mania I", 100},
    {"Zombie Mania II", 1000},
    {"Zombie Mania III", 10000},
    {"More fire", 100},
    {"Still More Fire", 1000},
    {"Everything Is On Fire", 10000},
    {"Company Of Tanks", 100},
    {"Tank Division", 1000},
    {"Tank Squad", 10000},
    {"Iron Mob", 100},
    {"Iron Swarm", 1000},
    {"Iron Horde", 10000},
}};

// The platform achievements that mirror an in-game one's progress.
struct Mirror {
  std::string_view alias;
  AA source;
};
// Several tiers copy one source and differ in their targets: with Killer at 12000, "Cannon fodder
// I" (1000) and "Cannon fodder II" (10000) are reached, "Cannon Fodder III" (100000) is not.
constexpr Mirror kMirrors[] = {
    {"Cannon fodder I", AA::Killer},        {"Cannon fodder II", AA::Killer},
    {"Cannon Fodder III", AA::Killer},      {"Massacre", AA::Killer},
    {"Mind You Step I", AA::MinesKiller},   {"Mind You Step II", AA::MinesKiller},
    {"Mind You Step III", AA::MinesKiller}, {"In Ambush I", AA::GHouseKiller},
    {"In Ambush II", AA::GHouseKiller},     {"In Ambush III", AA::GHouseKiller},
    {"Reaper", AA::MinigunKiller},          {"Mega Reaper", AA::MinigunKiller},
    {"Ultra Reaper", AA::MinigunKiller},    {"Sky Destroyer", AA::PVOKiller},
    {"Sky Destroyer II", AA::PVOKiller},    {"Sky Destroyer III", AA::PVOKiller},
    {"Electroshock I", AA::TeslaKiller},    {"Electroshock II", AA::TeslaKiller},
    {"Electroshock III", AA::TeslaKiller},  {"Businessman", AA::Magnate},
    {"Entrepreneur", AA::Magnate},          {"Millionaire", AA::Magnate},
    {"Builder I", AA::BuildGhouse},         {"Builder II", AA::BuildGhouse},
    {"Builder III", AA::BuildGhouse},       {"Clear sky I", AA::BuildPVO},
    {"Clear sky II", AA::BuildPVO},         {"Clear sky III", AA::BuildPVO},
    {"Zombie Mania I", AA::BuildHolo},      {"Zombie Mania II", AA::BuildHolo},
    {"Zombie Mania III", AA::BuildHolo},    {"More fire", AA::BuildAZS},
    {"Still More Fire", AA::BuildAZS},      {"Everything Is On Fire", AA::BuildAZS},
    {"Company Of Tanks", AA::BuildTank},    {"Tank Division", AA::BuildTank},
    {"Tank Squad", AA::BuildTank},          {"Iron Mob", AA::BuildMinigun},
    {"Iron Swarm", AA::BuildMinigun},       {"Iron Horde", AA::BuildMinigun},
};

struct HeroTier {
  int level;
  std::string_view alias;
};
constexpr HeroTier kHeroTiers[] = {{5, "My Hero I"},    {10, "My Hero II"}, {20, "My Hero III"},
                                   {30, "My Hero IV"},  {40, "My Hero V"},  {70, "My Hero VI"},
                                   {100, "My Hero VII"}};
// An event counts for its three tiers at once, so the higher ones advance while the first is still
// open.
struct EventFamily {
  PlatformEvent event;
  std::array<std::string_view, 3> aliases;
};
constexpr EventFamily kEventFamilies[] = {
    {PlatformEvent::AirStrikeStarted, {"Fire Rain I", "Fire Rain II", "Fire Rain III"}},
    {PlatformEvent::EnergyStrike,
     {"Heavenly Punishment I", "Heavenly Punishment II", "Heavenly Punishment III"}},
    {PlatformEvent::TopolLaunched, {"Scorched Earth", "Scorched Earth II", "Scorched Earth III"}},
    {PlatformEvent::SlowedEnemyKilled, {"Death on Fear I", "Death on Fear II", "Death on Fear III"}},
};

constexpr std::string_view kAllHeroes = "Battle Squad";
// Has to match the "Map 1 Clear" to "Map 21 Clear" rows of kTable, since CheckChapters builds
// those names from the number.
constexpr int kClearableChapters = 21;

// Without records the text would be empty and overwrite the stored counters.
void SaveCounters() {
  if (!AchivGPGS::achivs.empty())
    ExtPrefs::SetString(pref_keys::kGpgsAchivProgress, AchivGPGS::ProgressText());
}

}  // namespace

// An unlocked record is left alone: CheckAllAchivs has put the mark -1 in its counter, and adding
// to it would erase that mark.
void AchiveGPGSType::AddProgress(int num) {
  if (!IsUnlocked()) currProgress += num;
}

// Overwrites the counter, so copying the same source again does not count it twice. A fraction is
// cut off.
void AchiveGPGSType::SetProgress(float num) {
  if (!IsUnlocked()) currProgress = static_cast<int>(num);
}

// Drops the old records with their counters, unlike Achiv::SetAchivs, so stored progress has to be
// loaded again afterwards.
void AchivGPGS::SetAchivs() {
  achivs.clear();
  achivs.reserve(kTable.size());
  for (size_t i = 0; i < kTable.size(); ++i) {
    AchiveGPGSType record;
    record.alias = std::string(kTable[i].alias);
    record.targetNum = kTable[i].target;
    record.VKid = static_cast<int>(i) + kFirstVKid;
    achivs.push_back(std::move(record));
  }
}

// Compares exactly, including case: "Cannon fodder II" and "Cannon Fodder III" differ in their f.
// The pointer is good until SetAchivs rebuilds the list.
AchiveGPGSType* AchivGPGS::FindAchivByAlias(std::string_view alias) {
  for (AchiveGPGSType& record : achivs)
    if (record.alias == alias) return &record;
  return nullptr;
}

void AchivGPGS::AddProgressByAlias(std::string_view alias) {
  if (AchiveGPGSType* record = FindAchivByAlias(alias)) record->AddProgress(1);
}

// Neither saves nor asks the service; a target reached here waits for the next CheckAllAchivs.
void AchivGPGS::Count(PlatformEvent event) {
  for (const EventFamily& family : kEventFamilies)
    if (family.event == event)
      for (std::string_view alias : family.aliases) AddProgressByAlias(alias);
}

void AchivGPGS::GetProgressFromSimpleAchives() {
  for (const Mirror& mirror : kMirrors) {
    AchiveGPGSType* record = FindAchivByAlias(mirror.alias);
    const AchiveType* source = Achiv::FindAchivByAlias(mirror.source);
    // Either table may still be unbuilt, which gives a null pointer.
    if (record && source) record->SetProgress(static_cast<float>(source->currProgress));
  }
  CheckAllAchivs();
}

void AchivGPGS::CheckHeroes() {
  // An empty list would otherwise pass as all heroes open, as the loop finds no closed one. A hero
  // counts as open from level 1.
  bool allOpen = !Heroes::heroes.empty();
  int best = 0;
  for (const Hero& hero : Heroes::heroes) {
    allOpen = allOpen && hero.level > 0;
    best = std::max(best, hero.level);
  }
  if (allOpen) AddProgressByAlias(kAllHeroes);
  for (const HeroTier& tier : kHeroTiers)
    if (best >= tier.level) AddProgressByAlias(tier.alias);
  CheckAllAchivs();
}

void AchivGPGS::CheckChapters() {
  // EndChapter itself is not counted: with 4, chapters 1 to 3 are. A later call may add again,
  // which changes nothing because these targets are 1.
  for (int chapter = 1; chapter <= kClearableChapters; ++chapter)
    if (GlobalVars::EndChapter > chapter) AddProgressByAlias("Map " + std::to_string(chapter) + " Clear");
  CheckAllAchivs();
}

void AchivGPGS::CheckAllAchivs() {
  if (isAmazon) return;
  GameServices* services = GameServices::Current();
  if (!services) return;
  for (size_t i = 0; i < achivs.size(); ++i) {
    AchiveGPGSType& record = achivs[i];
    // A pending record is skipped so that no second request goes out before the first is answered.
    if (record.IsUnlocked() || record.requestPending || record.currProgress < record.targetNum) continue;
    // Set before the call, because an answer given during it clears the flag; set afterwards, it
    // would leave the record pending and never asked again.
    record.requestPending = true;
    // The lambda keeps the index, not a reference: SetAchivs may rebuild the list before the
    // answer comes, and a reference would then dangle. The index is checked again for the same
    // reason.
    services->UnlockAchievement(record.alias, [i](bool unlocked) {
      if (i >= achivs.size()) return;
      AchiveGPGSType& answered = achivs[i];
      answered.requestPending = false;
      // The counter is kept, so the next CheckAllAchivs sends the request again.
      if (!unlocked) {
        engine::log::Info("the game service did not unlock \"{}\"; it is asked again later", answered.alias);
        return;
      }
      // Saved at once, as the answer may come after the caller's own save.
      answered.currProgress = -1;
      SaveCounters();
    });
  }
}

// Unlocked records are written as -1, so the mark outlasts the session.
std::string AchivGPGS::ProgressText() {
  std::vector<int> counters;
  counters.reserve(achivs.size());
  for (const AchiveGPGSType& record : achivs) counters.push_back(record.currProgress);
  return Logic::aIntJoin(counters, ",");
}

// Fewer than two items change nothing. Reading stops at the first bad item, but those before it
// stay: "5,-1,x,7" sets the first two records to 5 and -1 and leaves the rest as they were.
void AchivGPGS::LoadProgress(std::string_view text) {
  const auto items = Logic::SplitDropEmpty(text, ',');
  if (items.size() < 2 || achivs.empty()) return;
  for (size_t i = 0; i < items.size() && i < achivs.size(); ++i) {
    const auto value = saved_list::ParseInt(items[i]);
    if (!value || *value < -1) {
      engine::log::Info("stored platform achievements stop at item {}: \"{}\"", i, items[i]);
      return;
    }
    achivs[i].currProgress = *value;
  }
}
