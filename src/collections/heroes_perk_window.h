#pragma once

#include "core/small_windows_class.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The window of one hero perk: its icon, price and what it does, with the buy button.
class HeroesPerkWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(HeroesPerkWindow)

 public:
  engine::Ref<engine::Image> ico;
  engine::Ref<engine::Text> price, info;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("ico", &HeroesPerkWindow::ico)
        .Field("price", &HeroesPerkWindow::price)
        .Field("info", &HeroesPerkWindow::info);
  }

  void SetStartParams(const engine::SpriteRef& icon, const std::string& priceText,
                      const std::string& infoText);
};
