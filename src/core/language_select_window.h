#pragma once

#include <string>
#include <vector>

#include "core/small_windows_class.h"

// The language window of the settings: a button per language; the confirmation switches the
// language and, when it changed, reloads the global map through the preloader so that every text
// is drawn again.
class LanguageSelectWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(LanguageSelectWindow)

 public:
  // One highlight per language button, by button number.
  std::vector<engine::Ref<engine::Object>> selecters;
  // The settings window that opened this one; shown again when it closes.
  engine::Ref<engine::Object> settingWindow;
  int currNum = 1;
  // The current language when the window was made.
  static inline std::string CurrLang = "Russian";

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("selecters", &LanguageSelectWindow::selecters)
        .Field("settingWindow", &LanguageSelectWindow::settingWindow)
        .Handler("SetBtn", &LanguageSelectWindow::SetBtn)
        .Handler("OnOk", &LanguageSelectWindow::OnOk);
  }

  void SetBtn(int num);
  void OnOk();

 protected:
  void Created() override;
};

// Shows the highlight of one button and hides the others.
void HighlightOnly(const std::vector<engine::Ref<engine::Object>>& selecters, int num);
