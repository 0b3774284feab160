#pragma once

#include <vector>

#include "platform/scene/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class ToggleGroup;

// A switch: a tap flips `isOn`, which shows or hides its `graphic` (the check mark) and raises
// `onValueChanged` with the new value. In a group, turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
  ENGINE_COMPONENT(Toggle)
 public:
  Ref<Object> graphic;
  Event<bool> onValueChanged;

  static void Describe(auto& type) {
    Selectable::Describe(type);
    type.Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group_)
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
        .Field("onValueChanged", &Toggle::onValueChanged);
  }

  bool isOn() const { return isOn_; }
  // Raises the event when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  ToggleGroup* group() const { return group_.TryGet(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void Enabled() override;

 private:
  void Apply(bool value, bool notify);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on; unless `allowSwitchOff`, the one on cannot be tapped off.
class ToggleGroup : public Component {
  ENGINE_COMPONENT(ToggleGroup)
 public:
  bool allowSwitchOff = false;

  static void Describe(auto& type) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

  // The toggles that name this group, among the active objects.
  std::vector<Toggle*> Toggles() const;
  Toggle* ActiveToggle() const;
  // Turns the others off (with their events) because `on` was turned on.
  void NotifyOn(Toggle& on);
};

}  // namespace engine
