/*
 * Moves a card view with the pointer and, on release, decides by overlap whether the card is
 * installed, taken out, offered for sale or sent back. The start of a drag records the position
 * JumpBack returns to, each move updates the hints, and the end picks the target and calls the
 * card screen. On a drop the view itself goes back to its start, while the screen is handed the
 * card record or the slot number.
 */
#include "collections/drag_handeler.h"

#include <cmath>

#include "collections/glu_cards.h"
#include "core/afx.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

ENGINE_REGISTER(DragHandeler);

namespace {

// Two rectangles overlap for a drop when their centres are closer than the sum of their sizes
// over this on both axes.
constexpr float kOverlapDivisor = 3.5f;
constexpr float kSellFieldGrowth = 1.4f;
constexpr float kSellFieldSeconds = 0.2f;
constexpr float kOwnedReturnSeconds = 0.4f;
constexpr float kInstalledReturnSeconds = 0.2f;

engine::RectTransform* RectOf(const engine::Object* object) {
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

}  // namespace

bool DragHandeler::IsOver(const engine::Ref<engine::Object>& target) const {
  const engine::RectTransform* mine = RectOf(&object());
  const engine::RectTransform* theirs = RectOf(target.TryGet());
  if (!mine || !theirs || !target->activeInHierarchy()) return false;
  const engine::UiRect a = mine->WorldRect(), b = theirs->WorldRect();
  const glm::vec2 gap = glm::abs(a.center() - b.center());
  // Two views 200 wide give 400 / 3.5, about 114: centres 110 apart pass on x, 120 apart fail.
  return gap.x < (a.size.x + b.size.x) / kOverlapDivisor && gap.y < (a.size.y + b.size.y) / kOverlapDivisor;
}

void DragHandeler::GrowSellField(bool over) {
  // OnDrag calls this on every move, so without this test the tween would keep restarting.
  if (over == overSell_) return;
  overSell_ = over;
  if (engine::Object* field = sellObj.TryGet()) {
    engine::Tweens::Kill(*field);
    const float scale = over ? kSellFieldGrowth : 1;
    engine::Tweens::Scale(field->transform(), {scale, scale, 1}, kSellFieldSeconds).SetTarget(*field);
  }
}

void DragHandeler::OnBeginDrag(engine::PointerEvent& event) {
  if (!cardObj) return;
  SetShown(sellObj, true);
  ItemBeingDragged = engine::Ref<engine::Object>(&object());
  if (engine::RectTransform* rect = RectOf(&object())) startPos = rect->anchoredPosition();
  // Drawn over its neighbours and the other group while it moves.
  object().SetAsLastSibling();
  if (engine::Object* group = object().parent()) group->SetAsLastSibling();
  overSell_ = false;
  AFX::Play(SoundType::Click);
}

void DragHandeler::OnDrag(engine::PointerEvent& event) {
  if (!cardObj) return;
  engine::RectTransform* rect = RectOf(&object());
  if (!rect) return;
  const auto* canvas = object().GetComponentInParent<engine::Canvas>();
  // The pointer's delta is divided by the canvas scale so the view keeps pace with the pointer: at
  // scale 2 a delta of 30 moves it 15 units. Without a canvas, or at scale 0, the delta is used as
  // it is.
  const float scale = canvas ? canvas->scaleFactor() : 1;
  rect->SetAnchoredPosition(rect->anchoredPosition() + event.delta / (scale > 0 ? scale : 1));
  GLUCards* screen = GCards.TryGet();
  if (!isInstalled && screen) {
    // Comes first because it sets the locks that the two frame checks below read.
    screen->CheckMatchPerks(*cardObj);
    SetShown(screen->frame1, IsOver(installSlot1) && !screen->IsLocked(1));
    SetShown(screen->frame2, IsOver(installSlot2) && !screen->IsLocked(2));
  }
  GrowSellField(IsOver(sellObj));
}

void DragHandeler::JumpBack(float seconds) {
  engine::RectTransform* rect = RectOf(&object());
  if (!rect) return;
  // A return still running would pull the view away from the position set here.
  engine::Tweens::Kill(*rect);
  if (seconds <= 0)
    rect->SetAnchoredPosition(startPos);
  else
    engine::UiTweens::AnchoredPosition(*rect, startPos, seconds);
}

void DragHandeler::OnEndDrag(engine::PointerEvent& event) {
  GLUCards* screen = GCards.TryGet();
  if (!cardObj || !screen) return;
  const CardObj card = *cardObj;
  // Measured before any JumpBack, which can move the view off the field at once.
  const bool overSell = IsOver(sellObj);
  if (isInstalled) {
    if (IsOver(selectCardField)) {
      JumpBack();
      screen->DeleteCardFromSlot(slotNum, true);
      AFX::Play(SoundType::cardPlant);
    } else if (overSell) {
      JumpBack();
      screen->AskSell(card, slotNum);
    } else {
      JumpBack(kInstalledReturnSeconds);
    }
  } else {
    ItemBeingDragged = {};
    // 0 means no slot was hit. Slot 1 wins over slot 2, and either wins over the sell field. A
    // locked slot counts as missed, so the card goes on to the sell test or back to its start.
    int slot = 0;
    if (IsOver(installSlot1) && !screen->IsLocked(1))
      slot = 1;
    else if (IsOver(installSlot2) && !screen->IsLocked(2))
      slot = 2;
    if (slot != 0) {
      JumpBack();
      screen->InstallCard(slot, card);
      AFX::Play(SoundType::cardPlant);
    } else if (overSell) {
      JumpBack();
      screen->AskSell(card, 0);
    } else {
      JumpBack(kOwnedReturnSeconds);
    }
    // The locks are cleared only now because the slot choice above still reads them.
    screen->ClearFramesAndLocks();
  }
  ItemBeingDragged = {};
  SetShown(sellObj, false);
  if (engine::Object* field = sellObj.TryGet()) field->transform().SetLocalScale({1, 1, 1});
  overSell_ = false;
}
