#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CardsManager;

// What a card is for; value + 1 is the tower tab of the upgrade and card screens.
enum class CardCategory { Ghouse = 0, Minigun, Hologramm, Tank, PVO, AZS, Base, Other };

// The stat a card changes. Which pairs of category and perk have an effect is the folding's table
// (glu_cards_params.cpp); the others are inert.
enum class CardPerk {
  Damage = 0,
  Radius,
  Firerate,
  GranadeDamage,
  GranadeFirerate,
  GranadeRadius,
  RPGDamage,
  RPGFirerate,
  MinigunHeating,
  MinigunCooling,
  Price,
  OilPrice,
  RadarPrice,
  KatanaPrice,
  BazaArmor,
  BazaRecoveryTime,
  AZSBurnTime,
};

// A card: a perk of some amount (percent, or an absolute discount for the price perks) for one
// category of towers, the bases or the support buildings.
struct CardObj {
  static constexpr int kCategoryCount = 8;
  static constexpr int kPerkCount = 17;
  static constexpr int kMaxLevel = 5;
  // The largest amount read back: percent for the stat perks, coins for the price perks.
  static constexpr int kMaxAmount = 100;
  static constexpr int kMaxDiscount = 1000;
  // isNew: 1 not seen yet, 0 seen, 2 sold (kept in the owned list, hidden everywhere).
  static constexpr int kSeen = 0, kUnseen = 1, kSold = 2;

  std::string Title = "0";
  int category = 0;
  int perk = 0;
  int amount = 0;
  int spriteNum = 1;  // 1-based index among the catalogue's icons
  int level = 1;
  int isNew = kUnseen;

  CardCategory Category() const { return static_cast<CardCategory>(category); }
  CardPerk Perk() const { return static_cast<CardPerk>(perk); }
  bool IsPricePerk() const {
    return perk >= static_cast<int>(CardPerk::Price) && perk <= static_cast<int>(CardPerk::KatanaPrice);
  }
  // Category, perk and icon written one after another ("1021"): the id offers name a card by.
  std::string Id() const;
  // The term of the card's name.
  std::string NameTerm() const { return "card_" + Id(); }

  // A card string: "0|category|perk|amount|spriteNum|level|isNew". A field that is missing, not a
  // number, 0 or out of its range reads as its default (0, 0, 0, 1, 1, 0).
  static std::string ObjToStr(const CardObj& card);
  // No card for an empty text.
  static std::optional<CardObj> StrToObj(std::string_view text);
  // A card list string: card strings joined by ","; an empty cell writes an empty item.
  static std::string ArrayObjToStr(std::span<const std::optional<CardObj>> cards);
  static std::string ArrayObjToStr(std::span<const CardObj> cards);
  // "" gives no cards; every item becomes a card.
  static std::vector<CardObj> ArrayStrToObj(std::string_view text);
  static CardObj newObjFrom(const CardObj& card) { return card; }
  // Same category, perk, amount, icon and level; the title and the seen mark do not count.
  static bool MatchCardsObj(const std::optional<CardObj>& a, const std::optional<CardObj>& b);

  // The catalogue picks. Each rebuilds GLUCards::AllCards from the holder and returns a copy of a
  // catalogue record; an empty catalogue gives nothing.
  static void CardsManagerToArrayObj(const CardsManager& manager);
  // A random card of the level; with none of that level, any card.
  static std::optional<CardObj> GetCardByLevel(const CardsManager& manager, int level);
  // A random card of the category and level; with none, one of the level, then any card.
  static std::optional<CardObj> GetCardByCategoryAndLevel(const CardsManager& manager, int category,
                                                          int level);
  // The first card of the level with the id, in catalogue order; nothing when there is none.
  static std::optional<CardObj> GetSpecificCard(const CardsManager& manager, int level, std::string_view id);
  // The card a capsule shows while it spins: preferably one not held yet, of a random level cap.
  static std::optional<CardObj> GetRandomCard(const CardsManager& manager);

  // Held: equal to an owned card (sold ones included) or an installed one.
  static bool CardIsContains(const CardObj& card);
  // The lowest level among the catalogue cards not held; 5 when all are.
  static int MinLevelCardsAvailable();
  // Fewer cards held (owned, sold ones included, plus installed) than the catalogue has.
  static bool CardsIsAvailable(const CardsManager& manager);
};
