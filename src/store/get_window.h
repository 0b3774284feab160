#pragma once

#include "core/small_windows_class.h"
#include "platform/scene/handle.h"
#include "store/items.h"

namespace engine {
class Text;
}  // namespace engine

// The reward popup: one received item (crystals, gold, fuel or a day of unlimited fuel), grown in
// over a moment; a tap beside it or its button closes it.
class AnotherPayManager;

class GetWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(GetWindow)

 public:
  static constexpr float kGrowFrom = 0.3f;
  static constexpr float kGrowSeconds = 0.8f;

  engine::Ref<engine::Object> CrystalsItem, GoldItem, FuelItem, CardItem;
  engine::Ref<engine::Text> CrystalsTxt, GoldTxt, FuelTxt;
  engine::Ref<engine::Object> panel;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("CrystalsItem", &GetWindow::CrystalsItem)
        .Field("GoldItem", &GetWindow::GoldItem)
        .Field("FuelItem", &GetWindow::FuelItem)
        .Field("CardItem", &GetWindow::CardItem)
        .Field("CrystalsTxt", &GetWindow::CrystalsTxt)
        .Field("GoldTxt", &GetWindow::GoldTxt)
        .Field("FuelTxt", &GetWindow::FuelTxt)
        .Field("panel", &GetWindow::panel);
  }

  // The offer whose bought bundle the popup is showing, one item at a time: closing the popup
  // shows the next.
  AnotherPayManager* anotherPayManager = nullptr;

  // Fills the popup for one item; the caller shows it.
  void SetParams(Items item, int num);

 protected:
  void Disabled() override;
};
