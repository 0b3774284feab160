#include "collections/card_obj.h"

#include <fmt/format.h>

#include "core/logic.h"
#include "core/saved_list.h"

namespace {

std::string CardText(const CardObj& card) {
  return fmt::format("0|{}|{}|{}|{}|{}|{}", card.category, card.perk, card.amount, card.spriteNum, card.level,
                     card.isNew);
}

CardObj ReadCard(std::string_view item) {
  const auto parts = Logic::Split(item, '|');
  CardObj card;
  const auto read = [&](size_t i, int& field) {
    if (i < parts.size())
      if (const auto value = saved_list::ParseInt(parts[i])) field = *value;
  };
  read(1, card.category);
  read(2, card.perk);
  read(3, card.amount);
  read(4, card.spriteNum);
  read(5, card.level);
  read(6, card.isNew);
  return card;
}

}  // namespace

std::string CardObj::ArrayObjToStr(std::span<const std::optional<CardObj>> cards) {
  std::string text;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) text += ',';
    if (cards[i]) text += CardText(*cards[i]);
  }
  return text;
}

std::string CardObj::ArrayObjToStr(std::span<const CardObj> cards) {
  std::string text;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) text += ',';
    text += CardText(cards[i]);
  }
  return text;
}

std::vector<CardObj> CardObj::ArrayStrToObj(std::string_view text) {
  std::vector<CardObj> cards;
  if (text.empty()) return cards;
  for (const auto& item : Logic::Split(text, ',')) cards.push_back(ReadCard(item));
  return cards;
}

std::optional<CardObj> CardObj::StrToObj(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return ReadCard(text);
}
