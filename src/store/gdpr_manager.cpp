#include "store/gdpr_manager.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/services/analytics.h"
#include "platform/services/app.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

ENGINE_REGISTER(GDPRManager);

namespace {

// Where this device keeps its analytics events; "" when another service keeps them.
std::string RecordFile() {
  if (const auto* file = dynamic_cast<const engine::FileAnalytics*>(&engine::Analytics::Current()))
    return file->File().string();
  return "";
}

}  // namespace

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
