/*
 * Turns the cards installed in the tower slots into the multipliers and price cuts held in
 * GLUCards' fields. One table ties a pair of category and perk to its field and to a way of
 * folding the card's amount in. SetParams clears the fields through that table and then applies
 * the installed cards one by one, so it can run again after a change without effects piling up.
 * GetAllCards stands apart: it fills the owned list from the catalogue.
 */
#include <array>

#include "collections/cards_manager.h"
#include "collections/glu_cards.h"
#include "platform/base/log.h"

namespace {

using C = CardCategory;
using P = CardPerk;

// How a card's amount a folds into its field.
enum class Fold {
  Raise,    // x (1 + a / 100)
  Shorten,  // x (1 - a / 100 x 0.5): a shorter interval between shots
  Discount  // + a
};

// The fold decides which pointer is set: factor for Raise and Shorten, discount for Discount.
// Apply dereferences it unchecked, so rows must come from the three helpers below.
struct Effect {
  C category;
  P perk;
  Fold fold;
  float* factor = nullptr;
  int* discount = nullptr;
};

constexpr float kPercent = 100;
// With an amount of 20, Shorten multiplies by 1 - 0.2 x 0.5 = 0.9, where Raise multiplies by 1.2.
constexpr float kIntervalShare = 0.5f;

Effect Raise(C c, P p, float& f) { return {c, p, Fold::Raise, &f, nullptr}; }
Effect Shorten(C c, P p, float& f) { return {c, p, Fold::Shorten, &f, nullptr}; }
Effect Discount(C c, P p, int& d) { return {c, p, Fold::Discount, nullptr, &d}; }

// Every pair of category and perk that does something; any other pair is inert.
const std::array<Effect, 34>& Effects() {
  using G = GLUCards;
  // The array size must equal the number of rows: an extra row does not compile, and a missing one
  // leaves an entry with null pointers.
  static const std::array<Effect, 34> effects = {
      Raise(C::Ghouse, P::Damage, G::gh_damage),
      Raise(C::Ghouse, P::Radius, G::gh_radius),
      Shorten(C::Ghouse, P::Firerate, G::gh_firerate),
      Raise(C::Ghouse, P::GranadeDamage, G::gh_gren_dmg),
      Shorten(C::Ghouse, P::GranadeFirerate, G::gh_gren_firerate),
      Raise(C::Ghouse, P::RPGDamage, G::gh_rpg_dmg),
      Shorten(C::Ghouse, P::RPGFirerate, G::gh_rpg_firerate),
      Discount(C::Ghouse, P::Price, G::gh_minus_price),
      Raise(C::Minigun, P::Damage, G::minig_damage),
      Raise(C::Minigun, P::Radius, G::minig_radius),
      Shorten(C::Minigun, P::Firerate, G::minig_firerate),
      Raise(C::Minigun, P::GranadeDamage, G::minig_gren_dmg),
      Shorten(C::Minigun, P::GranadeFirerate, G::minig_gren_firerate),
      Discount(C::Minigun, P::Price, G::minig_minus_price),
      Raise(C::Hologramm, P::Damage, G::holo_damage),
      Raise(C::Hologramm, P::Radius, G::holo_radius),
      Shorten(C::Hologramm, P::Firerate, G::holo_firerate),
      Discount(C::Hologramm, P::Price, G::holo_minus_price),
      Raise(C::Tank, P::Damage, G::tank_damage),
      Raise(C::Tank, P::Radius, G::tank_radius),
      Shorten(C::Tank, P::Firerate, G::tank_firerate),
      Discount(C::Tank, P::Price, G::tank_minus_price),
      Raise(C::PVO, P::Damage, G::pvo_damage),
      Raise(C::PVO, P::Radius, G::pvo_radius),
      Shorten(C::PVO, P::Firerate, G::pvo_firerate),
      Discount(C::PVO, P::Price, G::pvo_minus_price),
      Raise(C::AZS, P::Damage, G::azs_damage),
      Raise(C::AZS, P::Radius, G::azs_radius),
      Shorten(C::AZS, P::Firerate, G::azs_firerate),
      Discount(C::AZS, P::Price, G::azs_minus_price),
      Raise(C::Base, P::BazaArmor, G::baza_armor),
      Discount(C::Other, P::OilPrice, G::oil_minus_price),
      Discount(C::Other, P::RadarPrice, G::radar_minus_price),
      Discount(C::Other, P::KatanaPrice, G::katana_minus_price),
  };
  return effects;
}

void Apply(const CardObj& card) {
  for (const Effect& effect : Effects()) {
    if (effect.category != card.Category() || effect.perk != card.Perk()) continue;
    const float a = static_cast<float>(card.amount);
    switch (effect.fold) {
      case Fold::Raise: *effect.factor *= 1 + a / kPercent; break;
      case Fold::Shorten: *effect.factor *= 1 - a / kPercent * kIntervalShare; break;
      case Fold::Discount: *effect.discount += card.amount; break;
    }
    // No pair has two rows, so the search can end at the first match.
    return;
  }
}

}  // namespace

void GLUCards::ClearVars() {
  for (const Effect& effect : Effects()) {
    if (effect.factor) *effect.factor = 1;
    if (effect.discount) *effect.discount = 0;
  }
}

void GLUCards::SetParams() {
  engine::log::Debug("GLUCards SetParams");
  // Factors multiply and discounts add onto what is already there, so they must be back at 1 and 0
  // first.
  ClearVars();
  for (const auto& row : MyInstallCards)
    for (const auto& cell : row)
      if (cell) Apply(*cell);
  engine::log::Debug("Set GLUCards params ended");
}

// Replaces the owned list with the whole catalogue, joined by commas for ArrayStrToObj. Without a
// catalogue, the list and the loaded flag stay as they were.
void GLUCards::GetAllCards() {
  const CardsManager* catalogue = CardsManager::Catalogue();
  if (!catalogue) return;
  std::string joined;
  for (const std::string& card : catalogue->cardsINI) joined += (joined.empty() ? "" : ",") + card;
  MyCards = CardObj::ArrayStrToObj(joined);
  myCardsLoaded = true;
}
