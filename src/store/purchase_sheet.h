#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The confirmation sheet over the shop: the product waiting in the store, its picture, name and
// price, and the answer. No real money is charged either way.
class PurchaseSheet : public engine::Component {
  ENGINE_COMPONENT(PurchaseSheet)

 public:
  engine::Ref<engine::Image> picture;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> price;

  static void Describe(auto& type) {
    type.Field("picture", &PurchaseSheet::picture)
        .Field("title", &PurchaseSheet::title)
        .Field("price", &PurchaseSheet::price)
        .Handler("OnConfirm", &PurchaseSheet::OnConfirm)
        .Handler("OnCancel", &PurchaseSheet::OnCancel);
  }

  // Shows the sheet for the product the store holds pending.
  void Open(const std::string& productId);
  void OnConfirm();
  void OnCancel();
  // The picture and the name's term of a product ("_b" variants as their base).
  static std::string PictureOf(const std::string& productId);
  static std::string NameTermOf(const std::string& productId);
};
