/*
 * Switches a toggle on and off, shows its mark, and lets a group keep one member on. A click goes
 * through SetIsOn to Apply, which has the group turn the others off before this toggle's own event
 * is raised.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/world.h"

namespace engine {

ENGINE_REGISTER(Toggle);
ENGINE_REGISTER(ToggleGroup);

void Toggle::SetIsOn(bool value) { Apply(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Apply(value, false); }

void Toggle::SetGroup(ToggleGroup* group) {
  group_ = Ref<ToggleGroup>(group);
  if (group && isOn_) group->NotifyOn(*this);
}

void Toggle::Apply(bool value, bool notify) {
  const bool changed = value != isOn_;
  isOn_ = value;
  if (Object* mark = graphic.TryGet()) mark->SetActive(value);
  // Only turning on reaches the group, so the SetIsOn(false) calls it makes on the others do not
  // come back to it.
  if (value && notify)
    if (ToggleGroup* own = group_.TryGet()) own->NotifyOn(*this);
  if (changed && notify) onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (!interactable()) return;
  const ToggleGroup* own = group_.TryGet();
  // The toggle that is on can then only go off when another one takes over.
  if (isOn_ && own && !own->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::Enabled() {
  Selectable::Enabled();
  if (Object* mark = graphic.TryGet()) mark->SetActive(isOn_);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> members;
  for (Toggle* toggle : World::FindComponents<Toggle>())
    if (toggle->group() == this) members.push_back(toggle);
  return members;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* toggle : Toggles())
    if (toggle->isOn()) return toggle;
  return nullptr;
}

void ToggleGroup::NotifyOn(Toggle& on) {
  for (Toggle* toggle : Toggles())
    if (toggle != &on && toggle->isOn()) toggle->SetIsOn(false);
}

}  // namespace engine
