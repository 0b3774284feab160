/*
 * Fills the hub panels of the quest details and plays a drive being plugged into its slot.
 * SetStartParams draws a hub at rest; PluginNewUSB then runs a chain in which the end of each
 * tween starts the next step: the hub slides in, the drive slides into its slot, the slot flashes,
 * and the ending either opens the machine room or unlocks the window. The steps share the slot
 * index and the resting places saved at the start. A missing piece skips straight to the ending,
 * so the chain still finishes. The room of hubs makes its panels once and refills them on every
 * opening.
 */
#include "collections/usb_hub.h"

#include <fmt/format.h>

#include "collections/collection_hooks.h"
#include "collections/new_usb_window.h"
#include "core/afx.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

ENGINE_REGISTER(ModuleUSBHub);
ENGINE_REGISTER(InolaCreateRoom);

namespace {

constexpr float kHubSlideSeconds = 0.5f;
constexpr float kDriveSeconds = 1;
constexpr float kDriveDelay = 0.1f;
constexpr float kLampSeconds = 0.2f;
constexpr int kLampBlinks = 7;
constexpr float kColourSeconds = 0.1f;
constexpr int kColourFlashes = 6;
const engine::Color kLampOn{1, 1, 1, 1};
const engine::Color kLampOff{0, 0, 0, 1};
const engine::Color kBlack{0, 0, 0, 1};

// Null for a negative index, an index past the list or an empty reference, so callers can pass any
// slot number and test one result.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].TryGet() : nullptr;
}

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

// A colour of an image tweened from `from` to its end, `loops` times, each starting over.
engine::Tween Flash(engine::Image& image, engine::Color from, engine::Color to, float seconds, int loops) {
  // Set at once, so the image shows the starting colour before the first step and the getter below
  // reads it as the start value.
  image.color = from;
  // The image may be destroyed while the tween runs; the getter then gives zero and the setter
  // does nothing.
  engine::Ref<engine::Image> ref(&image);
  return engine::Tweens::To([ref] { return ref ? ref->color.rgba : glm::vec4(0.0f); },
                            [ref](glm::vec4 value) {
                              if (ref) ref->color.rgba = value;
                            },
                            to.rgba, seconds)
      .SetLoops(loops, engine::LoopType::Restart)
      .SetEase(engine::Ease::Linear)
      .SetTarget(image);
}

// The rectangle is also the tween's target, which is what lets PluginNewUSB stop a running move
// with Kill.
engine::Tween MoveAnchored(engine::RectTransform& rect, glm::vec2 to, float seconds) {
  engine::Ref<engine::RectTransform> ref(&rect);
  return engine::Tweens::To([ref] { return ref ? ref->anchoredPosition() : glm::vec2(0.0f); },
                            [ref](glm::vec2 value) {
                              if (ref) ref->SetAnchoredPosition(value);
                            },
                            to, seconds)
      .SetTarget(rect);
}

}  // namespace

void ModuleUSBHub::SetStartParams(int detailNum) {
  currDetailNum = detailNum;
  // Detail numbers count from 1 and the list from 0, so detail 3 reads index 2.
  if (detailNum >= 1 && static_cast<size_t>(detailNum) <= Inola::InolaDetails.size())
    detailObj = Inola::InolaDetails[static_cast<size_t>(detailNum - 1)];
  detailObj.name = Inola::DetailName(detailNum);
  if (detailNumTxt)
    detailNumTxt->SetText(fmt::format("{} #{}", engine::Localization::Get("Blueprints"), detailNum));
  if (detailNameTxt) detailNameTxt->SetText(detailObj.name);
  // Two digits with a leading zero: detail 3 uses "quest/detail_03".
  if (detailImg) detailImg->sprite = engine::SpriteRef::Named(fmt::format("quest/detail_{:02d}", detailNum));
  const engine::Color colour = Inola::DetailColor(detailNum);
  if (backLight) backLight->color = colour;
  if (frontLight) frontLight->color = colour;
  const std::vector<USB> drives = Inola::GetUSBByDetail(detailNum);
  for (int i = 0; i < kSlotCount; ++i) {
    // A slot needs both the detail's count and a drive in the list. With a count of 3 and three
    // drives, slots 0 to 2 show and slots 3 and 4 are hidden.
    const bool used = i < detailObj.USBNum && static_cast<size_t>(i) < drives.size();
    SetShown(At(USBSlots, i), used);
    if (!used) {
      SetShown(At(USBFlashes, i), false);
      SetShown(At(USBShadows, i), false);
      continue;
    }
    const USB& drive = drives[static_cast<size_t>(i)];
    if (engine::Text* level = At(USBLevelsTxt, i)) {
      level->SetText(fmt::format("{}\n{}", engine::Localization::Get("Сектор"), drive.levelNum));
      level->object().SetActive(true);
    }
    // Flash and shadow are opposites: a found drive shows plugged in, an unfound one only as a
    // shadow.
    SetShown(At(USBFlashes, i), drive.isFind);
    SetShown(At(USBShadows, i), !drive.isFind);
    if (engine::Image* paint = At(USBColors, i); paint && drive.isFind) paint->color = colour;
    if (engine::Image* lamp = At(Diodes, i)) lamp->color = drive.isFind ? kLampOn : kLampOff;
  }
  // Shown only by OnEndingPlugin, when a detail is complete.
  SetShown(readyLine.TryGet(), false);
}

