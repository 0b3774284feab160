/*
 * Moves a content rectangle behind a view by dragging, wheel and glide. The drag handlers and the
 * wheel set the position directly; LateFrame measures the speed during a drag and afterwards lets
 * the content glide or spring back to its edges. OffsetFor supplies the correction that closes a
 * gap at an edge, and SetContentPosition is the common way to write a position, which keeps locked
 * axes still.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/ui/event_system.h"

namespace engine {

ENGINE_REGISTER(ScrollRect);

namespace {

// Speeds below this many units a second stop the glide.
constexpr float kRestSpeed = 1.0f;

// How far a pull of `overStretch` past the edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  // Approaches viewSize but does not reach it: with a view of 500, a pull of 100 shows as about
  // 49.5. The sign follows the pull.
  return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps omega finite when the time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // The polynomial approximates e^x, so decay is close to e^-x and long frames stay stable. With
  // smoothTime 0.1 and dt 0.02, x is 0.4 and decay about 0.67; from rest at 100 units off, the
  // first step leaves about 94.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = 0;
  }
  return result;
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* own = viewport.TryGet()) return own;
  return GetComponent<RectTransform>();
}

UiRect ScrollRect::ViewBounds() const {
  const RectTransform* view = View();
  return view ? view->rect() : UiRect{};
}

// The content's corners are taken through world space into the view's local units, so scale or
// rotation between the two is accounted for. Without a view or content the result is an empty
// rectangle.
UiRect ScrollRect::ContentBounds() const {
  const RectTransform* view = View();
  const RectTransform* box = content.TryGet();
  if (!view || !box) return {};
  const auto corners = box->WorldCorners();
  glm::vec2 low(1e30f), high(-1e30f);
  for (const glm::vec3& corner : corners) {
    const glm::vec2 local = view->WorldToLocal(glm::vec2(corner));
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  return UiRect{low, high - low};
}

// Returns what must be added, after the content moves by `delta`, so that no gap shows at an edge.
// With a view from -100 to 100 and content from -350 to 50, the upper gap gives an offset of 50.
// Locked axes and unrestricted movement give 0.
glm::vec2 ScrollRect::OffsetFor(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  const UiRect view = ViewBounds();
  UiRect bounds = ContentBounds();
  bounds.min += delta;
  const bool axes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    float low = bounds.min[axis], high = bounds.max()[axis];
    // Content smaller than the view keeps to the view's start: the top, or the left.
    if (bounds.size[axis] < view.size[axis]) {
      // Short content is treated as if it filled the view, extended away from its start. A column
      // of 150 in a view of 200 gets 50 added below, so only its top edge is aligned. After this
      // at most one edge can have a gap.
      const float grow = view.size[axis] - bounds.size[axis];
      if (axis == 1)
        low -= grow;
      else
        high += grow;
    }
    if (low > view.min[axis]) {
      offset[axis] = view.min[axis] - low;
    } else if (high < view.max()[axis]) {
      offset[axis] = view.max()[axis] - high;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* box = content.TryGet();
  if (!box) return;
  glm::vec2 at = box->anchoredPosition();
  if (horizontal) at.x = position.x;
  if (vertical) at.y = position.y;
  if (at != box->anchoredPosition()) box->SetAnchoredPosition(at);
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  const RectTransform* view = View();
  const RectTransform* box = content.TryGet();
  if (!view || !box) return;
  dragging_ = true;
  velocity_ = glm::vec2(0.0f);
  pointerStart_ = view->WorldToLocal(EventSystem::PointIn(event, *this));
  contentStart_ = box->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
  const RectTransform* view = View();
  const RectTransform* box = content.TryGet();
  if (!dragging_ || !view || !box) return;
  // Worked out from where the drag began rather than added up event by event, so corrections at
  // the edges do not build up and the content stays with the pointer.
  glm::vec2 position =
      contentStart_ + (view->WorldToLocal(EventSystem::PointIn(event, *this)) - pointerStart_);
  // Back inside the edges, then, when elastic, let out again by a pull that weakens with distance.
  const glm::vec2 offset = OffsetFor(position - box->anchoredPosition());
  position += offset;
  // Content pulled 100 too far to the right has an offset of -100, which brought it to the edge.
  // In a view of 500, subtracting the rubber value of about -49.5 lets it out again by that much.
  if (movementType == MovementType::Elastic) {
    const UiRect viewBounds = ViewBounds();
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds.size[axis]);
  }
  SetContentPosition(position);
}

// The velocity is kept, so LateFrame can carry on from the speed of the drag.
void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEvent& event) {
  RectTransform* box = content.TryGet();
  if (!box) return;
  // Ends a running glide, which would otherwise go on moving the content after the wheel step.
  StopMovement();
  glm::vec2 delta(0.0f);
  // Forward on the wheel shows what lies above (or, in a row, to the left).
  if (vertical) {
    delta.y = -event.scroll * scrollSensitivity;
  } else if (horizontal) {
    delta.x = event.scroll * scrollSensitivity;
  }
  glm::vec2 position = box->anchoredPosition() + delta;
  // Only clamped movement is corrected here; elastic content may pass the edge and is drawn back
  // by LateFrame.
  if (movementType == MovementType::Clamped) position += OffsetFor(delta);
  SetContentPosition(position);
}

void ScrollRect::LateFrame() {
  RectTransform* box = content.TryGet();
  if (!box) return;
  const float dt = Time::deltaTime();
  const glm::vec2 offset = OffsetFor(glm::vec2(0.0f));
  glm::vec2 position = box->anchoredPosition();
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    for (int axis = 0; axis < 2; ++axis) {
      // The spring takes an axis that is past its edge, even without inertia; the glide takes over
      // only where there is no gap.
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        if (std::abs(speed) < kRestSpeed) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // a speed of 400 falls to 200 in half a second.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The glide is written first because OffsetFor measures the content where it stands; the
      // correction then brings it back to the edge.
      SetContentPosition(position);
      position = box->anchoredPosition() + OffsetFor(glm::vec2(0.0f));
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    const glm::vec2 now = (box->anchoredPosition() - previousPosition_) / dt;
    // Blends towards the newest speed so that one uneven frame does not decide the glide: a frame
    // of 0.02 s takes in 20% of the difference, and frames of 0.1 s or more take all of it.
    velocity_ += (now - velocity_) * std::min(1.0f, dt * 10);
  }
  // Kept up to date outside drags too, so a new drag does not measure its speed from an old place.
  previousPosition_ = box->anchoredPosition();
}

void ScrollRect::Disabled() {
  dragging_ = false;
  StopMovement();
}

// 0 puts the content's lower or left edge on the view's, 1 the upper or right one. A view from
// -100 to 100 over content from -200 to 200 has room 200 and gives 0.5. An axis with no room to
// scroll gives 0.
glm::vec2 ScrollRect::normalizedPosition() const {
  const UiRect view = ViewBounds();
  const UiRect bounds = ContentBounds();
  glm::vec2 result(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float room = bounds.size[axis] - view.size[axis];
    if (room <= 0) continue;
    result[axis] = std::clamp((view.min[axis] - bounds.min[axis]) / room, 0.0f, 1.0f);
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  RectTransform* box = content.TryGet();
  if (!box) return;
  const UiRect view = ViewBounds();
  const UiRect bounds = ContentBounds();
  glm::vec2 at = box->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float room = bounds.size[axis] - view.size[axis];
    if (room <= 0) continue;
    // The inverse of normalizedPosition: with the same view and content, 1 asks for a lower edge
    // at -300, so the content moves by -100 and its top meets the view's.
    const float wantedMin = view.min[axis] - position[axis] * room;
    at[axis] += wantedMin - bounds.min[axis];
  }
  StopMovement();
  SetContentPosition(at);
}

}  // namespace engine
