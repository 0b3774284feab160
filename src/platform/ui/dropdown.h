#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace engine {

class Text;

// A choice among `options`: the caption shows the chosen one, and a tap opens the list, made of
// copies of `item` (an inactive object of the list with a Toggle or a Button and a Text below it),
// one per option. The list is drawn over everything while open (above the control when there is no
// room below it); a tap beside it closes it.
// `onValueChanged` is raised on every setting of the value, by the player or by code, also when
// the value stays the same: handlers that must ignore their own settings keep a flag.
class Dropdown : public Selectable, public PointerClickHandler {
  ENGINE_COMPONENT(Dropdown)
 public:
  Ref<Text> captionText;
  Ref<RectTransform> list;
  Ref<Object> item;
  Event<int> onValueChanged;

  static void Describe(auto& type) {
    Selectable::Describe(type);
    type.Field("captionText", &Dropdown::captionText)
        .Field("list", &Dropdown::list)
        .Field("item", &Dropdown::item)
        .Property("options", &Dropdown::options, &Dropdown::SetOptions)
        .Property("value", &Dropdown::value, &Dropdown::SetValue)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Handler("Show", &Dropdown::Show)
        .Handler("Hide", &Dropdown::Hide);
  }

  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(const std::vector<std::string>& options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();

  int value() const { return value_; }
  // Clamped to the options; raises the event.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isOpen() const { return open_; }

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  void Choose(int index);
  void PutListBack();
  void OpenUpwardsWhenShort(RectTransform& listRect);

  std::vector<std::string> options_;
  int value_ = 0;
  bool open_ = false;
  std::vector<Ref<Object>> shownItems_;
  Ref<Object> blocker_;
  // Where the list lives while closed: it is moved over the whole canvas while open.
  Ref<Object> listParent_;
  size_t listIndex_ = 0;
  glm::vec2 listAnchorMin_{0.0f}, listAnchorMax_{0.0f}, listPosition_{0.0f}, listSizeDelta_{0.0f};
};

// An invisible full-screen catcher behind an open list: a tap on it closes the list.
class DropdownBlocker : public Graphic, public PointerClickHandler {
  ENGINE_COMPONENT(DropdownBlocker)
 public:
  Ref<Dropdown> owner;
  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
