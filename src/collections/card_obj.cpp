/*
 * Turns cards into saved text and back, and picks cards from the catalogue. Reading goes through
 * ReadCard, which replaces a bad field with its default, so malformed text still yields a card.
 * The picks rebuild the shared GLUCards::AllCards from the holder's strings, then search it and
 * return copies. The held-card checks compare against MyCards and MyInstallCards;
 * MinLevelCardsAvailable takes AllCards as it stands, so it needs a rebuild first.
 */
#include "collections/card_obj.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "collections/cards_manager.h"
#include "collections/glu_cards.h"
#include "core/logic.h"
#include "core/saved_list.h"
#include "platform/base/random.h"

namespace {

// The random level cap of the spinning card: 0 to 5.
constexpr int kSpinCapLimit = 6;

// A stored number within [low, high], else the default; 0 is "unset" and reads as the default.
int Field(const std::vector<std::string>& parts, size_t i, int low, int high, int fallback) {
  if (i >= parts.size()) return fallback;
  const auto value = saved_list::ParseInt(parts[i]);
  if (!value || *value == 0 || *value < low || *value > high) return fallback;
  return *value;
}

CardObj ReadCard(std::string_view text) {
  const auto parts = Logic::Split(text, '|');
  CardObj card;
  card.category = Field(parts, 1, 0, CardObj::kCategoryCount - 1, 0);
  card.perk = Field(parts, 2, 0, CardObj::kPerkCount - 1, 0);
  // The perk must be read before the amount because it picks the limit: "0|1|10|150|3|2|1" has
  // price perk 10 and keeps 150, while with perk 0 the same 150 exceeds 100 and reads as 0.
  card.amount = Field(parts, 3, 0, card.IsPricePerk() ? CardObj::kMaxDiscount : CardObj::kMaxAmount, 0);
  card.spriteNum = Field(parts, 4, 1, std::numeric_limits<int>::max(), 1);
  card.level = Field(parts, 5, 1, CardObj::kMaxLevel, 1);
  // A missing mark reads as seen, unlike a freshly constructed card, which starts unseen.
  card.isNew = Field(parts, 6, CardObj::kSeen, CardObj::kSold, CardObj::kSeen);
  return card;
}

const std::vector<CardObj>& Catalogue(const CardsManager& manager) {
  CardObj::CardsManagerToArrayObj(manager);
  return GLUCards::AllCards;
}

// A uniform draw among the cards that pass the first filter that any card passes.
template <typename... Filters>
std::optional<CardObj> DrawFirstMatching(const std::vector<CardObj>& cards, Filters... filters) {
  std::optional<CardObj> drawn;
  const auto tryFilter = [&](const auto& filter) {
    // The fold below runs the filters left to right, so once one has drawn, the looser ones after
    // it do nothing.
    if (drawn) return;
    std::vector<size_t> matching;
    for (size_t i = 0; i < cards.size(); ++i)
      if (filter(cards[i])) matching.push_back(i);
    // Leaves the choice to the next filter and avoids asking for a random index into an empty
    // list.
    if (matching.empty()) return;
    drawn = cards[matching[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(matching.size())))]];
  };
  (tryFilter(filters), ...);
  return drawn;
}

bool Any(const CardObj&) { return true; }

}  // namespace

// The level is left out, so cards differing only in level share an id; GetSpecificCard therefore
// takes both.
std::string CardObj::Id() const { return fmt::format("{}{}{}", category, perk, spriteNum); }

// The leading 0 fills the place the title has in catalogue strings, which keeps the category at
// part 1 for ReadCard. The title itself is not saved.
std::string CardObj::ObjToStr(const CardObj& card) {
  return fmt::format("0|{}|{}|{}|{}|{}|{}", card.category, card.perk, card.amount, card.spriteNum, card.level,
                     card.isNew);
}

std::optional<CardObj> CardObj::StrToObj(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return ReadCard(text);
}

