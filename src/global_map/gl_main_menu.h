#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class GLUWindow;
class GlobalManager;

// The hub of the global map's interface: every meta window is opened through Select with a state
// name ("update", "heroes", "shop_fuel", "settings", "close" ...), which first hides everything,
// then opens what the state names; "close" goes back to the bare map. It also decides which main
// buttons show.
class GLMainMenu : public engine::Component {
  ENGINE_COMPONENT(GLMainMenu)
 public:
  // The window the shop's "close" opens again.
  enum class ScreenName { None = 0, Updates = 1, Cards = 2 };

  static inline GLMainMenu* instance = nullptr;
  static inline bool isFromMenuClick = false;
  static inline ScreenName toShopFrom = ScreenName::None;

  // How a screen of another part of the game is opened and closed by the router: `open` shows it
  // (after everything was hidden), `hide` takes it away. A screen's owner registers it under its
  // state name when its window is made; a state without a screen opens nothing.
  struct Screen {
    std::function<void()> open;
    std::function<void()> hide;
    // Run once at each start of the map, before the first "close": the screen sets itself up
    // (the research trees fill the cheapest prices the upgrade badge needs).
    std::function<void()> prepare;
    // The map stays in view behind it (settings, daily bonus, the new-drive window).
    bool keepsMap = false;
    // The top panel goes while it is open (the encyclopedia, whose window reaches the top).
    bool hidesTopPanel = false;
  };
  static void RegisterScreen(const std::string& state, Screen screen);
  static void UnregisterScreen(const std::string& state);

  engine::Ref<engine::Object> settingsWindow;
  engine::Ref<engine::Object> bg;
  std::vector<engine::Ref<engine::Object>> MainButtons;
  engine::Ref<engine::Object> topPanel;
  engine::Ref<engine::Object> saleBoardOnShopBtn;
  GlobalManager* GM = nullptr;
  // The upgrade window, made when the menu is prepared.
  engine::Ref<GLUWindow> gluw;
  // The state last opened, "close" for the bare map.
  std::string currentState = "close";

  static void Describe(auto& type) {
    type.Field("settingsWindow", &GLMainMenu::settingsWindow)
        .Field("bg", &GLMainMenu::bg)
        .Field("MainButtons", &GLMainMenu::MainButtons)
        .Field("topPanel", &GLMainMenu::topPanel)
        .Field("saleBoardOnShopBtn", &GLMainMenu::saleBoardOnShopBtn)
        .Handler("Select", &GLMainMenu::Select);
  }

  void SetStartParams(GlobalManager* gm);
  void Prepare();
  void EndPrepare();
  void Select(std::string state);
  static void GoTo(const std::string& state, bool isSilent);
  static void ShowMainButtons(bool isShow, bool withTopPanel);
  static void ShowHideTopPanel(bool isShow);
  void SetSaleBanner();

 protected:
  void Destroyed() override;

 private:
  static std::map<std::string, Screen>& Screens();
  // The screens of the global map's own folder: the research trees.
  void RegisterOwnScreens();
  void HideEverything();
  void OpenState(const std::string& state);
  void CloseToMap();
  void ShowMap(bool isShow);
};
