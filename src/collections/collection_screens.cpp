// How the global map's main menu reaches the hero, card and capsule screens: its "heroes" and
// "cards" states, the upgrade window's card tab, and the capsule window for a waiting capsule,
// opened when the map starts and whenever a capsule is bought or given.
#include "collections/capsule_windows.h"
#include "collections/capsules.h"
#include "collections/collection_hooks.h"
#include "collections/glu_cards.h"
#include "collections/hero_windows.h"
#include "collections/heroes.h"
#include "global_map/gl_main_menu.h"
#include "global_map/research/glu_update.h"
#include "global_map/research/glu_window.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <string_view>

namespace {

engine::Object* MenuObject() { return GLMainMenu::instance ? &GLMainMenu::instance->object() : nullptr; }

// The main-menu button that leads to the owned cards.
constexpr std::string_view kCardsButton = "CardsButton";

// The taken card flies to the Cards button, where the player will find it again; a menu without
// one sends it to its first button.
engine::Object* MenuButton() {
  if (!GLMainMenu::instance) return nullptr;
  engine::Object* first = nullptr;
  for (const auto& button : GLMainMenu::instance->MainButtons) {
    engine::Object* found = button.TryGet();
    if (!found) continue;
    if (found->name() == kCardsButton) return found;
    if (!first) first = found;
  }
  return first;
}

void OpenWaitingCapsule() {
  engine::Object* menu = MenuObject();
  if (!menu || CapsulesOpenWindow::instance) return;
  CapsulesOpenWindow::Open(*menu, MenuButton());
}

void Install() {
  GLUCards::HostInUpgradeWindow();
  CollectionHooks::showOpenCapsuleWindow = OpenWaitingCapsule;
  // A research node that opens a hero greets him; the trees of the first six towers hold them.
  GLUpdate::openHeroWindow = [](int heroNum) {
    if (engine::Object* menu = MenuObject()) OpenHeroWindow::Show(*menu, heroNum);
  };

  GLMainMenu::Screen heroes;
  heroes.open = [] {
    if (engine::Object* menu = MenuObject()) Heroes::Show(*menu);
  };
  heroes.hide = [] {
    if (Heroes::instance) Heroes::instance->object().SetActive(false);
  };
  GLMainMenu::RegisterScreen("heroes", std::move(heroes));

  GLMainMenu::Screen cards;
  cards.open = [] {
    if (GLUWindow* window = engine::World::FindComponent<GLUWindow>(true)) {
      GLUWindow::isFromMenuClick = true;
      window->OpenCards();
    } else if (engine::Object* menu = MenuObject()) {
      GLUCards::Show(*menu, GLUCards::currTowerSelect);
    }
  };
  cards.hide = [] {
    if (GLUWindow* window = engine::World::FindComponent<GLUWindow>(true)) window->object().SetActive(false);
  };
  GLMainMenu::RegisterScreen("cards", std::move(cards));

  // Each start of the map offers a capsule left unopened; the window stays through the first close.
  GLMainMenu::Screen capsule;
  capsule.prepare = [] {
    if (Capsules::GetCurrCapsule() >= 1 && Capsules::GetCurrCapsule() <= Capsules::kTypeCount)
      OpenWaitingCapsule();
  };
  capsule.open = OpenWaitingCapsule;
  capsule.keepsMap = true;
  GLMainMenu::RegisterScreen("open_capsule", std::move(capsule));
}

[[maybe_unused]] const bool kInstalled = (Install(), true);

}  // namespace
