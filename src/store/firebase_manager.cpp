/*
 * Turns game events into analytics events with named parameters. The public senders gather values
 * from their arguments and from the game's global state, translate enum values through the name
 * tables, and pass the result to Send, which logs it to the service and to the debug log. Chapter
 * events also use two saved preferences, so that progress already reported is not sent again. Init
 * is separate: it checks the service and starts remote configuration once that is available.
 */
#include "store/firebase_manager.h"

#include <array>
#include <utility>
#include <vector>

#include "battlefield/fight.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "enemies/baza.h"
#include "global_map/levels_utils.h"
#include "platform/base/log.h"
#include "platform/services/analytics.h"
#include "platform/services/app.h"
#include "platform/storage/preferences.h"
#include "store/remote_config_manager.h"

namespace {

using Params = std::vector<engine::AnalyticsParam>;

// Each key holds the highest chapter reported so far for its event. Reading a missing key gives 0,
// so chapter 1 is the first that can be sent.
constexpr const char* kStartChapterKey = "analytics_start_chapter";
constexpr const char* kEndChapterKey = "analytics_end_chapter";

// In these tables the position is the enum's numeric value. A member added to or moved in an enum
// needs the same change here, or reports carry the wrong name without any error.
constexpr std::array kFightModeNames = {"Normal", "Escape", "Night", "Survival", "Clear", "Craft", "None"};
constexpr std::array kCapsuleTypeNames = {"Simple", "Rare", "Legendary"};
constexpr std::array kCardPerkNames = {
    "Damage",     "Radius",      "Firerate",       "GranadeDamage",    "GranadeFirerate", "GranadeRadius",
    "RPGDamage",  "RPGFirerate", "MinigunHeating", "MinigunCooling",   "Price",           "OilPrice",
    "RadarPrice", "KatanaPrice", "BazaArmor",      "BazaRecoveryTime", "AZSBurnTime"};
constexpr std::array kHeroTypeNames = {"GhouseHero", "MinigunHero", "HologramHero",
                                       "TankHero",   "PvoHero",     "AzsHero"};
constexpr std::array kDailyBonusStateNames = {"Shown", "Declined", "AdsAccepted"};
constexpr std::array kRemoteConfigStateNames = {"Cloud", "Local"};
constexpr std::array kRateGameStateNames = {"PositiveWithRating", "PositiveWithoutRating",
                                            "NegativeWithReport", "NegativeWithoutReport"};
constexpr std::array kAdsTypeNames = {"Rewarded", "Interstitial"};
constexpr std::array kAdsShownStateNames = {"Shown", "Finished", "Skipped"};
constexpr std::array kCapsulePlacementNames = {"OnSector", "Shop"};

// Several menu states may share one screen name, as the shop's pages do. A state missing from this
// list is not reported at all.
constexpr std::pair<std::string_view, std::string_view> kScreens[] = {
    {"update", "Upgrades"},    {"cards", "Cards"},           {"heroes", "Heroes"},
    {"shop", "Shop"},          {"shop_crys", "Shop"},        {"shop_gold", "Shop"},
    {"shop_fuel", "Shop"},     {"shop_sub", "Shop"},         {"shop_capsules", "Shop"},
    {"achiv", "Achievements"}, {"inola", "ProjectInolaUsb"}, {"inola_machine", "ProjectInolaMachine"},
    {"enemy_info", "Enemies"}, {"settings", "GameOptions"},  {"every_day", "EveryDayBonus"},
    {"close", "MainMenu"},
};

// A member name by value; the first member for a value outside the table.
template <size_t N>
std::string NameOf(const std::array<const char*, N>& names, int value) {
  // For the seven fight modes, 2 gives "Night", while 7 or -1 gives "Normal". An unexpected value
  // is therefore reported as the first name and cannot be told apart from it.
  return names[value >= 0 && static_cast<size_t>(value) < N ? static_cast<size_t>(value) : 0];
}
template <size_t N, typename Enum>
std::string NameOf(const std::array<const char*, N>& names, Enum value) {
  // The cast leads to the overload above. A plain int goes there directly, since that overload is
  // the more specialised of the two, so this call does not come back here.
  return NameOf(names, static_cast<int>(value));
}

engine::AnalyticsParam Text(std::string name, std::string value) {
  return {std::move(name), std::move(value)};
}
engine::AnalyticsParam Int(std::string name, int64_t value) { return {std::move(name), value}; }

// The debug line repeats what was sent, for example "analytics: Chapter_Start Number=3". A
// parameter value that is not a string goes through std::to_string, so a new value type must be
// one it accepts.
void Send(std::string_view event, const Params& params) {
  engine::Analytics::Current().LogEvent(event, params);
  std::string line;
  for (const auto& param : params) {
    line += " " + param.name + "=";
    std::visit(
        [&](const auto& value) {
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            line += value;
          else
            line += std::to_string(value);
        },
        param.value);
  }
  engine::log::Debug("analytics: {}{}", event, line);
}

std::string ModeName() { return NameOf(kFightModeNames, GlobalVars::FightMode); }

// Outside a fight the bases have no armour pool, and their share reads as 0.
int BaseHealth() { return Baza::GetTotalArmor() > 0 ? Baza::GetCurrPercent() : 0; }

// Shared by wins, losses and exits, so the three differ only in State. The wave is sent counting
// from 1: a waveCount of 0 is reported as 1.
void SendLevelEnd(std::string state) {
  Send("Level_End",
       {Int("Number", GlobalVars::CurrLevel), Text("State", std::move(state)),
        Int("Waves", WaveManager::waveCount + 1), Text("Mode", ModeName()), Int("BaseHealth", BaseHealth())});
}

// Common to getting and using a card, which keeps the fields of both events alike. The category is
// raised by one to give the index that GetTowerNameByIndex is called with.
Params CardParams(const CardObj& card) {
  return {Int("ID", FirebaseManager::CardAnalyticsId(card)),
          Text("Tower", GLU::GetTowerNameByIndex(card.category + 1)),
          Text("BoosterType", NameOf(kCardPerkNames, card.perk)), Int("BoostAmount", card.amount)};
}

// Heroes count from 1 and the table from 0: hero 2 is "MinigunHero". Hero 0 becomes -1 and falls
// back to the first name.
std::string HeroName(int hero) { return NameOf(kHeroTypeNames, hero - 1); }

}  // namespace

