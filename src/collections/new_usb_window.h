#pragma once

#include "core/small_windows_class.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

class DialogWindow;
class ModuleUSBHub;

// The window of the map's queue that brings a drive home: it plugs the drive into its detail's hub
// and, when that completes a detail, hands over to the machine room. It cannot be closed while the
// plug-in plays.
class NewUSBWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(NewUSBWindow)
 public:
  static constexpr const char* kTemplate = "quest/new_usb";
  // While set, a tap beside the window does not close it.
  static inline bool isLockTap = false;
  static inline NewUSBWindow* instance = nullptr;

  engine::Ref<ModuleUSBHub> module;
  engine::Ref<DialogWindow> dialogWindow;
  int detailNum = 0;  // kept for the scene data; nothing reads it

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("module", &NewUSBWindow::module)
        .Field("dialogWindow", &NewUSBWindow::dialogWindow)
        .Field("detailNum", &NewUSBWindow::detailNum);
  }

  static void SetLockTap(bool locked);
  void StartDo();
  static NewUSBWindow* Create(engine::Object* parent);

 protected:
  void Created() override;
  void Destroyed() override;
  void Enabled() override;

 private:
  engine::Routine ShowFirstDriveWords();
};
