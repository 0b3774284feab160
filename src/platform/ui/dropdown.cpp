/*
 * Runs the drop-down control: keeps the chosen index within the options, and builds and takes down
 * the list that offers them. Show makes one copy of the item per option, places a tap-catching
 * blocker under the root canvas and moves the list itself there, having noted its old placement. A
 * chosen item sets the value and then closes the list, while a tap on the blocker only closes it.
 * Hide undoes what Show did and can be called at any time, since it returns at once when nothing
 * is open.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace engine {

ENGINE_REGISTER(Dropdown);

void Dropdown::SetOptions(const std::vector<std::string>& options) {
  options_ = options;
  // With three options an old value of 5 becomes 2; with none, the inner max keeps the upper bound
  // at 0, so the value is 0 rather than -1. No event is raised here.
  value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetValue(int value) {
  SetValueWithoutNotify(value);
  // Listeners get the clamped value, not the argument: with three options, SetValue(9) reports 2.
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  value_ = std::clamp(value, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.TryGet();
  if (!caption) return;
  // The value stays 0 when there are no options, so the size check is what keeps an empty list
  // from being indexed; the caption then goes blank.
  caption->SetText(value_ < static_cast<int>(options_.size()) ? options_[value_] : std::string());
}

void Dropdown::OnPointerClick(PointerEvent&) {
  if (!interactable()) return;
  if (open_) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Show() {
  RectTransform* listRect = list.TryGet();
  Object* itemTemplate = item.TryGet();
  Canvas* canvas = listRect ? listRect->canvas() : nullptr;
  if (open_ || !listRect || !itemTemplate || !canvas) return;
  Object& root = canvas->rootCanvas()->object();
  open_ = true;

  itemTemplate->SetActive(false);
  for (size_t i = 0; i < options_.size(); ++i) {
    Object* copy = Object::Clone(*itemTemplate, itemTemplate->parent());
    copy->SetName("Item " + std::to_string(i));
    if (Text* label = copy->GetComponentInChildren<Text>(true)) label->SetText(options_[i]);
    const int index = static_cast<int>(i);
    // The listeners hold a Ref instead of `this`, so an item tapped after the dropdown is gone
    // does nothing.
    Ref<Dropdown> self(this);
    if (Toggle* toggle = copy->GetComponentInChildren<Toggle>(true)) {
      toggle->SetIsOnWithoutNotify(index == value_);
      toggle->onValueChanged.AddListener([self, index](bool on) {
        Dropdown* owner = self.TryGet();
        if (on && owner) owner->Choose(index);
      });
    } else if (Button* button = copy->GetComponentInChildren<Button>(true)) {
      button->onClick.AddListener([self, index] {
        if (Dropdown* owner = self.TryGet()) owner->Choose(index);
      });
    }
    copy->SetActive(true);
    shownItems_.emplace_back(copy);
  }

  Object* blocker = Object::Create("Dropdown Blocker", &root);
  auto* blockerRect = blocker->AddComponent<RectTransform>();
  blockerRect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
  blockerRect->SetSizeDelta(glm::vec2(0.0f));
  blocker->AddComponent<DropdownBlocker>()->owner = Ref<Dropdown>(this);
  blocker_ = Ref<Object>(blocker);

  // Over the whole canvas, at the same place on screen.
  Object& listObject = listRect->object();
  listParent_ = Ref<Object>(listObject.parent());
  listIndex_ = listObject.siblingIndex();
  listAnchorMin_ = listRect->anchorMin();
  listAnchorMax_ = listRect->anchorMax();
  listPosition_ = listRect->anchoredPosition();
  listSizeDelta_ = listRect->sizeDelta();
  // Taken before the move, while the list is still laid out by its own parent. Once both anchors
  // are the same point, the size delta is the full size, so this value keeps the list as large as
  // it was.
  const glm::vec2 size = listRect->size();
  listObject.SetActive(true);
  listObject.SetParent(&root, true);
  const glm::vec3 local = listObject.transform().localPosition();
  listRect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
  listRect->SetSizeDelta(size);
  listRect->SetAnchoredPosition(glm::vec2(local));
  OpenUpwardsWhenShort(*listRect);
  RunLayout(*listRect);
}

void Dropdown::OpenUpwardsWhenShort(RectTransform& listRect) {
  const RectTransform* own = GetComponent<RectTransform>();
  const RectTransform* root = listRect.parentRect();
  if (!own || !root) return;
  // Compared in the root's space. With the root's bottom at -540, a list bottom at -600 and the
  // control's top at -350, the list moves up by 250 and its bottom lands on the control's top.
  const float bottom = root->WorldToLocal(listRect.WorldRect().min).y;
  if (bottom >= root->rect().min.y) return;
  // No room below the control: the list opens above it instead.
  const float controlTop = root->WorldToLocal(own->WorldRect().max()).y;
  const glm::vec2 at = listRect.anchoredPosition();
  listRect.SetAnchoredPosition({at.x, at.y + controlTop - bottom});
}

void Dropdown::Hide() {
  if (!open_) return;
  // Cleared before anything is torn down, so a Hide reached again from the calls below returns at
  // once.
  open_ = false;
  for (const Ref<Object>& shown : shownItems_)
    if (Object* alive = shown.TryGet()) Object::Destroy(alive);
  shownItems_.clear();
  if (Object* alive = blocker_.TryGet()) {
    alive->SetActive(false);
    Object::Destroy(alive);
  }
  blocker_.Reset();
  PutListBack();
}

void Dropdown::PutListBack() {
  RectTransform* listRect = list.TryGet();
  if (!listRect) return;
  Object& listObject = listRect->object();
  if (Object* parent = listParent_.TryGet()) {
    listObject.SetParent(parent, false);
    listObject.SetSiblingIndex(listIndex_);
  }
  listRect->SetAnchors(listAnchorMin_, listAnchorMax_);
  listRect->SetSizeDelta(listSizeDelta_);
  listRect->SetAnchoredPosition(listPosition_);
  listObject.SetActive(false);
}

void Dropdown::Choose(int index) {
  // The event is raised while the list is still open, so a listener that asks isOpen() gets true.
  SetValue(index);
  Hide();
}

void Dropdown::Enabled() {
  Selectable::Enabled();
  RefreshShownValue();
}

void Dropdown::Disabled() {
  Selectable::Disabled();
  // The open list and the blocker sit under the root canvas, outside this control's own branch, so
  // they have to be closed explicitly.
  Hide();
}

void DropdownBlocker::OnPointerClick(PointerEvent&) {
  if (Dropdown* dropdown = owner.TryGet()) dropdown->Hide();
}

}  // namespace engine
