#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class SettingWindow;

// The settings button of the first level, drawn above the lessons' dimming so that a new player
// can reach sound and language while the lesson holds the rest of the screen; its own settings
// window opens above the dimming too.
class TutorSettingsCanvas : public engine::Component {
  ENGINE_COMPONENT(TutorSettingsCanvas)

 public:
  engine::Ref<engine::Object> settingBtn;
  engine::Ref<SettingWindow> settingWindow;

  static void Describe(auto& type) {
    type.Field("settingBtn", &TutorSettingsCanvas::settingBtn)
        .Field("settingWindow", &TutorSettingsCanvas::settingWindow)
        .Handler("OnSettingBtn", &TutorSettingsCanvas::OnSettingBtn);
  }

  void SetStartParams();
  // Pauses the fight and opens the settings; closing them resumes it unless a lesson holds it.
  void OnSettingBtn();
};