// Needs SetStartParams called first for the drive's detail. Starts the chain and returns at once;
// IsPluginDone stays false until OnEndingPlugin.
void ModuleUSBHub::PluginNewUSB(const USB& usb) {
  pluginDone_ = false;
  pluginUSBIndex = Inola::GetPositionInHub(usb);
  SetShown(readyLine.TryGet(), false);
  // The level label comes back in OnCompletePlugin, once the drive sits in its slot.
  if (engine::Text* level = At(USBLevelsTxt, pluginUSBIndex)) level->object().SetActive(false);
  auto* hub = GetComponent<engine::RectTransform>();
  engine::Object* drive = At(USBFlashes, pluginUSBIndex);
  auto* driveRect = drive ? drive->GetComponent<engine::RectTransform>() : nullptr;
  if (!hub || !driveRect) {
    OnEndingPlugin();
    return;
  }
  engine::Tweens::Kill(*hub);
  engine::Tweens::Kill(*driveRect);
  // Both resting places are read before anything is shifted. The slot's place is kept in a member
  // because the drive's move starts later, in OnCompleteHubMove.
  hubPlace_ = hub->anchoredPosition();
  slotPlace_ = driveRect->anchoredPosition();
  // With a resting x of 20 the hub jumps to 1020 and slides back within half a second.
  hub->SetAnchoredPosition(hubPlace_ + glm::vec2(kHubSlide, 0));
  // Hidden while it waits to the left of its slot, until the hub has arrived.
  drive->SetActive(false);
  driveRect->SetAnchoredPosition(slotPlace_ - glm::vec2(kDriveSlide, 0));
  // The callback may fire after this hub is destroyed; the reference is then empty and the chain
  // stops.
  engine::Ref<ModuleUSBHub> self(this);
  MoveAnchored(*hub, hubPlace_, kHubSlideSeconds).OnComplete([self] {
    if (self) self->OnCompleteHubMove();
  });
  AFX::Play(SoundType::PickUpAnything);
}

void ModuleUSBHub::OnCompleteHubMove() {
  engine::Object* drive = At(USBFlashes, pluginUSBIndex);
  auto* driveRect = drive ? drive->GetComponent<engine::RectTransform>() : nullptr;
  if (!driveRect) {
    OnEndingPlugin();
    return;
  }
  drive->SetActive(true);
  // Painted here too, because SetStartParams colours a slot only when its drive is marked as
  // found.
  if (engine::Image* paint = At(USBColors, pluginUSBIndex)) paint->color = Inola::DetailColor(currDetailNum);
  engine::Ref<ModuleUSBHub> self(this);
  MoveAnchored(*driveRect, slotPlace_, kDriveSeconds).SetDelay(kDriveDelay).OnComplete([self] {
    if (self) self->OnCompletePlugin();
  });
}

void ModuleUSBHub::OnCompletePlugin() {
  AFX::Play(SoundType::Click);
  AFX::Play(SoundType::Tab);
  SetShown(At(USBShadows, pluginUSBIndex), false);
  if (engine::Text* level = At(USBLevelsTxt, pluginUSBIndex)) level->object().SetActive(true);
  // Nothing waits for the lamp: 7 blinks of 0.2 s last 1.4 s, while the 6 colour flashes below end
  // the plug-in after 0.6 s.
  if (engine::Image* lamp = At(Diodes, pluginUSBIndex))
    Flash(*lamp, kLampOff, kLampOn, kLampSeconds, kLampBlinks);
  engine::Image* paint = At(USBColors, pluginUSBIndex);
  if (!paint) {
    OnEndingPlugin();
    return;
  }
  engine::Ref<ModuleUSBHub> self(this);
  Flash(*paint, kBlack, Inola::DetailColor(currDetailNum), kColourSeconds, kColourFlashes).OnComplete([self] {
    if (self) self->OnEndingPlugin();
  });
}

// The single end of the chain, reached from its last tween or directly from any step that lacks a
// piece.
void ModuleUSBHub::OnEndingPlugin() {
  pluginDone_ = true;
  if (Inola::GetFullDetailNum() > 0) {
    SetShown(readyLine.TryGet(), true);
    CollectionHooks::OpenMenuState("inola_machine");
  } else {
    // No detail is complete, so the player stays in the window and may now close it with a tap.
    NewUSBWindow::SetLockTap(false);
  }
}

void InolaCreateRoom::SetStartParams() {
  engine::log::Debug("InolaCreateRoom SetStart");
  engine::Object* parent = content.TryGet();
  // Panels are made only while the list is empty; later openings reuse them.
  if (aModules.empty() && parent) {
    for (int d = 1; d <= Inola::kDetailCount; ++d) {
      engine::Object* hub = engine::Templates::Instantiate(kHubTemplate, parent);
      if (!hub) {
        engine::log::Error("the quest hub cannot be made: {}", engine::Templates::LastError());
        // Stopping instead of skipping keeps the list in detail order: entry i must belong to
        // detail i + 1, which the loop below relies on.
        break;
      }
      hub->SetName(fmt::format("Hub{}", d));
      aModules.emplace_back(hub->GetComponent<ModuleUSBHub>());
    }
  }
  for (size_t i = 0; i < aModules.size(); ++i)
    if (ModuleUSBHub* hub = aModules[i].TryGet()) hub->SetStartParams(static_cast<int>(i) + 1);
}
