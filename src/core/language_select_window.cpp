/*
 * Lets the player pick a language and applies it only on confirmation. SetBtn just records and
 * highlights the choice; OnOk sets the language and compares it with the one Created noted to
 * decide whether to reload.
 */
#include "core/language_select_window.h"
#include "core/global_vars.h"
#include "core/languages.h"
#include "core/preloader.h"
#include "platform/base/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/text/localization.h"

ENGINE_REGISTER(LanguageSelectWindow);

void HighlightOnly(const std::vector<engine::Ref<engine::Object>>& selecters, int num) {
  for (size_t i = 0; i < selecters.size(); ++i)
    if (engine::Object* highlight = selecters[i].TryGet()) highlight->SetActive(static_cast<int>(i) == num);
}

void LanguageSelectWindow::Created() {
  CurrLang = engine::Localization::CurrentLanguage();
  // A language without a button leaves currNum at its default and the highlights untouched.
  if (const auto button = languages::LanguageWindowButtonOf(CurrLang)) SetBtn(*button);
}

void LanguageSelectWindow::SetBtn(int num) {
  currNum = num;
  HighlightOnly(selecters, num);
}

void LanguageSelectWindow::OnOk() {
  if (const auto chosen = languages::ByLanguageWindowButton(currNum)) languages::Set(*chosen);
  Close();
  // Also true when Set refused the choice, so no scene is reloaded then.
  if (CurrLang == engine::Localization::CurrentLanguage()) return;
  engine::log::Debug("Change Lang");
  languages::ReReadTranslatedTables();
  // Every text is drawn again in the new language: back to the global map through the preloader,
  // as every change of scene goes.
  GlobalVars::isFight = false;
  engine::SceneManager::Load(Preloader::kScene);
}