std::string CardObj::ArrayObjToStr(std::span<const std::optional<CardObj>> cards) {
  std::string text;
  for (size_t i = 0; i < cards.size(); ++i) {
    // Written before the cell is checked, so positions survive: an empty first cell before a card
    // gives ",0|1|0|10|3|2|0".
    if (i > 0) text += ',';
    if (cards[i]) text += ObjToStr(*cards[i]);
  }
  return text;
}

std::string CardObj::ArrayObjToStr(std::span<const CardObj> cards) {
  std::string text;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) text += ',';
    text += ObjToStr(cards[i]);
  }
  return text;
}

std::vector<CardObj> CardObj::ArrayStrToObj(std::string_view text) {
  std::vector<CardObj> cards;
  if (text.empty()) return cards;
  for (const auto& item : Logic::Split(text, ',')) cards.push_back(ReadCard(item));
  return cards;
}

bool CardObj::MatchCardsObj(const std::optional<CardObj>& a, const std::optional<CardObj>& b) {
  return a && b && a->category == b->category && a->perk == b->perk && a->amount == b->amount &&
         a->spriteNum == b->spriteNum && a->level == b->level;
}

void CardObj::CardsManagerToArrayObj(const CardsManager& manager) {
  // Empty strings are skipped below, so an index into AllCards can differ from one into cardsINI.
  GLUCards::AllCards.clear();
  for (const std::string& text : manager.cardsINI)
    if (!text.empty()) GLUCards::AllCards.push_back(ReadCard(text));
}

std::optional<CardObj> CardObj::GetCardByLevel(const CardsManager& manager, int level) {
  return DrawFirstMatching(
      Catalogue(manager), [level](const CardObj& card) { return card.level == level; }, Any);
}

std::optional<CardObj> CardObj::GetCardByCategoryAndLevel(const CardsManager& manager, int category,
                                                          int level) {
  return DrawFirstMatching(
      Catalogue(manager),
      [category, level](const CardObj& card) { return card.category == category && card.level == level; },
      [level](const CardObj& card) { return card.level == level; }, Any);
}

std::optional<CardObj> CardObj::GetSpecificCard(const CardsManager& manager, int level, std::string_view id) {
  for (const CardObj& card : Catalogue(manager))
    if (card.level == level && card.Id() == id) return card;
  return std::nullopt;
}

std::optional<CardObj> CardObj::GetRandomCard(const CardsManager& manager) {
  int cap = engine::Random::Range(0, kSpinCapLimit);
  const bool available = CardsIsAvailable(manager);
  const std::vector<CardObj>& cards = Catalogue(manager);
  // Reads the list Catalogue has just rebuilt. Raising the cap to the lowest level not held gives
  // the first filter something to find: a roll of 0 with all cards of levels 1 and 2 held becomes
  // 3 if a level 3 card is not.
  cap = std::max(cap, MinLevelCardsAvailable());
  if (!available) return DrawFirstMatching(cards, Any);
  return DrawFirstMatching(
      cards, [cap](const CardObj& card) { return card.level <= cap && !CardIsContains(card); },
      [cap](const CardObj& card) { return card.level <= cap; }, Any);
}

bool CardObj::CardIsContains(const CardObj& card) {
  for (const CardObj& owned : GLUCards::MyCards)
    if (MatchCardsObj(owned, card)) return true;
  for (const auto& row : GLUCards::MyInstallCards)
    for (const auto& cell : row)
      if (MatchCardsObj(cell, card)) return true;
  return false;
}

int CardObj::MinLevelCardsAvailable() {
  int lowest = kMaxLevel;
  for (const CardObj& card : GLUCards::AllCards)
    if (!CardIsContains(card)) lowest = std::min(lowest, card.level);
  return lowest;
}

bool CardObj::CardsIsAvailable(const CardsManager& manager) {
  if (GLUCards::AllCards.empty()) CardsManagerToArrayObj(manager);
  // Counts cards without comparing them, so two equal cards in MyCards count as two.
  size_t held = GLUCards::MyCards.size();
  for (const auto& row : GLUCards::MyInstallCards)
    for (const auto& cell : row) held += cell.has_value();
  return held < GLUCards::AllCards.size();
}
