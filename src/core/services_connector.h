#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/account_connection.h"
#include "core/small_windows_class.h"
#include "platform/ui/text.h"

class InfoWindow;
class ProgressSelectWindow;

// The connect block of the settings window: the connect button and its two captions, the name of
// the game service in use, and the windows the connection flow shows (the spinner, the failure
// message, the progress choice). The flow itself is AccountConnection's.
class ServicesConnector : public engine::Component, public AccountConnectionView {
  ENGINE_COMPONENT(ServicesConnector)

 public:
  static constexpr const char* kFailureTerm = "Что-то пошло не так. Попробуйте ещё раз.";

  engine::Ref<engine::Object> connectModule;
  engine::Ref<ProgressSelectWindow> progressSelectWindow;
  // [0] while no account is connected, [1] once one is.
  std::vector<engine::Ref<engine::Object>> btnTexts;
  engine::Ref<InfoWindow> infoWindow;
  engine::Ref<engine::Object> autorizeTxtModule;
  engine::Ref<engine::Text> GSTxt;

  static void Describe(auto& type) {
    type.Field("connectModule", &ServicesConnector::connectModule)
        .Field("progressSelectWindow", &ServicesConnector::progressSelectWindow)
        .Field("btnTexts", &ServicesConnector::btnTexts)
        .Field("infoWindow", &ServicesConnector::infoWindow)
        .Field("autorizeTxtModule", &ServicesConnector::autorizeTxtModule)
        .Field("GSTxt", &ServicesConnector::GSTxt)
        .Handler("OnGPGSBtn", &ServicesConnector::OnGPGSBtn)
        .Handler("OnSelect", &ServicesConnector::OnSelect)
        .Handler("OnOkSelectProgress", &ServicesConnector::OnOkSelectProgress)
        .Handler("OnCloseSelectProgress", &ServicesConnector::OnCloseSelectProgress);
  }

  // The settings window opens.
  void SetStart();
  void OnGPGSBtn();
  void OnSelect(int option);
  void OnOkSelectProgress();
  void OnCloseSelectProgress();
  AccountConnection& connection();

  void ShowSpinner() override;
  void HideSpinner() override;
  void ShowFailure() override;
  void ShowChoice(const std::string& serverSave) override;
  void CloseChoice() override;
  void Reboot() override;

 private:
  std::unique_ptr<AccountConnection> connection_;
};

// The choice between this device's progress (option 1) and the server's (option 2).
class ProgressSelectWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(ProgressSelectWindow)

 public:
  std::vector<engine::Ref<engine::Object>> frames, checks, modules;
  std::vector<engine::Ref<engine::Text>> levelsTxt, chaptersTxt;
  engine::Ref<engine::Object> settingWindow;
  static inline int CurrSelect = 1;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("frames", &ProgressSelectWindow::frames)
        .Field("checks", &ProgressSelectWindow::checks)
        .Field("modules", &ProgressSelectWindow::modules)
        .Field("levelsTxt", &ProgressSelectWindow::levelsTxt)
        .Field("chaptersTxt", &ProgressSelectWindow::chaptersTxt)
        .Field("settingWindow", &ProgressSelectWindow::settingWindow);
  }

  void SetStart(const std::string& serverSave);
  void OnSelect(int num);

 private:
  void CentreLoneCard(bool serverShown);
};
