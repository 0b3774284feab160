// Card strings and card list strings: whatever is read writes out as a string that reads back as
// the same cards; then the list is taken up as the player's cards and installed cards are loaded.
#include <cstdlib>

#include "collections/card_obj.h"
#include "collections/glu_cards.h"
#include "core/ext_prefs.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "fuzz_game.h"

namespace {

void CheckSame(const std::vector<CardObj>& first, const std::vector<CardObj>& second) {
  if (first.size() != second.size()) std::abort();
  for (size_t i = 0; i < first.size(); ++i)
    if (!CardObj::MatchCardsObj(first[i], second[i])) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::AsText(data, size));
  fuzz::Game();
  if (const auto card = CardObj::StrToObj(text)) {
    const auto again = CardObj::StrToObj(CardObj::ObjToStr(*card));
    if (!again || !CardObj::MatchCardsObj(card, again)) std::abort();
  }
  const std::vector<CardObj> cards = CardObj::ArrayStrToObj(text);
  CheckSame(cards, CardObj::ArrayStrToObj(CardObj::ArrayObjToStr(cards)));
  ExtPrefs::SetString(pref_keys::kMyCards, text);
  ExtPrefs::SetString(pref_keys::kInstalledCards, text);
  PrefsM::LoadMyCards();
  PrefsM::LoadInstalledCards();
  PrefsM::SaveMyCards();
  PrefsM::SaveInstalledCards();
  return 0;
}
