#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A card the player owns: a perk of some amount for one category of towers or the base.
struct CardObj {
  std::string Title = "0";
  int category = 0;
  int perk = 0;
  int amount = 0;
  int spriteNum = 1;
  int level = 1;
  int isNew = 0;

  // A card list string: each card "0|category|perk|amount|spriteNum|level|isNew", joined by ",";
  // an empty entry writes an empty item.
  static std::string ArrayObjToStr(std::span<const std::optional<CardObj>> cards);
  static std::string ArrayObjToStr(std::span<const CardObj> cards);
  // Every item becomes a card; missing or bad parts keep the card's defaults. "" gives no cards.
  static std::vector<CardObj> ArrayStrToObj(std::string_view text);
  // One card string; no card for an empty text.
  static std::optional<CardObj> StrToObj(std::string_view text);
};
