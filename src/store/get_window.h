#pragma once

#include "core/small_windows_class.h"
#include "platform/scene/handle.h"
#include "store/items.h"

namespace engine {
class Text;
}  // namespace engine

class AnotherPayManager;
class Card;
class CardsManager;

// The reward popup: one received item (crystals, gold, fuel, a day of unlimited fuel or a card),
// grown in over a moment; a tap beside it or its button closes it.

class GetWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(GetWindow)

 public:
  static constexpr float kGrowFrom = 0.3f;
  static constexpr float kGrowSeconds = 0.8f;

  engine::Ref<engine::Object> CrystalsItem, GoldItem, FuelItem, CardItem;
  engine::Ref<engine::Text> CrystalsTxt, GoldTxt, FuelTxt;
  engine::Ref<engine::Object> panel;
  // The card view inside CardItem: the card received, as the card screens show it.
  engine::Ref<Card> card;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("CrystalsItem", &GetWindow::CrystalsItem)
        .Field("GoldItem", &GetWindow::GoldItem)
        .Field("FuelItem", &GetWindow::FuelItem)
        .Field("CardItem", &GetWindow::CardItem)
        .Field("CrystalsTxt", &GetWindow::CrystalsTxt)
        .Field("GoldTxt", &GetWindow::GoldTxt)
        .Field("FuelTxt", &GetWindow::FuelTxt)
        .Field("panel", &GetWindow::panel)
        .Field("card", &GetWindow::card);
  }

  // The offer whose bought bundle the popup is showing, one item at a time: closing the popup
  // shows the next.
  AnotherPayManager* anotherPayManager = nullptr;

  // Fills the popup for one item; the caller shows it. `cardObj` and `CM` (the catalogue the card's
  // icon comes from) are read for a card only; a capsule shows no group.
  void SetParams(Items item, int num, const CardObj* cardObj = nullptr, const CardsManager* CM = nullptr);
  // The same for one queued reward, its card drawn from the game's catalogue.
  void SetParams(const GettingItemType& reward);

 protected:
  void Disabled() override;
};
