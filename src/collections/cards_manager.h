#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

// The card catalogue of a scene: one catalogue card string per card ("title|category|perk|amount|
// spriteNum|level|1") and the icons the cards' spriteNum counts in (from 1). Every scene that draws
// or hands out cards carries one.
class CardsManager : public engine::Component {
  ENGINE_COMPONENT(CardsManager)

 public:
  static constexpr const char* kTemplate = "collections/cards_catalogue";

  std::vector<engine::SpriteRef> IcoSprites;
  // The canvas of card views the catalogue is authored on; only where the catalogue is edited.
  engine::Ref<engine::Object> canvas;
  std::vector<std::string> cardsINI;

  static void Describe(auto& type) {
    type.Field("IcoSprites", &CardsManager::IcoSprites)
        .Field("canvas", &CardsManager::canvas)
        .Field("cardsINI", &CardsManager::cardsINI);
  }

  // The icon of a card's spriteNum; an empty sprite when it is out of range.
  engine::SpriteRef Icon(int spriteNum) const;
  // Rewrites the catalogue from the card views under `canvas`, in tree order.
  void SaveCards();

  // The scene's holder, or one made from the catalogue template and kept across scenes; null when
  // the template cannot be made.
  static const CardsManager* Catalogue();
};

// A group of catalogue cards sharing category, perk and icon: while its canvas is active it writes
// these into its card views and has the holder rewrite the catalogue, and keeps itself on the
// 100-unit grid the catalogue is laid out on.
class CardsGroup : public engine::Component {
  ENGINE_COMPONENT(CardsGroup)

 public:
  std::string groupTitle;
  int category = 0;
  int perk = 0;
  engine::SpriteRef icoSprite;
  engine::Ref<CardsManager> manager;

  static void Describe(auto& type) {
    type.Field("groupTitle", &CardsGroup::groupTitle)
        .Field("category", &CardsGroup::category)
        .Field("perk", &CardsGroup::perk)
        .Field("icoSprite", &CardsGroup::icoSprite)
        .Field("manager", &CardsGroup::manager);
  }

  // The 1-based position of the group's icon among the holder's icons; -1 when it is not there.
  int GetSpriteNum() const;
  void SetNames();

 protected:
  void Created() override;
  void Frame() override;
};
