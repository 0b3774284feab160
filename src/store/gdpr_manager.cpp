#include "store/gdpr_manager.h"

#include <utility>

#include "core/languages.h"
#include "core/prefs_m.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/services/analytics.h"
#include "platform/services/app.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

ENGINE_REGISTER(GDPRManager);

namespace {

// The start flag that records the accepted privacy terms.
constexpr int kTermsAcceptedFlag = 2;

// Where this device keeps its analytics events; "" when another service keeps them.
std::string RecordFile() {
  if (const auto* file = dynamic_cast<const engine::FileAnalytics*>(&engine::Analytics::Current()))
    return file->File().string();
  return "";
}

}  // namespace

bool GDPRManager::IsDueAtFirstStart() {
  if (engine::Preferences::HasKey(kAcceptKey)) return false;
  PrefsM::LoadINIT();
  return PrefsM::GetINIT(kTermsAcceptedFlag) == 0;
}

bool GDPRManager::OfferAtFirstStart(std::function<void()> then) {
  if (!IsDueAtFirstStart()) return false;
  // The preloader settles the language only after this dialog: it speaks the remembered one, or
  // on a new device the system's, which the preloader then takes as well.
  engine::Localization::SetCurrentLanguage(languages::ForSystemLocale(engine::App::SystemLanguage()));
  languages::RestoreSaved();
  engine::log::Debug("consent: offered at the first start");
  // A dialog that cannot be made runs `then` itself, so the start goes on either way.
  Show(std::move(then));
  return true;
}

bool GDPRManager::AdsPersonalised() { return engine::Preferences::GetInt(kAdsConsentKey, 1) != 0; }

GDPRManager* GDPRManager::Show(std::function<void()> onClosed) {
  engine::log::Debug("Terms of Service has been accepted: {}",
                     engine::Preferences::GetInt(kAcceptKey, 0) != 0);
  engine::log::Debug("Ads personalization consent state: {}", AdsPersonalised());
  engine::Object* made = engine::Templates::Instantiate(kTemplate);
  auto* dialog = made ? made->GetComponent<GDPRManager>() : nullptr;
  if (!dialog) {
    engine::log::Error("consent: {}", engine::Templates::LastError());
    if (made) engine::Object::Destroy(made);
    if (onClosed) onClosed();
    return nullptr;
  }
  dialog->onClosed = std::move(onClosed);
  if (dialog->adsToggle) dialog->adsToggle->SetIsOnWithoutNotify(AdsPersonalised());
  if (dialog->recordTxt) dialog->recordTxt->SetText(RecordFile());
  return dialog;
}

void GDPRManager::OnAnalyticsBtn() {
  const std::string file = RecordFile();
  if (file.empty() || !engine::App::OpenUrl("file://" + file))
    engine::log::Error("Couldn't fetch url: {}", file.empty() ? "no local record" : file);
}

void GDPRManager::OnCloseBtn() {
  if (adsToggle) engine::Preferences::SetInt(kAdsConsentKey, adsToggle->isOn() ? 1 : 0);
  engine::Preferences::SetInt(kAcceptKey, 1);
  auto closed = std::move(onClosed);
  onClosed = {};
  engine::Object::Destroy(&object());
  if (closed) closed();
}
