#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// Base of the game's modal windows. Showing a window (making its object active) locks the map and
// puts a full-screen backdrop behind it whose tap closes it; `Close` hides it, runs the closing
// steps of its kind and releases the map lock. The steps of every kind are written here, as tests
// of the kind's registered name, so this file is the whole behaviour of the windows' frame.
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
