#pragma once

#include "platform/scene/event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between `minValue` and `maxValue` set by pressing or dragging along the slider. The fill
// stretches from the start to the value and the handle sits at it, both inside their parents'
// rectangles (the track).
class Slider : public Selectable, public DragHandler {
  ENGINE_COMPONENT(Slider)
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  static void Describe(auto& type) {
    Selectable::Describe(type);
    type.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property("value", &Slider::value, &Slider::SetValue)
        .Field("onValueChanged", &Slider::onValueChanged);
  }

  float value() const { return value_; }
  // Clamped (and rounded with `wholeNumbers`); raises the event when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 protected:
  void Enabled() override;

 private:
  void Apply(float value, bool notify);
  void ShowValue();
  // `point` in the world space of the slider's canvas.
  void SetFromPointer(glm::vec2 point);

  float value_ = 0;
};

}  // namespace engine

ENGINE_NAMED_ENUM(engine::SliderDirection, {"leftToRight", engine::SliderDirection::LeftToRight},
                  {"rightToLeft", engine::SliderDirection::RightToLeft},
                  {"bottomToTop", engine::SliderDirection::BottomToTop},
                  {"topToBottom", engine::SliderDirection::TopToBottom});
