#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// Base of the modal windows. Showing one (making its object active) locks the map and puts a backdrop
// behind it whose tap closes it; `Close` hides it, runs its kind's closing steps (tests of the kind's
// name, here) and releases the map lock. The drive window, the tower level-up window and the reward
// popup add their opening animation, tap lock or next queued reward in their own hooks.
class SmallWindowsClass : public engine::Component {
 public:
  // The backdrop's template (a full-screen image).
  engine::TemplateRef fade;
  // Made from `fade` while the window is shown.
  engine::Ref<engine::Object> f;
  // While false, Close does nothing.
  bool isOnFadeClick = true;

  static void Describe(auto& type) {
    type.Field("fade", &SmallWindowsClass::fade)
        .Field("isOnFadeClick", &SmallWindowsClass::isOnFadeClick)
        .Handler("Close", &SmallWindowsClass::Close)
        .Handler("MainMenuClose", &SmallWindowsClass::MainMenuClose)
        .Handler("SetFadeAlpha", &SmallWindowsClass::SetFadeAlpha);
  }

  void Close();
  void MainMenuClose();
  void SetFadeAlpha(float alpha);

  // Called by Close for the global map's main menu ("close" state) and window queue, which live
  // with the global map; unset until that scene's manager sets them.
  static inline std::function<void()> mainMenuClose;
  static inline std::function<void()> stackWork;
  static inline std::function<void(bool show, bool hideTopPanel)> showMainButtons;
  // Whether closing the settings window in a fight lets the fight go on: only when the tutorial
  // overlay exists and is hidden; the fight's interface sets it.
  static inline std::function<bool()> resumeFightAfterSettings;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  void PlaceBackdrop();
};

// A window that the device's back key closes (a marker; the global map's manager looks for it).
class CloseableWType : public engine::Component {
  ENGINE_COMPONENT(CloseableWType)
};
