/*
 * Shows the settings button and, on a press, freezes the running fight before opening the settings
 * window.
 */
#include "fight_ui/tutor_settings_canvas.h"

#include "battlefield/fight.h"
#include "core/afx.h"
#include "core/setting_windows.h"
#include "platform/base/log.h"

ENGINE_REGISTER(TutorSettingsCanvas);

void TutorSettingsCanvas::SetStartParams() {
  engine::log::Debug("TutorSettingCanvas SetStart");
  if (settingBtn) settingBtn->SetActive(true);
}

void TutorSettingsCanvas::OnSettingBtn() {
  AFX::Play(SoundType::Click);
  SettingWindow* window = settingWindow.TryGet();
  // Returning before the pause matters: with no window to close, nothing here would resume the
  // fight.
  if (!window) return;
  if (Fight::instance) Fight::instance->SetPause(true);
  window->SetStartParams();
  window->object().SetActive(true);
}
