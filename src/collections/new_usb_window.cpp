/*
 * Chooses which drive to show being plugged in and starts that animation in the window's hub
 * panel. Each activation runs StartDo, which picks the drive, locks taps, fills the hub and starts
 * the plug-in; the hub releases the lock when its animation ends without a completed detail. The
 * choice depends on the pickup flag left by the fight, the current level and whether a complete,
 * unbuilt detail exists. The very first drive found also brings up a tutorial dialog.
 */
#include "collections/new_usb_window.h"

#include "collections/inola.h"
#include "collections/usb_hub.h"
#include "collections/usb_in_fight.h"
#include "core/global_vars.h"
#include "fight_ui/dialog_window.h"
#include "global_map/global_manager.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(NewUSBWindow);

namespace {

constexpr float kWordsDelay = 1;
constexpr float kWordsGrowSeconds = 0.5f;

// The last drive of the complete, unbuilt detail.
std::optional<USB> LastDriveOfFullDetail() {
  const std::vector<USB> drives = Inola::GetUSBByDetail(Inola::GetFullDetailNum());
  if (drives.empty()) return std::nullopt;
  return drives.back();
}

}  // namespace

void NewUSBWindow::Created() { instance = this; }

void NewUSBWindow::Destroyed() {
  // A newer window may already have taken the pointer; only its own entry is cleared.
  if (instance == this) instance = nullptr;
}

NewUSBWindow* NewUSBWindow::Create(engine::Object* parent) {
  engine::Object* object = engine::Templates::Instantiate(kTemplate, parent);
  if (!object) {
    engine::log::Error("the new-drive window cannot be made: {}", engine::Templates::LastError());
    return nullptr;
  }
  object->SetActive(false);
  return object->GetComponent<NewUSBWindow>();
}

// The static flag is set even with no window alive; a live window gets the opposite value, since
// its own flag permits the closing tap.
void NewUSBWindow::SetLockTap(bool locked) {
  isLockTap = locked;
  if (instance) instance->isOnFadeClick = !locked;
}

void NewUSBWindow::Enabled() {
  SmallWindowsClass::Enabled();
  StartDo();
}

void NewUSBWindow::StartDo() {
  engine::log::Debug("Start New USB Window");
  // An activation during prewarm must neither use up the pickup flag nor start the animation.
  if (GlobalManager::isPrewarm) return;
  if (DialogWindow* words = dialogWindow.TryGet()) words->object().SetActive(false);
  const bool hasFullDetail = Inola::GetFullDetailNum() > 0;
  std::optional<USB> drive;
  // The level's drive is taken after a pickup, beyond level 1, or when no detail is complete. For
  // example, at level 1 with no pickup and a complete detail, that detail's last drive is shown
  // instead.
  if (USBInFight::isGet || GlobalVars::CurrLevel > 1 || !hasFullDetail)
    drive = Inola::GetUsbByLevel(GlobalVars::CurrLevel);
  else
    drive = LastDriveOfFullDetail();
  if (!drive) {
    if (!hasFullDetail) {
      Close();
      return;
    }
    // The level has no drive but a detail is complete: its last drive stands in, so the plug-in
    // still ends by opening the machine room.
    drive = LastDriveOfFullDetail();
  }
  // Cleared only now, because the choice above reads it.
  USBInFight::isGet = false;
  // Locked before the plug-in starts, since PluginNewUSB can end at once and unlock within the
  // call.
  SetLockTap(true);
  if (ModuleUSBHub* hub = module.TryGet()) {
    hub->object().SetActive(true);
    // The hub must be filled first: the plug-in animates on top of the slots and the detail number
    // set here.
    hub->SetStartParams(drive->detailNum);
    hub->PluginNewUSB(*drive);
  }
  if (Inola::GetAllFindUsbNum() == 1) StartRoutine(ShowFirstDriveWords());
  engine::log::Debug("End New USB Window");
}

engine::Routine NewUSBWindow::ShowFirstDriveWords() {
  DialogWindow* words = dialogWindow.TryGet();
  if (!words) co_return;
  words->SetParams(engine::Localization::Get("first_usb_dialog"), DialogWindow::DialogHeroType::AzsHero,
                   DialogWindow::Type::Tutor, false);
  words->object().SetActive(true);
  // Active but scaled to nothing, so the words stay invisible through the delay and then grow.
  words->transform().SetLocalScale({0, 0, 1});
  co_await engine::WaitSeconds{kWordsDelay};
  // Looked up again because the dialog may have gone during the wait.
  if (DialogWindow* shown = dialogWindow.TryGet())
    engine::Tweens::Scale(shown->transform(), {1, 1, 1}, kWordsGrowSeconds).SetTarget(*shown);
}
