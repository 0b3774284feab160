// The enemy encyclopedia as a screen of the map's menu, under the state "enemy_info". The window
// is made when the menu prepares its screens, once per map scene; opening it lists the kinds the
// player has met or soon will, and clears the button's mark.
#include "enemies/info_enemy.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/ui/button.h"

namespace {

constexpr const char* kMenuState = "enemy_info";
constexpr const char* kWindowTemplate = "windows/enemy_info";
constexpr const char* kCloseButton = "Panel/Close";
constexpr const char* kBareMap = "close";

engine::Ref<InfoEnemy>& MapWindow() {
  static engine::Ref<InfoEnemy> window;
  return window;
}

[[maybe_unused]] const bool kRegistered = [] {
  GLMainMenu::Screen screen;
  screen.hidesTopPanel = true;
  screen.prepare = [] {
    if (MapWindow() || !GLMainMenu::instance) return;
    engine::Object* made = engine::Templates::Instantiate(kWindowTemplate, &GLMainMenu::instance->object());
    auto* window = made ? made->GetComponent<InfoEnemy>() : nullptr;
    if (!window) {
      engine::log::Error("The enemy encyclopedia cannot be made: {}", engine::Templates::LastError());
      return;
    }
    // The window's own way back to the map: without it a player who opened it had none.
    engine::Object* closeObject = made->Find(kCloseButton);
    if (auto* close = closeObject ? closeObject->GetComponent<engine::Button>() : nullptr)
      close->onClick.AddListener([] { GLMainMenu::GoTo(kBareMap, true); });
    else
      engine::log::Error("The enemy encyclopedia has no close button at '{}'", kCloseButton);
    made->SetActive(false);
    MapWindow() = engine::Ref<InfoEnemy>(window);
  };
  screen.open = [] {
    InfoEnemy* window = MapWindow().TryGet();
    if (!window) return;
    window->object().SetActive(true);
    window->Show();
    if (!InfoEnemy::isPrewarm) GlobalManager::HideExclamationOnWIKI();
  };
  screen.hide = [] {
    if (InfoEnemy* window = MapWindow().TryGet()) window->object().SetActive(false);
  };
  GLMainMenu::RegisterScreen(kMenuState, std::move(screen));
  return true;
}();

}  // namespace
