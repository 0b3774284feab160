#pragma once

#include <optional>
#include <string>
#include <vector>

#include "collections/card_obj.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CardsManager;

// The picture of one card, used by every screen that shows cards: icon, name, what it gives, the
// category's badge and a header by level.
class Card : public engine::Component {
  ENGINE_COMPONENT(Card)

 public:
  std::string Title;
  std::string Info;
  int category = 0;
  int perk = 0;
  float amount = 0;
  int level = 1;
  int spriteNum = 1;
  engine::Ref<engine::Image> ico;
  engine::Ref<engine::Text> titleTxt, infoTxt;
  // The headers of levels 2 to 5; level 1 has none.
  std::vector<engine::Ref<engine::Object>> headerSprites;
  engine::Ref<engine::Image> categoryImage;
  std::vector<engine::SpriteRef> categorySprites;
  // Snaps the view to the 100-unit grid when it is created (the catalogue canvas).
  bool isExecute = true;
  // The record shown, for a drag handler on the view.
  std::optional<CardObj> shown;

  static void Describe(auto& type) {
    type.Field("Title", &Card::Title)
        .Field("category", &Card::category)
        .Field("perk", &Card::perk)
        .Field("amount", &Card::amount)
        .Field("level", &Card::level)
        .Field("spriteNum", &Card::spriteNum)
        .Field("ico", &Card::ico)
        .Field("titleTxt", &Card::titleTxt)
        .Field("infoTxt", &Card::infoTxt)
        .Field("headerSprites", &Card::headerSprites)
        .Field("categoryImage", &Card::categoryImage)
        .Field("categorySprites", &Card::categorySprites)
        .Field("isExecute", &Card::isExecute);
  }

  void Fill(const CardObj& card, const CardsManager& manager);
  void SetName();
  void SetCategory();
  void SetLevel();
  void SetTexts();
  void GetParams();
  void SetIco(const engine::SpriteRef& icon);

  // "Damage +10%", "Price -20": what a card of this perk and amount gives, in the current language.
  static std::string InfoText(int category, int perk, float amount);

 protected:
  void Created() override;
};
