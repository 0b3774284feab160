#include "core/small_windows_class.h"

#include <array>
#include <string_view>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "core/global_vars.h"
#include "core/language_select_window.h"
#include "core/services_connector.h"
#include "core/small_windows.h"
#include "platform/base/log.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

ENGINE_REGISTER(CloseableWType);

namespace {

constexpr float kFadeSeconds = 0.2f;

// Where a kind's backdrop goes among the window's siblings.
enum class Backdrop {
  First,         // behind every sibling
  BehindWindow,  // directly behind the window
};

struct Placement {
  std::string_view kind;
  Backdrop backdrop;
  // The global map's main buttons are hidden (the top panel stays) while the window is up.
  bool hidesMainButtons = false;
  // Only while a fight runs; otherwise the kind keeps its backdrop first.
  bool onlyInFight = false;
};

// The reward popup and the message once went behind the parent's last other child, which put the
// backdrop over the window itself whenever a sibling followed it: the window was dimmed and a tap
// on its button closed it instead. They sit directly behind the window like the others.
constexpr std::array<Placement, 11> kPlacements = {{
    {"GetWindow", Backdrop::BehindWindow, true},
    {"InfoWindow", Backdrop::BehindWindow, true},
    {"SellWindow", Backdrop::BehindWindow},
    {"RateWindow1", Backdrop::BehindWindow},
    {"RateWindow2", Backdrop::BehindWindow},
    {"HeroesPerkWindow", Backdrop::BehindWindow},
    {"LanguageSelectWindow", Backdrop::BehindWindow},
    {"SettingWindow", Backdrop::BehindWindow},
    {"SettingWindowSteam", Backdrop::BehindWindow},
    {"SpecialOffer", Backdrop::BehindWindow},
    {"YesNoWindow", Backdrop::BehindWindow, false, true},
}};

// Kinds whose closing leaves the global map's main menu as it is.
constexpr std::array<std::string_view, 5> kKeepMainMenu = {"InfoWindow", "SellWindow", "LanguageSelectWindow",
                                                           "HeroesPerkWindow", "GetWindow"};

const Placement* PlacementOf(std::string_view kind) {
  for (const Placement& placement : kPlacements)
    if (placement.kind == kind) return &placement;
  return nullptr;
}

template <size_t N>
bool IsOneOf(std::string_view kind, const std::array<std::string_view, N>& kinds) {
  for (std::string_view one : kinds)
    if (one == kind) return true;
  return false;
}

}  // namespace

void SmallWindowsClass::Enabled() {
  engine::log::Debug("SmallWindowClass open {}", object().name());
  Map::IsLockMove = true;
  if (fade.empty()) {
    engine::log::Debug("SmallWindowClass fade = null");
    return;
  }
  if (engine::Object* old = f.TryGet()) engine::Object::Destroy(old);
  engine::Object* backdrop = engine::Templates::Instantiate(fade.path, object().parent());
  if (!backdrop) return;
  backdrop->SetAsFirstSibling();
  auto* button = backdrop->GetComponent<engine::Button>();
  if (!button) button = backdrop->AddComponent<engine::Button>();
  engine::Ref<SmallWindowsClass> self(this);
  button->onClick.AddListener([self] {
    if (self) self->Close();
  });
  f = engine::Ref<engine::Object>(backdrop);
  PlaceBackdrop();
  const Placement* placement = PlacementOf(TypeName());
  if (placement && placement->hidesMainButtons && showMainButtons) showMainButtons(false, false);
}

void SmallWindowsClass::PlaceBackdrop() {
  engine::Object* backdrop = f.TryGet();
  if (!backdrop) return;
  const Placement* placement = PlacementOf(TypeName());
  if (!placement || (placement->onlyInFight && !GlobalVars::isFight)) return;
  const size_t windowIndex = object().siblingIndex();
  switch (placement->backdrop) {
    case Backdrop::First: break;
    case Backdrop::BehindWindow:
      // The backdrop sits first, so the window's place already counts it: its own place puts the
      // backdrop directly behind the window.
      backdrop->SetSiblingIndex(windowIndex > 0 ? windowIndex - 1 : 0);
      break;
  }
}

void SmallWindowsClass::Disabled() {
  if (engine::Object* backdrop = f.TryGet()) engine::Object::Destroy(backdrop);
  f.Reset();
}

void SmallWindowsClass::Close() {
  const std::string_view kind = TypeName();
  if (!isOnFadeClick || kind == "SpecialOffer") return;
  engine::log::Debug("SmallWindowClass close {}", object().name());
  if (auto* language = dynamic_cast<LanguageSelectWindow*>(this)) {
    if (engine::Object* settings = language->settingWindow.TryGet()) settings->SetActive(true);
  }
  if (auto* choice = dynamic_cast<ProgressSelectWindow*>(this)) {
    if (engine::Object* settings = choice->settingWindow.TryGet()) settings->SetActive(true);
  }
  object().SetActive(false);
  if (auto* sell = dynamic_cast<SellWindow*>(this)) sell->RunNo();
  if (kind == "SettingWindow" && Fight::instance) {
    if (resumeFightAfterSettings && resumeFightAfterSettings()) Fight::instance->SetPause(false);
    engine::Tweens::PlayAll();
  }
  if (!GlobalVars::isFight && !IsOneOf(kind, kKeepMainMenu)) MainMenuClose();
  if (object().tag() == "in_stack" && stackWork) stackWork();
  const bool staysLocked = GlobalVars::isFight && (kind == "YesNoWindow" || kind == "SettingWindowSteam");
  if (!staysLocked) Map::IsLockMove = false;
}

void SmallWindowsClass::MainMenuClose() {
  if (mainMenuClose) mainMenuClose();
}

void SmallWindowsClass::SetFadeAlpha(float alpha) {
  engine::Object* backdrop = f.TryGet();
  if (!backdrop) return;
  auto* image = backdrop->GetComponent<engine::Image>();
  if (!image) return;
  engine::Ref<engine::Image> ref(image);
  engine::Tweens::To([ref] { return ref ? ref->color.rgba.a : 0.0f; },
                     [ref](float a) {
                       if (ref) ref->color.rgba.a = a;
                     },
                     alpha, kFadeSeconds)
      .SetTarget(*image);
}
