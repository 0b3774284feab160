#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rarity of a capsule. Its number (value + 1: 1 simple, 2 rare, 3 legendary; 0 none) names the
// capsule waiting to be opened, in the shop, the win window and the daily bonus.
enum class CapsuleType { Simple = 0, Rare, Legendary };

// A level on which the first win gives a fixed capsule with a fixed card.
struct ForcedCapsule {
  int sector = 0;
  std::string type;
  std::string cardtype;
  int cardlevel = 1;
};

// Capsules: the settings (remote values may replace them), the pending capsule, and the shuffled
// bags of digits that decide whether a capsule may drop, its rarity and the level of its card, so
// that over one bag the outcomes follow the weights exactly.
class Capsules {
 public:
  static constexpr int kTypeCount = 3;
  static constexpr int kCardLevels = 5;
  using LevelWeights = std::array<int, kCardLevels>;

  static constexpr long kDefaultOnSector = 4;
  static constexpr long kDefaultMinSector = 12;
  static constexpr long kDefaultProbability = 30;
  static constexpr const char* kDefaultTypeProbability = R"({"simple":"100","rare":"50","legendary":"25"})";
  static constexpr const char* kDefaultCardProbability =
      R"({"simple":[85,7,5,2,1],"rare":[60,20,10,7,3],"legendary":[40,25,20,10,5]})";
  static constexpr const char* kDefaultForcedSpecs =
      R"({"spec":[{"sector":"5","type":"legendary","cardtype":"SiegeHouse","cardlevel":"4"},)"
      R"({"sector":"10","type":"rare","cardtype":"Tank","cardlevel":"3"}]})";

  // The first level a capsule may drop on (0: never); on a level won before in this mode only from
  // this level on; the percent of fights that may drop one.
  static inline long capsule_on_sector = kDefaultOnSector;
  static inline long capsule_on_sector_min_sector = kDefaultMinSector;
  static inline long capsule_on_sector_probability = kDefaultProbability;
  static inline std::string capsule_on_sector_type_probability = kDefaultTypeProbability;
  static inline std::string capsule_card_probability = kDefaultCardProbability;
  static inline bool capsule_forced = false;
  static inline std::string capsule_forced_specs = kDefaultForcedSpecs;

  static inline std::optional<std::vector<ForcedCapsule>> ForcedSpec;
  // The capsule awarded after the running win is a forced one; cleared once its card is shown.
  static inline bool IsForced = false;

  static int GetCurrCapsule();
  static void SetCurrCapsule(int num);

  static int GetNextCapsuleTypeFromPool();
  static int GetNextCapsuleTypeFromPoolReadOnly();
  // A card level 1 to 5 from the bag of capsule type 0 to 2.
  static int GetNextCardTypeFromPool(int type);
  static bool GetCapsuleChanceAvailable();

  static std::string GetNewCapsulesTypesPoolString();
  static std::string GetNewCardsTypesPoolString(int type);
  static std::string GetNewCapsuleChanceAvailablePoolString();
  // The weights of the rarities (simple, rare, legendary) and of the card levels of type 0 to 2;
  // remote values that are malformed, negative or sum to 0 give way to the built-in ones.
  static std::array<int, kTypeCount> GetTypeWeights();
  static LevelWeights GetCardsChances(int type);
  // The member name of a capsule type ("Simple"), which the level bags' keys end in.
  static std::string TypeName(int type);

  static void SetForcedSpec();
  static bool IsForcedCapsuleInFight(int level);
  static int GetForcedCapsuleTypeOnSector(int level);
  static int GetForcedCardTypeOnSector(int level);
  static int GetForcedCardLevelOnSector(int level);

  // A bought capsule becomes the pending one and is saved at once; the opening window is the
  // caller's to show.
  static void BuyInShop(int num);

  // A bag from weights: digit i + 1 exactly w[i] times, shuffled.
  static std::string MakeBag(std::span<const int> weights);
};