void FirebaseManager::Init() {
  // The outcome is handled in the callback, so FirebaseReady and remote configuration must not be
  // relied on as soon as Init returns.
  engine::Analytics::Current().CheckDependencies([](engine::Analytics::Status status) {
    if (status != engine::Analytics::Status::Available) {
      FirebaseReady = false;
      engine::log::Error("analytics: the service cannot run; remote configuration stays off");
      return;
    }
    FirebaseReady = true;
    engine::log::Debug("analytics: the service is ready");
    RemoteConfigManager::Init();
  });
}

void FirebaseManager::SendLevelStart() {
  std::string state = "Start";
  // If both flags are set, the restart from pause wins.
  if (Fight::isRestartLevelFromPause)
    state = "RestartFromPause";
  else if (Fight::isRestartLevelAfterDead)
    state = "RestartAfterLose";
  Send("Level_Start", {Int("Number", GlobalVars::CurrLevel), Text("State", state), Text("Mode", ModeName()),
                       Int("GasBalance", GlobalVars::FuelNum)});
  const int chapter = LevelsUtils::GetChapterByLevel(GlobalVars::CurrLevel);
  // With chapter 2 saved, starting a level of chapter 3 sends the event once and saves 3.
  // Replaying chapters 1 to 3 later sends nothing.
  if (engine::Preferences::GetInt(kStartChapterKey, 0) < chapter) {
    engine::Preferences::SetInt(kStartChapterKey, chapter);
    Send("Chapter_Start", {Int("Number", chapter)});
  }
  // Cleared only after the state was chosen, so that the next start is reported as "Start" unless
  // a restart sets a flag again.
  Fight::isRestartLevelAfterDead = false;
  Fight::isRestartLevelFromPause = false;
}

void FirebaseManager::SendWin() {
  SendLevelEnd("Win");
  // The chapter holding the last sector is still under way, so the one before it is the finished
  // one. A result of 3 reports chapter 2; a result of 1 gives 0, which the saved default of 0
  // already covers, and nothing is sent.
  const int completed = LevelsUtils::GetChapterWithLastSector() - 1;
  if (engine::Preferences::GetInt(kEndChapterKey, 0) >= completed) return;
  engine::Preferences::SetInt(kEndChapterKey, completed);
  Send("Chapter_End", {Int("Number", completed)});
}

void FirebaseManager::SendLose(bool isExit) { SendLevelEnd(isExit ? "Exit" : "Lose"); }

