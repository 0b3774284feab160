/*
 * Settles capsule drops, rarities and card levels by drawing from shuffled strings of digits kept
 * in ExtPrefs. A draw takes the first digit and stores the rest, so a bag is rebuilt from the
 * current weights only when it has run out, and changed weights wait until then. Weights and the
 * forced list are parsed from JSON settings, with the built-in text stepping in when a setting
 * can't be used. Rarities count from 0 where they index arrays, but from 1 in the bags and in the
 * pending capsule, so passing between the two takes a shift of one.
 */
#include "collections/capsules.h"
#include "collections/capsule_in_fight.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "collections/collection_hooks.h"
#include "core/ext_prefs.h"
#include "core/global_save_manager.h"
#include "core/glu.h"
#include "core/pref_keys.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "store/firebase_manager.h"

namespace {

constexpr std::string_view kTypesPool = "capsules_types_pool";
constexpr std::string_view kCardsPoolPrefix = "cards_pool_";
constexpr std::string_view kAvailablePool = "capsule_available_pool";
constexpr std::array<const char*, Capsules::kTypeCount> kTypeKeys = {"simple", "rare", "legendary"};
constexpr std::array<const char*, Capsules::kTypeCount> kTypeNames = {"Simple", "Rare", "Legendary"};
constexpr Capsules::LevelWeights kFallbackLevels = {85, 7, 5, 2, 1};
constexpr int kChanceEntries = 10;
constexpr float kPercentPerEntry = 10;

// An all-zero set is refused because it would build an empty bag. Summing from 0LL keeps large int
// weights from overflowing the total.
bool Usable(std::span<const int> weights) {
  if (std::any_of(weights.begin(), weights.end(), [](int w) { return w < 0; })) return false;
  return std::accumulate(weights.begin(), weights.end(), 0LL) > 0;
}

// One absent or unreadable rarity rejects the whole set, so remote and built-in weights are never
// mixed.
std::optional<std::array<int, Capsules::kTypeCount>> ReadTypeWeights(const std::string& text) {
  const auto parsed = engine::json::Parse(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  std::array<int, Capsules::kTypeCount> weights{};
  for (size_t t = 0; t < weights.size(); ++t) {
    const auto member = parsed->find(kTypeKeys[t]);
    if (member == parsed->end()) return std::nullopt;
    const auto weight = engine::json::AsInt(*member);
    if (!weight) return std::nullopt;
    weights[t] = *weight;
  }
  if (!Usable(weights)) return std::nullopt;
  return weights;
}

std::optional<Capsules::LevelWeights> ReadLevelWeights(const std::string& text, int type) {
  const auto parsed = engine::json::Parse(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const auto values = engine::json::IntsOf(*parsed, kTypeKeys[static_cast<size_t>(type)]);
  // The exact count matters: the copy below writes into a fixed array of kCardLevels.
  if (!values || values->size() != Capsules::kCardLevels) return std::nullopt;
  Capsules::LevelWeights weights{};
  std::copy(values->begin(), values->end(), weights.begin());
  if (!Usable(weights)) return std::nullopt;
  return weights;
}

// A single item that isn't an object rejects the whole list. An empty "spec" array is accepted and
// simply forces nothing.
std::optional<std::vector<ForcedCapsule>> ReadForced(const std::string& text) {
  const auto parsed = engine::json::Parse(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const auto spec = parsed->find("spec");
  if (spec == parsed->end() || !spec->is_array()) return std::nullopt;
  std::vector<ForcedCapsule> entries;
  for (const auto& item : *spec) {
    if (!item.is_object()) return std::nullopt;
    entries.push_back({engine::json::IntOf(item, "sector"), engine::json::StringOf(item, "type"),
                       engine::json::StringOf(item, "cardtype"), engine::json::IntOf(item, "cardlevel")});
  }
  return entries;
}

// The first digit of the bag stored under `key` (rebuilt by `make` when empty); the rest is stored.
int Draw(std::string_view key, const std::function<std::string()>& make, int fallback) {
  std::string bag = ExtPrefs::GetString(key, "");
  if (bag.empty()) bag = make();
  if (bag.empty()) return fallback;
  const char first = bag.front();
  // The digit is used up before it is checked, so an unusable one can't block the bag. From "2113"
  // the call returns 2 and stores "113".
  ExtPrefs::SetString(key, bag.substr(1));
  // A '0' also ends in the fallback, which is why the availability bag passes 0 as its fallback.
  return first > '0' && first <= '9' ? first - '0' : fallback;
}

// Parses the list on first use. The returned pointer points into ForcedSpec, so it must not be
// kept across a SetForcedSpec call. When two entries share a sector, the first wins.
const ForcedCapsule* ForcedOn(int level) {
  if (!Capsules::ForcedSpec) Capsules::SetForcedSpec();
  for (const ForcedCapsule& entry : *Capsules::ForcedSpec)
    if (entry.sector == level) return &entry;
  return nullptr;
}

}  // namespace

int Capsules::GetCurrCapsule() { return ExtPrefs::GetInt(pref_keys::kCurrCapsule, 0); }

void Capsules::SetCurrCapsule(int num) { ExtPrefs::SetInt(pref_keys::kCurrCapsule, num); }

std::string Capsules::TypeName(int type) {
  return type >= 0 && type < kTypeCount ? kTypeNames[static_cast<size_t>(type)] : "";
}

// Each digit gets a random key and sorting by key shuffles them. Weights {2, 1} give the digits 1,
// 1, 2; with keys 0.7, 0.1, 0.4 the bag is "121". A digit is one character, so at most nine
// weights fit.
std::string Capsules::MakeBag(std::span<const int> weights) {
  std::vector<std::pair<float, int>> keyed;
  for (size_t i = 0; i < weights.size(); ++i)
    for (int n = 0; n < weights[i]; ++n) keyed.emplace_back(engine::Random::Value(), static_cast<int>(i) + 1);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string bag;
  bag.reserve(keyed.size());
  for (const auto& [key, digit] : keyed) bag += static_cast<char>('0' + digit);
  return bag;
}

std::array<int, Capsules::kTypeCount> Capsules::GetTypeWeights() {
  if (const auto weights = ReadTypeWeights(capsule_on_sector_type_probability)) return *weights;
  engine::log::Warning("capsule rarity weights unusable, the built-in ones are used");
  // Dereferenced without a check, so the built-in text must itself pass ReadTypeWeights. Its 100,
  // 50 and 25 make a bag of 175 digits.
  return *ReadTypeWeights(kDefaultTypeProbability);
}

Capsules::LevelWeights Capsules::GetCardsChances(int type) {
  // Also keeps a bad type from indexing kTypeKeys in ReadLevelWeights.
  if (type < 0 || type >= kTypeCount) return kFallbackLevels;
  if (const auto weights = ReadLevelWeights(capsule_card_probability, type)) return *weights;
  engine::log::Warning("card level weights unusable, the built-in ones are used");
  return *ReadLevelWeights(kDefaultCardProbability, type);
}

std::string Capsules::GetNewCapsulesTypesPoolString() { return MakeBag(GetTypeWeights()); }

std::string Capsules::GetNewCardsTypesPoolString(int type) { return MakeBag(GetCardsChances(type)); }

std::string Capsules::GetNewCapsuleChanceAvailablePoolString() {
  // The percentage is rounded to tenths: 30 gives three ones and seven zeros, so three of ten
  // draws allow a capsule. The clamp keeps fill_n inside the ten entries for settings below 0 or
  // above 100.
  const int ones = std::clamp(
      engine::Round(static_cast<float>(capsule_on_sector_probability) / kPercentPerEntry), 0, kChanceEntries);
  std::array<int, kChanceEntries> entries{};
  std::fill_n(entries.begin(), ones, 1);
  std::vector<std::pair<float, int>> keyed;
  keyed.reserve(entries.size());
  for (int entry : entries) keyed.emplace_back(engine::Random::Value(), entry);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string bag;
  for (const auto& [key, entry] : keyed) bag += static_cast<char>('0' + entry);
  return bag;
}

int Capsules::GetNextCapsuleTypeFromPool() { return Draw(kTypesPool, GetNewCapsulesTypesPoolString, 1); }

// Shows the next rarity without using it up. A freshly built bag has to be stored, or the later
// draw would shuffle another one and could give a different rarity.
int Capsules::GetNextCapsuleTypeFromPoolReadOnly() {
  std::string bag = ExtPrefs::GetString(kTypesPool, "");
  if (bag.empty()) {
    bag = GetNewCapsulesTypesPoolString();
    ExtPrefs::SetString(kTypesPool, bag);
  }
  const char first = bag.empty() ? '1' : bag.front();
  return first > '0' && first <= '9' ? first - '0' : 1;
}

int Capsules::GetNextCardTypeFromPool(int type) {
  // Each rarity has its own bag, such as "cards_pool_Rare" for type 1; types out of range share
  // the "None" one.
  const std::string key = std::string(kCardsPoolPrefix) + (TypeName(type).empty() ? "None" : TypeName(type));
  const int level = Draw(
      key, [type] { return GetNewCardsTypesPoolString(type); }, 1);
  return std::clamp(level, 1, kCardLevels);
}

bool Capsules::GetCapsuleChanceAvailable() {
  return Draw(kAvailablePool, GetNewCapsuleChanceAvailablePoolString, 0) == 1;
}

// Replaces the parsed list. Since ForcedOn parses only while none is held, a later change to
// capsule_forced_specs takes effect through another call here.
void Capsules::SetForcedSpec() {
  if (auto entries = ReadForced(capsule_forced_specs)) {
    ForcedSpec = std::move(entries);
    return;
  }
  engine::log::Warning("forced capsule list unreadable, the built-in one is used");
  ForcedSpec = ReadForced(kDefaultForcedSpecs);
}

// The switch is tested here alone; the three getters below answer from the list even when it is
// off.
bool Capsules::IsForcedCapsuleInFight(int level) { return capsule_forced && ForcedOn(level) != nullptr; }

int Capsules::GetForcedCapsuleTypeOnSector(int level) {
  const ForcedCapsule* entry = ForcedOn(level);
  if (!entry) return 1;
  // Turns the array index into the capsule number, so "legendary" at index 2 returns 3. An unknown
  // name counts as simple.
  for (size_t t = 0; t < kTypeKeys.size(); ++t)
    if (entry->type == kTypeKeys[t]) return static_cast<int>(t) + 1;
  return 1;
}

int Capsules::GetForcedCardTypeOnSector(int level) {
  const ForcedCapsule* entry = ForcedOn(level);
  return entry ? GLU::GetTowerIndexByName(entry->cardtype) : 0;
}

int Capsules::GetForcedCardLevelOnSector(int level) {
  const ForcedCapsule* entry = ForcedOn(level);
  return entry && entry->cardlevel >= 1 && entry->cardlevel <= kCardLevels ? entry->cardlevel : 1;
}

void Capsules::BuyInShop(int num) {
  // Stored first, because the opening window works on the waiting capsule and opens nothing
  // without one.
  SetCurrCapsule(num);
  CollectionHooks::ShowOpenCapsuleWindow();
  GlobalSaveManager::SaveGame(false);
  // The event takes the rarity counted from 0, so capsule 3 is sent as 2.
  FirebaseManager::SendGetCapsule(num - 1, GetCapsulePlacement::Shop);
}
