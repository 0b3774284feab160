#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class Fight;

// The fight's panels: money, wave, the next-wave button and the end windows. The static
// operations do nothing while no panel manager is alive.
class UIManager : public engine::Component {
  ENGINE_COMPONENT(UIManager)

 public:
  static inline UIManager* instance = nullptr;

  engine::Ref<engine::Object> nextWaveButton;
  engine::Ref<engine::Object> tutorSettingsCanvas;
  std::string moneyText;
  std::string waveText;
  bool isMainUIShown = true;
  // "win" or "lose" once an end window is open.
  std::string openWindow;

  static void Describe(auto& type) {
    type.Field("nextWaveButton", &UIManager::nextWaveButton)
        .Field("tutorSettingsCanvas", &UIManager::tutorSettingsCanvas);
  }

  // Redraws the money; a positive amount is first shown as "+amount" and added to the money.
  static void SetMoney(int plusOnStart);
  // "num / total", the number alone in survival mode.
  static void SetWave(int num, int total);
  void SetStartParams();
  void ShowNextWaveButton(bool isShow);
  void ShowHideMainUI(bool isShow);
  // "close_all" closes the panels and shows the entries' countdown again while it runs.
  void OpenPanel(const std::string& str);
  void StartWinWindow();
  void StartLoseWindow();

 protected:
  void Created() override;
  void Destroyed() override;
};