void FirebaseManager::SendBoosterUse(std::string_view name, int price) {
  Send("Booster_Use",
       {Text("Name", std::string(name)), Int("Price", price), Int("CrystalsBalance", GlobalVars::CrystalNum),
        Int("WaveNum", WaveManager::waveCount + 1)});
}

void FirebaseManager::SendTowerUpgrade(int tab, int upgradeId) {
  Send("Tower_Upgrade", {Text("Tower", GLU::GetTowerNameByIndex(tab)), Int("UpgradeID", upgradeId)});
}

void FirebaseManager::SendAnalyticsGetCard(const CardObj& card, std::string_view placement) {
  Params params = CardParams(card);
  params.push_back(Text("Placement", std::string(placement)));
  Send("Card_Get", params);
}

void FirebaseManager::SendAnalyticsUseCard(const CardObj& card) { Send("Card_Use", CardParams(card)); }

// Shares the event "Hero_Level_Up" with SendHeroLevelUp, and Type tells them apart. Here ID is the
// perk button counted from 1, while there it is the level unchanged.
void FirebaseManager::SendHeroPerk(int hero, int perkButton) {
  Send("Hero_Level_Up", {Text("Hero", HeroName(hero)), Int("ID", perkButton + 1), Text("Type", "Perk")});
}

void FirebaseManager::SendHeroLevelUp(int hero, int level) {
  Send("Hero_Level_Up", {Text("Hero", HeroName(hero)), Int("ID", level), Text("Type", "Level")});
}

void FirebaseManager::SendOpenScreen(std::string_view state) {
  const std::string screen = ScreenOfMenuState(state);
  // An empty name means the state has no screen in the list, and the event is skipped.
  if (!screen.empty()) Send("Open_Screen", {Text("Screen", screen)});
}

// The day is sent as given, so callers must pass the calendar day counted from 1, both before and
// after the take.
void FirebaseManager::SendDailyBonus(int day, DailyBonusState state, Items item, int amount) {
  Send("Daily_Bonus", {Int("Day", day), Text("State", NameOf(kDailyBonusStateNames, state)),
                       Text("Type", ItemName(item)), Int("Amount", amount)});
}

// The type counts from 0: 0 is "Simple", 1 is "Rare" and 2 is "Legendary".
void FirebaseManager::SendDropCapsule(int type) {
  Send("Drop_Capsule", {Text("Type", NameOf(kCapsuleTypeNames, type))});
}

void FirebaseManager::SendGetCapsule(int type, GetCapsulePlacement placement) {
  Send("Get_Capsule", {Text("Type", NameOf(kCapsuleTypeNames, type)),
                       Text("Placement", NameOf(kCapsulePlacementNames, placement))});
}

// The connection state goes along with the result, so that a video missing while offline can be
// told from one missing while online.
void FirebaseManager::SendAdsAttemt(std::string_view placement, bool isAvailable) {
  Send("Ads_Attempt",
       {Text("AdsLoaded", isAvailable ? "True" : "False"), Text("ConnectionState", ConnectionState()),
        Text("Placement", std::string(placement))});
}

void FirebaseManager::SendAdsShown(AdsTypes type, std::string_view placement, AdsShownStates state) {
  Send("Ads_Shown", {Text("Type", NameOf(kAdsTypeNames, type)), Text("Placement", std::string(placement)),
                     Text("State", NameOf(kAdsShownStateNames, state))});
}

void FirebaseManager::SendFirebaseConfigInit(RemoteConfigState state) {
  Send("Firebase_Config_Init",
       {Text("State", NameOf(kRemoteConfigStateNames, state)), Text("ConnectionState", ConnectionState())});
}

void FirebaseManager::SendRateGame(RateGameState state) {
  Send("Rate_Game", {Text("State", NameOf(kRateGameStateNames, state))});
}

// The match is exact and case-sensitive: "shop_gold" gives "Shop", while an unlisted state gives
// an empty string.
std::string FirebaseManager::ScreenOfMenuState(std::string_view state) {
  for (const auto& [name, screen] : kScreens)
    if (name == state) return std::string(screen);
  return "";
}

// Joins the digits instead of adding the numbers: sprite 12 at level 3 becomes 123. The last digit
// can be read back as the level only while levels have one digit; sprite 1 at level 23 would give
// 123 as well.
int FirebaseManager::CardAnalyticsId(const CardObj& card) {
  return std::stoi(std::to_string(card.spriteNum) + std::to_string(card.level));
}

std::string FirebaseManager::ConnectionState() { return engine::App::IsReachable() ? "Enabled" : "Disabled"; }
