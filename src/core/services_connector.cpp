#include "core/services_connector.h"

#include "core/afx.h"
#include "core/cicle_fade.h"
#include "core/global_vars.h"
#include "core/preloader.h"
#include "core/small_windows.h"
#include "global_map/levels_utils.h"
#include "platform/base/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/text/localization.h"
#include "platform/ui/rect_transform.h"

ENGINE_REGISTER(ServicesConnector);
ENGINE_REGISTER(ProgressSelectWindow);

namespace {

constexpr int kThisDevice = 1, kServer = 2;

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

engine::Object* SettingsWindowOf(const engine::Component& part) {
  // The block sits inside the settings window, whose root carries the window component.
  for (engine::Object* at = &part.object(); at; at = at->parent())
    if (at->GetComponent<SmallWindowsClass>()) return at;
  return nullptr;
}

}  // namespace

AccountConnection& ServicesConnector::connection() {
  if (!connection_) connection_ = std::make_unique<AccountConnection>(*this);
  return *connection_;
}

void ServicesConnector::SetStart() {
  if (ProgressSelectWindow* choice = progressSelectWindow.TryGet()) choice->object().SetActive(false);
  // No game service on this build, or the other store's build: there is nothing to connect to.
  const std::string_view service = AccountConnection::ServiceName();
  if (Preloader::isAmazon || service.empty()) {
    SetShown(connectModule, false);
    return;
  }
  SetShown(connectModule, true);
  const bool connected = AccountConnection::HasPlayerConnectID();
  if (btnTexts.size() >= 2) {
    SetShown(btnTexts[0], !connected);
    SetShown(btnTexts[1], connected);
  }
  SetShown(autorizeTxtModule, !connected);
  if (engine::Text* name = GSTxt.TryGet()) name->SetText(std::string(service));
}

void ServicesConnector::OnGPGSBtn() {
  AFX::Play(SoundType::Click);
  connection().OnGPGSBtn();
}

void ServicesConnector::OnSelect(int option) {
  if (ProgressSelectWindow* choice = progressSelectWindow.TryGet()) choice->OnSelect(option);
  connection().OnSelect(option == kServer ? AccountConnection::Option::Server
                                          : AccountConnection::Option::ThisDevice);
}

void ServicesConnector::OnOkSelectProgress() { connection().OnOkSelectProgress(); }

void ServicesConnector::OnCloseSelectProgress() { connection().OnCloseSelectProgress(); }

void ServicesConnector::ShowSpinner() { FadeManager::Show(true); }

void ServicesConnector::HideSpinner() { FadeManager::Show(false); }

void ServicesConnector::ShowFailure() {
  if (InfoWindow* info = infoWindow.TryGet()) {
    info->SetParams(engine::Localization::Get(kFailureTerm));
    info->object().SetActive(true);
  }
  AFX::Play(SoundType::Error);
}

void ServicesConnector::ShowChoice(const std::string& serverSave) {
  engine::log::Debug("ShowSelectProgressWindow");
  ProgressSelectWindow* choice = progressSelectWindow.TryGet();
  if (!choice) return;
  engine::Object* settings = SettingsWindowOf(*this);
  choice->settingWindow = engine::Ref<engine::Object>(settings);
  choice->object().SetActive(true);
  choice->SetStart(serverSave);
  choice->OnSelect(kThisDevice);
  if (settings) settings->SetActive(false);
}

// The choice keeps a tap on its backdrop from closing it (`isOnFadeClick` is false), which also
// makes its Close do nothing: the flow's own end lifts that for the one call, so that the window
// goes and the settings come back with every closing step of the frame.
void ServicesConnector::CloseChoice() {
  ProgressSelectWindow* choice = progressSelectWindow.TryGet();
  if (!choice || !choice->object().activeSelf()) return;
  const bool backdropCloses = choice->isOnFadeClick;
  choice->isOnFadeClick = true;
  choice->Close();
  choice->isOnFadeClick = backdropCloses;
}

void ServicesConnector::Reboot() {
  Preloader::isGameStart = true;
  GlobalVars::isFight = false;
  engine::SceneManager::Load(Preloader::kScene);
}

void ProgressSelectWindow::SetStart(const std::string& serverSave) {
  const int levels[2] = {LevelsUtils::GetMaxLastLevel(),
                         LevelsUtils::GetMaxLastLevelBySaveString(serverSave)};
  const std::string levelWord = engine::Localization::ToUpper(engine::Localization::Get("уровень"));
  const std::string chapterWord = engine::Localization::ToUpper(engine::Localization::Get("Глава"));
  for (size_t i = 0; i < 2; ++i) {
    if (i < levelsTxt.size() && levelsTxt[i])
      levelsTxt[i]->SetText(levelWord + " " + std::to_string(levels[i]));
    if (i < chaptersTxt.size() && chaptersTxt[i])
      chaptersTxt[i]->SetText(chapterWord + " " +
                              std::to_string(LevelsUtils::GetChapterByLevel(std::max(levels[i], 1))));
  }
  if (modules.size() >= 2) {
    SetShown(modules[1], !serverSave.empty());
    CentreLoneCard(!serverSave.empty());
  }
}

// The two cards stand mirrored about the window's middle; this device's card alone takes the
// middle, so that the window is not lopsided when the server holds no save.
void ProgressSelectWindow::CentreLoneCard(bool serverShown) {
  engine::Object* device = modules[0].TryGet();
  engine::Object* server = modules[1].TryGet();
  if (!device || !server) return;
  auto* deviceRect = device->GetComponent<engine::RectTransform>();
  const auto* serverRect = server->GetComponent<engine::RectTransform>();
  if (!deviceRect || !serverRect) return;
  const glm::vec2 at = deviceRect->anchoredPosition();
  deviceRect->SetAnchoredPosition({serverShown ? -serverRect->anchoredPosition().x : 0.0f, at.y});
}

void ProgressSelectWindow::OnSelect(int num) {
  CurrSelect = num;
  for (size_t i = 0; i < 2; ++i) {
    const bool chosen = (num == kThisDevice) == (i == 0);
    if (i < frames.size()) SetShown(frames[i], chosen);
    if (i < checks.size()) SetShown(checks[i], chosen);
  }
  AFX::Play(SoundType::Click);
}
