#pragma once

#include "platform/scene/component.h"

// What the save manager needs of the boot-scene controller, which implements it.
class BootController {
 public:
  virtual ~BootController() = default;
  // Goes on with the start sequence once every group has been loaded.
  virtual void ManageStartCourse() = 0;
  // The build for the other app store, which has no game service.
  virtual bool IsAmazon() const = 0;
};

// The one whole-game save, and the boot load of every preference group with the stored server
// user id. Lives on an object kept across scene changes, so that a delayed save survives them.
class GlobalSaveManager : public engine::Component {
  ENGINE_COMPONENT(GlobalSaveManager)
 public:
  static constexpr float kSaveDelaySeconds = 2;

  // The kept component, which runs the delayed save.
  static inline engine::Ref<GlobalSaveManager> instance;
  static inline BootController* preloader = nullptr;
  // Read by the upgrade screens before an upgrade; nothing sets it.
  static inline bool isBusy = false;

  // Once per boot: loads every group and keeps this object across scenes.
  void SetStartParams(BootController* bootController);
  // Takes the stored server user id, then ends the load. Sends nothing.
  void LoadGame();
  void EndingLoad();

  // Raises the save counter and sends the whole save, now or 2 s later; of delayed saves asked
  // for within 2 s of each other only the last one sends. Nothing at all in clear mode.
  static void SaveGame(bool isDelayed);
  static void ContinueSave();
  // True when no request may be sent: no network, or (unless isGetTime) no server user id.
  static bool IsNoConnection(bool isGetTime);

 private:
  engine::Routine DelayedSave();
};
