/*
 * Moves the cards, heroes, achievements and quest between the preference store and the static
 * collections that hold them in play. Loading splits a stored text and fills the collection by
 * position, and saving walks it in the same order and joins the items again, so the two sides of a
 * pair must change together. Achievement and quest texts are also kept in collectionTexts. Their
 * tables have to exist before saved progress is read into them.
 */
#include "collections/achiv.h"
#include "collections/achiv_gpgs.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "collections/inola.h"
#include "core/ext_prefs.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/saved_list.h"
#include "platform/base/log.h"

using namespace pref_keys;

namespace {

// Used to reserve room for the flattened grid when it is saved.
constexpr int kInstalledCells = GLUCards::kCategoryCount * GLUCards::kSlotCount;

// Lets the loaders index past the end of a short list: a missing item reads as "", just like an
// item stored empty.
std::string ItemOrEmpty(const std::vector<std::string>& items, size_t i) {
  return i < items.size() ? items[i] : std::string();
}

}  // namespace

std::string PrefsM::NoHeroPerks() {
  // The group for one hero is built first and then repeated with "|" between the copies, the
  // layout that LoadHeroes splits.
  const std::string group = GetManySymbols(Hero::kPerkCount, "0", ",");
  return GetManySymbols(Heroes::kHeroCount, group, "|");
}

void PrefsM::LoadMyCards() {
  GLUCards::MyCards = CardObj::ArrayStrToObj(ExtPrefs::GetString(kMyCards, ""));
  // Set last, so the flag is raised only once MyCards holds the stored cards.
  GLUCards::myCardsLoaded = true;
}

void PrefsM::SaveMyCards() { ExtPrefs::SetString(kMyCards, CardObj::ArrayObjToStr(GLUCards::MyCards)); }

void PrefsM::LoadInstalledCards() {
  std::string text = ExtPrefs::GetString(kInstalledCards, kInstalledCardsDefault);
  // Covers a key that is present but holds an empty text.
  if (text.empty()) text = kInstalledCardsDefault;
  const auto items = Logic::Split(text, ',');
  // The grid is filled on the side and assigned in one go, replacing all earlier cells.
  GLUCards::InstallGrid grid{};
  for (int row = 0; row < GLUCards::kCategoryCount; ++row)
    for (int slot = 0; slot < GLUCards::kSlotCount; ++slot)
      grid[row][slot] = CardObj::StrToObj(
          ItemOrEmpty(items, static_cast<size_t>(row) * GLUCards::kSlotCount + static_cast<size_t>(slot)));
  GLUCards::MyInstallCards = grid;
}

void PrefsM::SaveInstalledCards() {
  std::vector<std::optional<CardObj>> cells;
  cells.reserve(kInstalledCells);
  // This row-by-row order has to match the row * kSlotCount + slot index in LoadInstalledCards, or
  // cards would come back in other cells.
  for (const auto& row : GLUCards::MyInstallCards)
    for (const auto& cell : row) cells.push_back(cell);
  ExtPrefs::SetString(kInstalledCards, CardObj::ArrayObjToStr(cells));
}

void PrefsM::LoadHeroes() {
  const auto levels = Logic::Split(ExtPrefs::GetString(kHeroLevels, kHeroListDefault), ',');
  const auto exps = Logic::Split(ExtPrefs::GetString(kHeroExps, kHeroListDefault), ',');
  const auto perkGroups = Logic::Split(ExtPrefs::GetString(kHeroPerks, NoHeroPerks()), '|');
  // Has to run before the loop, which walks the heroes it sets up. A level or experience item that
  // does not parse leaves the value found there.
  Heroes::SetHeroes();
  for (size_t h = 0; h < Heroes::heroes.size(); ++h) {
    Hero& hero = Heroes::heroes[h];
    if (const auto level = saved_list::ParseInt(ItemOrEmpty(levels, h))) hero.level = *level;
    if (const auto exp = saved_list::ParseInt(ItemOrEmpty(exps, h))) hero.exp = *exp;
    const auto perks = Logic::Split(ItemOrEmpty(perkGroups, h), ',');
    // Only the exact text "1" marks a perk as bought. The double bound ignores surplus flags and
    // leaves perks without a flag untouched.
    for (size_t p = 0; p < perks.size() && p < hero.perks.size(); ++p) hero.perks[p].isBuy = perks[p] == "1";
    // A stored level above the maximum is lowered to it, and a hero at the maximum keeps no
    // experience.
    if (hero.level >= Heroes::MAX_LEVEL) {
      hero.level = Heroes::MAX_LEVEL;
      hero.exp = 0;
    }
  }
}

void PrefsM::SaveHeroes() {
  engine::log::Debug("SaveHeroes()");
  std::vector<int> levels;
  std::vector<int> exps;
  std::vector<std::string> perkGroups;
  for (const Hero& hero : Heroes::heroes) {
    levels.push_back(hero.level);
    exps.push_back(hero.exp);
    // A plain bool array is needed because the join takes a span of bool, which the packed
    // std::vector<bool> cannot provide.
    std::array<bool, Hero::kPerkCount> flags{};
    for (size_t p = 0; p < hero.perks.size(); ++p) flags[p] = hero.perks[p].isBuy;
    perkGroups.push_back(Logic::aBoolToIntJoin(flags, ","));
  }
  ExtPrefs::SetString(kHeroLevels, Logic::aIntJoin(levels, ","));
  ExtPrefs::SetString(kHeroExps, Logic::aIntJoin(exps, ","));
  ExtPrefs::SetString(kHeroPerks, Logic::aStringListJoin(perkGroups, "|"));
}

void PrefsM::LoadAchivs() {
  collectionTexts.achivLevels = ExtPrefs::GetString(kAchivLevels, "");
  collectionTexts.achivProgress = ExtPrefs::GetString(kAchivProgress, "");
  collectionTexts.gpgsAchivProgress = ExtPrefs::GetString(kGpgsAchivProgress, "");
  Achiv::Load(collectionTexts.achivLevels, collectionTexts.achivProgress);
  // The table is built only when it is empty and always ahead of LoadProgress, which takes the
  // saved progress text.
  if (AchivGPGS::achivs.empty()) AchivGPGS::SetAchivs();
  AchivGPGS::LoadProgress(collectionTexts.gpgsAchivProgress);
}

void PrefsM::LoadInola() {
  if (Inola::UsbParts.empty()) Inola::SetUSBParts();
  collectionTexts.inolaDetails = ExtPrefs::GetString(kInolaDetails, "");
  // Both texts are read before the check below, which looks at the drive records alone to decide
  // whether the whole quest was saved.
  collectionTexts.inolaUsbParts = ExtPrefs::GetString(kInolaUsbParts, "");
  // The first run keeps the placement just made, so that it is made once per installation.
  if (!Inola::IsSavedPlacement(collectionTexts.inolaUsbParts)) {
    Inola::SetDetails();
    Inola::SetUSBParts();
    SaveInola();
  }
  // After a first run this reads the new placement, because SaveInola has just put its texts into
  // collectionTexts.
  Inola::ReadSaved(collectionTexts.inolaDetails, collectionTexts.inolaUsbParts);
}

void PrefsM::SaveInola() {
  // The copies in memory are renewed first and then stored, so collectionTexts and the store hold
  // the same texts.
  collectionTexts.inolaDetails = Inola::DetailsText();
  collectionTexts.inolaUsbParts = Inola::UsbPartsText();
  ExtPrefs::SetString(kInolaDetails, collectionTexts.inolaDetails);
  ExtPrefs::SetString(kInolaUsbParts, collectionTexts.inolaUsbParts);
}
