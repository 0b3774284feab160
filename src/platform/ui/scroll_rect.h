#pragma once

#include "platform/render/named_enum.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Unrestricted: the content goes anywhere. Elastic: it may be pulled past its edges and springs
// back. Clamped: it stops at its edges.
enum class MovementType { Unrestricted, Elastic, Clamped };

// A list that the player drags (or turns with the wheel) to move `content` inside `viewport`
// (by default its own rectangle, which should carry a RectMask to clip the content). On release
// the content glides on and slows down, and springs back inside the viewport.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
  ENGINE_COMPONENT(ScrollRect)
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the spring takes to bring the content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The part of the glide's speed left after one second.
  float decelerationRate = 0.135f;
  // Units per wheel notch.
  float scrollSensitivity = 60;

  static void Describe(auto& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  }

  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }
  // 0 to 1 along each axis: 0 shows the content's left or bottom end, 1 its right or top end.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 protected:
  void LateFrame() override;
  void Disabled() override;

 private:
  RectTransform* View() const;
  // The content's and the view's rectangles in the view's units.
  UiRect ContentBounds() const;
  UiRect ViewBounds() const;
  // How far the content must move to be back inside, if it moved by `delta` first.
  glm::vec2 OffsetFor(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);

  bool dragging_ = false;
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  glm::vec2 velocity_{0.0f};
  glm::vec2 previousPosition_{0.0f};
};

}  // namespace engine

ENGINE_NAMED_ENUM(engine::MovementType, {"unrestricted", engine::MovementType::Unrestricted},
                  {"elastic", engine::MovementType::Elastic}, {"clamped", engine::MovementType::Clamped});
