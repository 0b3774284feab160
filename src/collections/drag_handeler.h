#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "collections/card_obj.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/pointer_events.h"

class GLUCards;

// Drags a card view of the card screen (odd name kept): an owned card onto an install slot or the
// sell field, an installed card back to the owned list or onto the sell field.
class DragHandeler : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
  ENGINE_COMPONENT(DragHandeler)

 public:
  bool isInstalled = false;
  int slotNum = 0;  // 1 or 2 for an installed view
  std::optional<CardObj> cardObj;
  engine::Ref<GLUCards> GCards;
  engine::Ref<engine::Object> installSlot1, installSlot2, selectCardField, sellObj;
  glm::vec2 startPos{0.0f};
  // The view being dragged now, if any.
  static inline engine::Ref<engine::Object> ItemBeingDragged;

  static void Describe(auto& type) {
    type.Field("isInstalled", &DragHandeler::isInstalled)
        .Field("slotNum", &DragHandeler::slotNum)
        .Field("GCards", &DragHandeler::GCards)
        .Field("installSlot1", &DragHandeler::installSlot1)
        .Field("installSlot2", &DragHandeler::installSlot2)
        .Field("selectCardField", &DragHandeler::selectCardField)
        .Field("sellObj", &DragHandeler::sellObj);
  }

  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  // Back to where the drag started, at once or over `seconds`.
  void JumpBack(float seconds = 0);
  // Whether this view lies over `target` by the screen's rule: centres closer than the sum of the
  // sizes over 3.5 on both axes.
  bool IsOver(const engine::Ref<engine::Object>& target) const;

 private:
  void GrowSellField(bool over);
  bool overSell_ = false;
};
