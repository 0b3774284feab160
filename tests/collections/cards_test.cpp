/*
 * Follows cards from catalogue text to their effect in a fight. Card strings become CardObj
 * values, picks choose among the cards of a CardsManager, and GLUCards::SetParams() folds the
 * installed cards into static factors and discounts. Those values change only when SetParams()
 * runs, so each test calls it after editing MyInstallCards. Held, installed and catalogue cards
 * are static lists shared by the tests, and the fixture empties them. The last test runs the tools
 * that write the catalogue strings from a scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "collections/card_obj.h"
#include "collections/cards_manager.h"
#include "collections/glu_cards.h"
#include "core/constants.h"
#include "platform/base/random.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace {

class CardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::Random::Seed(7);
    GLUCards::MyCards.clear();
    GLUCards::MyInstallCards = {};
    GLUCards::AllCards.clear();
  }
  // A holder with the given catalogue strings.
  CardsManager& Holder(std::string cards) {
    // The text goes into the attribute as it is, so it must not contain quotes or markup;
    // semicolons separate the cards.
    engine::Object* object =
        engine::Templates::InstantiateText("<object><CardsManager cardsINI=\"" + cards + "\"/></object>");
    // The component belongs to the scene object, so the reference must not be used after the world
    // is reset.
    return *object->GetComponent<CardsManager>();
  }
};

TEST_F(CardsTest, ACardStringReadsBackAsWritten) {
  // The fields are title, category, perk, amount, icon number, level and seen mark, in that order.
  const auto card = CardObj::StrToObj("0|0|0|10|4|3|1");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->Category(), CardCategory::Ghouse);
  EXPECT_EQ(card->Perk(), CardPerk::Damage);
  EXPECT_EQ(card->amount, 10);
  EXPECT_EQ(card->spriteNum, 4);
  EXPECT_EQ(card->level, 3);
  EXPECT_EQ(card->isNew, CardObj::kUnseen);
  EXPECT_EQ(CardObj::ObjToStr(*card), "0|0|0|10|4|3|1");
  // Empty text gives no card at all, unlike a lone title, which gives a card made of defaults.
  EXPECT_FALSE(CardObj::StrToObj(""));
}

TEST_F(CardsTest, MissingBadOrOutOfRangeFieldsTakeTheirDefaults) {
  // Holds a card text and the values expected once each field has been checked.
  struct Case {
    const char* text;
    int category, perk, amount, spriteNum, level, isNew;
  };
  // Each field is judged on its own. In the first text the icon 0 and level 0 become 1 and the
  // mark x becomes 0, while category 3, perk 2 and amount 15 are kept. In the second every number
  // is out of range, and the fourth passes through unchanged.
  for (const Case& c : {Case{"0|3|2|15|0|0|x", 3, 2, 15, 1, 1, 0},
                        Case{"0|9|17|101|-4|6|3", 0, 0, 0, 1, 1, 0}, Case{"title|-1|x", 0, 0, 0, 1, 1, 0},
                        Case{"0|7|13|50|21|5|2", 7, 13, 50, 21, 5, 2}, Case{"0", 0, 0, 0, 1, 1, 0}}) {
    const auto card = CardObj::StrToObj(c.text);
    ASSERT_TRUE(card) << c.text;
    EXPECT_EQ(card->category, c.category) << c.text;
    EXPECT_EQ(card->perk, c.perk) << c.text;
    EXPECT_EQ(card->amount, c.amount) << c.text;
    EXPECT_EQ(card->spriteNum, c.spriteNum) << c.text;
    EXPECT_EQ(card->level, c.level) << c.text;
    EXPECT_EQ(card->isNew, c.isNew) << c.text;
  }
}

TEST_F(CardsTest, IdentityIgnoresTitleAndSeenMark) {
  // The two cards differ in title and seen mark only, so they count as the same card until the
  // level changes.
  CardObj a{"A", 1, 0, 10, 21, 4, 1};
  CardObj b{"B", 1, 0, 10, 21, 4, 2};
  EXPECT_TRUE(CardObj::MatchCardsObj(a, b));
  b.level = 3;
  EXPECT_FALSE(CardObj::MatchCardsObj(a, b));
  EXPECT_FALSE(CardObj::MatchCardsObj(a, std::nullopt));
  // The id joins category, perk and icon number: 1, 0 and 21 give 1021. Amount and level are not
  // part of it, so all levels of a card share one id.
  EXPECT_EQ(a.Id(), "1021");
  EXPECT_EQ(a.NameTerm(), "card_1021");
}

TEST_F(CardsTest, PicksWithoutAMatchFallBackInsteadOfDrawingForever) {
  // One card of category 0 at level 1 and one of category 3 at level 3, so each request below that
  // has no match must reach a known fallback.
  const CardsManager& holder = Holder("g|0|0|10|1|1|1;t|3|0|10|2|3|1");
  auto card = CardObj::GetCardByCategoryAndLevel(holder, 3, 3);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->category, 3);
  card = CardObj::GetCardByCategoryAndLevel(holder, 5, 3);
  ASSERT_TRUE(card) << "no flame card: one of that level";
  EXPECT_EQ(card->level, 3);
  // Neither the category nor the level exists here, so the search widens twice, first to the level
  // alone and then to the whole catalogue.
  card = CardObj::GetCardByCategoryAndLevel(holder, 5, 4);
  ASSERT_TRUE(card) << "none of that level: any card";
  card = CardObj::GetCardByLevel(holder, 5);
  ASSERT_TRUE(card);
  EXPECT_FALSE(CardObj::GetCardByLevel(Holder(""), 1)) << "an empty catalogue gives nothing";
  EXPECT_FALSE(CardObj::GetRandomCard(Holder("")));
  // A pick by id has no fallback: card 302 exists at level 3 only, so asking for level 2 gives
  // nothing.
  EXPECT_FALSE(CardObj::GetSpecificCard(holder, 2, "302"));
  EXPECT_TRUE(CardObj::GetSpecificCard(holder, 3, "302"));
}

TEST_F(CardsTest, TheSpinningCardPrefersCardsNotHeldAndCountsSoldOnes) {
  const CardsManager& holder = Holder("a|0|0|10|1|1|1;b|1|0|10|2|1|1;c|2|0|10|3|1|1");
  // A sold card still counts as held, and so does an installed one below, which leaves category 2
  // as the only card not held.
  GLUCards::MyCards = {CardObj{"0", 0, 0, 10, 1, 1, CardObj::kSold}};
  GLUCards::MyInstallCards[1][0] = CardObj{"0", 1, 0, 10, 2, 1, 0};
  // The pick is random, so it is repeated: if all three cards were equally likely, thirty hits in
  // a row would be practically impossible.
  for (int i = 0; i < 30; ++i) {
    const auto card = CardObj::GetRandomCard(holder);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->category, 2);
  }
  // With the third card held too, no new card is left and the pick falls back to the whole
  // catalogue.
  GLUCards::MyCards.push_back(CardObj{"0", 2, 0, 10, 3, 1, 0});
  EXPECT_FALSE(CardObj::CardsIsAvailable(holder));
  EXPECT_TRUE(CardObj::GetRandomCard(holder)) << "all held: still a card to show";
}

TEST_F(CardsTest, InstalledCardsFoldIntoTheFightsFactors) {
  // With nothing installed, factors are 1 and discounts are 0.
  GLUCards::SetParams();
  EXPECT_FLOAT_EQ(GLUCards::tank_damage, 1);
  EXPECT_EQ(GLUCards::gh_minus_price, 0);
  // The first index is the category and has to match the card's own; the second is the slot within
  // it.
  GLUCards::MyInstallCards[3][0] = CardObj{"0", 3, 0, 10, 1, 1, 0};   // tank damage
  GLUCards::MyInstallCards[0][0] = CardObj{"0", 0, 2, 20, 1, 1, 0};   // siege house fire rate
  GLUCards::MyInstallCards[0][1] = CardObj{"0", 0, 10, 30, 1, 1, 0};  // siege house price
  GLUCards::MyInstallCards[1][0] = CardObj{"0", 1, 5, 40, 1, 1, 0};   // minigun grenade radius: inert
  GLUCards::MyInstallCards[6][1] = CardObj{"0", 6, 14, 25, 1, 1, 0};  // base armour
  GLUCards::MyInstallCards[7][0] = CardObj{"0", 7, 13, 80, 1, 1, 0};  // missile launcher price
  GLUCards::MyInstallCards[2][0] = CardObj{"0", 2, 7, 50, 1, 1, 0};   // hologram rocket rate: inert
  GLUCards::SetParams();
  // Amounts are percentages for the factors: 10 raises tank damage to 1.1 and 25 raises base
  // armour to 1.25. For the fire rate a better card lowers the factor, here from 1 to 0.9 for an
  // amount of 20. Price perks keep the plain amount as a discount.
  EXPECT_FLOAT_EQ(GLUCards::tank_damage, 1.1f);
  EXPECT_FLOAT_EQ(GLUCards::gh_firerate, 0.9f);
  EXPECT_EQ(GLUCards::gh_minus_price, 30);
  EXPECT_FLOAT_EQ(GLUCards::baza_armor, 1.25f);
  EXPECT_EQ(GLUCards::katana_minus_price, 80);
  // A perk that has no effect for its category must leave the factors of that category at 1.
  EXPECT_FLOAT_EQ(GLUCards::minig_gren_dmg, 1);
  EXPECT_FLOAT_EQ(GLUCards::minig_gren_firerate, 1);
  EXPECT_FLOAT_EQ(GLUCards::holo_firerate, 1);
  // If SetParams() multiplied onto the previous result, the effect of a removed card would stay
  // and grow with each call.
  GLUCards::MyInstallCards = {};
  GLUCards::SetParams();
  EXPECT_FLOAT_EQ(GLUCards::tank_damage, 1) << "folding starts from neutral values";
  EXPECT_EQ(GLUCards::katana_minus_price, 0);
}

// The shipped catalogue: every effective pair at every level, the offers' card, and no discount
// that would make a building cost nothing.
TEST_F(CardsTest, TheCatalogueHoldsEveryEffectivePairAtEveryLevel) {
  const CardsManager* catalogue = CardsManager::Catalogue();
  ASSERT_TRUE(catalogue);
  // Copies the holder's cards into GLUCards::AllCards, which the loop below reads.
  CardObj::CardsManagerToArrayObj(*catalogue);
  std::set<std::tuple<int, int, int>> pairs;
  std::set<int> icons;
  for (const CardObj& card : GLUCards::AllCards) {
    pairs.insert({card.category, card.perk, card.level});
    ASSERT_TRUE(catalogue->Icon(card.spriteNum)) << card.Id();
    // Installing it alone must change some factor.
    GLUCards::MyInstallCards = {};
    // The other slots are empty, so any change in the sums below comes from this one card.
    GLUCards::MyInstallCards[static_cast<size_t>(card.category)][0] = card;
    GLUCards::SetParams();
    const int discounts =
        GLUCards::gh_minus_price + GLUCards::minig_minus_price + GLUCards::holo_minus_price +
        GLUCards::tank_minus_price + GLUCards::pvo_minus_price + GLUCards::azs_minus_price +
        GLUCards::katana_minus_price + GLUCards::radar_minus_price + GLUCards::oil_minus_price;
    // Untouched factors are exactly 1 and leave the product alone, so a product other than 1 shows
    // that this card moved a factor. A new factor has to be added here, or its cards would be
    // reported as inert.
    const float factors =
        GLUCards::gh_damage * GLUCards::gh_radius * GLUCards::gh_firerate * GLUCards::gh_gren_dmg *
        GLUCards::gh_gren_firerate * GLUCards::gh_rpg_dmg * GLUCards::gh_rpg_firerate *
        GLUCards::minig_damage * GLUCards::minig_radius * GLUCards::minig_firerate *
        GLUCards::minig_gren_dmg * GLUCards::minig_gren_firerate * GLUCards::holo_damage *
        GLUCards::holo_radius * GLUCards::holo_firerate * GLUCards::tank_damage * GLUCards::tank_radius *
        GLUCards::tank_firerate * GLUCards::pvo_damage * GLUCards::pvo_radius * GLUCards::pvo_firerate *
        GLUCards::azs_damage * GLUCards::azs_radius * GLUCards::azs_firerate * GLUCards::baza_armor;
    EXPECT_TRUE(discounts > 0 || factors != 1) << "inert card " << CardObj::ObjToStr(card);
    if (card.IsPricePerk()) {
      // Perks 11, 12 and 13 belong to the oil pump, the radar and the katana, which have prices of
      // their own; other price perks use the weapon price of the card's category.
      const int price = card.perk == 11   ? Const::OILPUMP_COST
                        : card.perk == 12 ? Const::RADAR_COST
                        : card.perk == 13 ? Const::KATANA_COST
                                          : Const::WEAP_PRICE[static_cast<size_t>(card.category)];
      // A discount may take at most a quarter of the price: 30 off needs a price of at least 120.
      EXPECT_LE(card.amount * 4, price) << "discount too deep: " << CardObj::ObjToStr(card);
    }
  }
  // 34 pairs at 5 levels make 170. The set drops duplicates and the list does not, so equal sizes
  // prove that no card appears twice.
  EXPECT_EQ(pairs.size(), 34u * 5u);
  EXPECT_EQ(GLUCards::AllCards.size(), 34u * 5u);
  // Id 1021 stands for category 1, perk 0 and icon 21, asked for at level 4.
  const auto offered = CardObj::GetSpecificCard(*catalogue, 4, "1021");
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->Category(), CardCategory::Minigun);
  EXPECT_EQ(offered->Perk(), CardPerk::Damage);
  EXPECT_EQ(offered->isNew, CardObj::kUnseen) << "cards from the catalogue arrive unseen";
}

// The catalogue tools on a canvas of two groups: each group writes its title, category, perk and
// icon into its cards and names itself by the card id; the holder's strings follow the canvas in
// tree order, amounts cut to whole numbers; an icon the holder lacks counts as -1.
TEST_F(CardsTest, CatalogueGroupsNameTheirCardsAndTheHolderRewritesTheStrings) {
  engine::Object* canvas = engine::Templates::InstantiateText(R"(
    <object name="Canvas">
      <CardsManager canvas="." IcoSprites="icon/research/damage; icon/research/range"/>
      <object name="Range">
        <CardsGroup groupTitle="Minigun range" category="1" perk="1" icoSprite="icon/research/range" manager="."/>
        <object name="A"><Card amount="12.7" level="2"/></object>
        <object name="B"><Card amount="20" level="3"/></object>
      </object>
      <object name="Stray">
        <CardsGroup groupTitle="Katana price" category="7" perk="13" icoSprite="icon/tower/katana" manager="."/>
        <object name="C"><Card amount="30" level="1"/></object>
      </object>
    </object>)");
  ASSERT_NE(canvas, nullptr) << engine::Templates::LastError();
  // SetNames renames the group's object, so each group has to be looked up by its old name before
  // its own call.
  for (const char* name : {"Range", "Stray"}) canvas->Find(name)->GetComponent<CardsGroup>()->SetNames();
  const auto& strings = canvas->GetComponent<CardsManager>()->cardsINI;
  // Icons count from 1 in the holder's list, so the range icon, second there, is written as 2. The
  // closing 1 marks the card as unseen.
  EXPECT_EQ(strings, (std::vector<std::string>{"Minigun range|1|1|12|2|2|1", "Minigun range|1|1|20|2|3|1",
                                               "Katana price|7|13|30|-1|1|1"}));
  // 112 is category 1, perk 1 and icon 2; below, category 7, perk 13 and the missing icon give
  // 713-1.
  EXPECT_NE(canvas->Find("Minigun range Group|ID:112"), nullptr);
  EXPECT_NE(canvas->Find("Katana price Group|ID:713-1"), nullptr);
}

}  // namespace
