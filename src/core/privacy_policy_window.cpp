/*
 * Runs the window that holds the first start until the terms are accepted. It marks the button of
 * the current language, switches the language when another is pressed, and on acceptance stores
 * the start flag and returns control through the callback given to SetStartParams.
 */
#include "core/privacy_policy_window.h"

#include "core/language_select_window.h"
#include "core/languages.h"
#include "core/outside_pages.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/settings.h"
#include "platform/text/localization.h"

ENGINE_REGISTER(PrivacyPolicyWindow);

namespace {

// Start flag 2: the privacy terms were accepted.
constexpr int kTermsAcceptedFlag = 2;

}  // namespace

void PrivacyPolicyWindow::SetStartParams(OnYes onYes) {
  _onYes = std::move(onYes);
  SetStartLang();
  Preloader::SetConsoleText("");
}

// A language without a button here leaves the selection as it was.
void PrivacyPolicyWindow::SetStartLang() {
  if (const auto button = languages::PrivacyWindowButtonOf(engine::Localization::CurrentLanguage()))
    SetBtn(*button);
}

void PrivacyPolicyWindow::SetBtn(int num) {
  currLangNum = num;
  HighlightOnly(selecters, num);
  if (const auto chosen = languages::ByPrivacyWindowButton(num)) languages::Set(*chosen);
}

void PrivacyPolicyWindow::OnPrivacyPolicyBtn() { OpenOutsidePage(Settings::Current().privacyPage); }

void PrivacyPolicyWindow::OnTermsOfServiceBtn() { OpenOutsidePage(Settings::Current().termsPage); }

// The translated tables are read again before the callback, because the preloader's callback shows
// a hint in the chosen language and goes on loading.
void PrivacyPolicyWindow::OnYesBtn() {
  languages::ReReadTranslatedTables();
  PrefsM::SetINIT(kTermsAcceptedFlag, '1');
  if (_onYes) _onYes();
  object().SetActive(false);
}
