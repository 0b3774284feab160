#pragma once

#include <string>
#include <string_view>

// Load and save operations of the persisted state, one pair per group of preference keys, the
// whole-save string, and the start and hint flags. Every stored list is read tolerantly: a missing
// or bad item keeps its default, surplus items are ignored, flag strings are padded.
class PrefsM {
 public:
  static constexpr int kFlagCount = 10;
  static constexpr int kUpgradeFlagLength = 500;

  // The unfinished-fight text a fight stores at every wave; "" when none was left in the middle.
  static inline std::string UncompleteStr;

  // What the store holds of the achievements and the quest, read at boot for their owners:
  // the achievement table and the quest take these texts when they are built, and store their
  // own texts under the same keys (see pref_keys.h) when they change.
  struct CollectionTexts {
    std::string achivLevels;
    std::string achivProgress;
    std::string gpgsAchivProgress;
    std::string inolaDetails;
    std::string inolaUsbParts;
  };
  static inline CollectionTexts collectionTexts;

  static void LoadAll();

  static void LoadResources();
  static void SaveResources();
  static void SaveFuel();
  static void SaveGCount();
  static void SavePay();
  static void SaveAddInfLife();
  static void SaveGetEveryDay();
  static void LoadLastTime();
  static void SaveLastTime(int offset);
  static void LoadAFXAndMusic();
  static void SaveSoundAndMusic();
  static void LoadAttackLevel();
  static void SaveAttackLevel();
  static void LoadUncompleteSector();
  static void SaveUncompleteSector();
  static void ClearUncompleteSector();
  static std::string GetManySymbols(int n, std::string_view symbol, std::string_view separator);
  // "hero_perks" of a player who bought none: six groups of ten "0".
  static std::string NoHeroPerks();

  static void LoadINIT();
  static void SaveINIT();
  static int GetINIT(int num);
  static void SetINIT(int num, char value);
  static bool CheckHelpStep(int num);
  static void SetHelpStep(int num);

  static void LoadLevels();
  static void SaveLevels();
  static void LoadUpdates();
  static void SaveUpdates();
  static void LoadMyCards();
  static void SaveMyCards();
  static void LoadInstalledCards();
  static void SaveInstalledCards();
  static void LoadHeroes();
  static void SaveHeroes();
  static void LoadAchivs();
  static void LoadInola();
  static void SaveInola();
  static void LoadWeaponAndBoosters();
  static void SaveWeaponAndBoosters();

  // The whole progress as one text of 38 fields joined by "!".
  static std::string AllVarsToString();
  // Writes a whole-save string into the store; the next boot's load takes it up.
  static void SaveStringToVars(const std::string& text);
};
