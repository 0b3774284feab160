// The quest screen of the global map and how the map's menu reaches it: the states "inola" (the
// room of hubs), "inola_machine" (the machine room) and "new_usb" (the window of the queue that
// brings a drive home).
#include "collections/inola.h"
#include "collections/inola_dialogs.h"
#include "collections/inola_machine.h"
#include "collections/new_usb_window.h"
#include "collections/usb_hub.h"
#include "core/afx.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"

ENGINE_REGISTER(Inola);

namespace {

// The screen and the window are made when the map's menu prepares its screens, once per map scene.
engine::Ref<Inola>& MapScreen() {
  // The reference outlives any one map scene and can be empty, so callers go through TryGet, and
  // prepare makes a new screen when it finds none.
  static engine::Ref<Inola> screen;
  return screen;
}

engine::Ref<NewUSBWindow>& MapWindow() {
  static engine::Ref<NewUSBWindow> window;
  return window;
}

void HideScreen() {
  // Only deactivates: the screen object stays, and the next open fills it again.
  if (Inola* screen = MapScreen().TryGet()) screen->object().SetActive(false);
}

// Ties the three menu states to the two objects. Only "inola" has a prepare step, and it makes the
// window of "new_usb" as well as the screen; until it has run, the open and hide callbacks of all
// three find an empty reference and do nothing.
void Register() {
  GLMainMenu::Screen room;
  room.prepare = [] {
    engine::Object* menu = GLMainMenu::instance ? &GLMainMenu::instance->object() : nullptr;
    // Without a menu there is no parent to build under. The references stay empty, so a later
    // prepare tries again.
    if (!menu) return;
    if (!MapScreen()) MapScreen() = engine::Ref<Inola>(Inola::Create(menu));
    if (!MapWindow()) MapWindow() = engine::Ref<NewUSBWindow>(NewUSBWindow::Create(menu));
    // Publishes the screen's colours before it is first opened; SetStartParams repeats this on
    // every open.
    if (Inola* screen = MapScreen().TryGet()) screen->Init();
  };
  room.open = [] {
    if (Inola* screen = MapScreen().TryGet()) screen->SetStartParams(true);
  };
  room.hide = HideScreen;
  GLMainMenu::RegisterScreen("inola", room);

  GLMainMenu::Screen machine;
  machine.open = [] {
    if (Inola* screen = MapScreen().TryGet()) screen->SetStartParams(false);
  };
  machine.hide = HideScreen;
  GLMainMenu::RegisterScreen("inola_machine", machine);

  GLMainMenu::Screen arrival;
  arrival.keepsMap = true;
  arrival.open = [] {
    // Opening only hands the window to the stack; its own work starts in NewUSBWindow::Enabled,
    // once it is made active.
    if (NewUSBWindow* window = MapWindow().TryGet()) GlobalManager::AddToStack(*window);
  };
  arrival.hide = [] {
    if (NewUSBWindow* window = MapWindow().TryGet()) window->object().SetActive(false);
  };
  GLMainMenu::RegisterScreen("new_usb", arrival);
}

// The comma expression runs Register during static initialisation and then yields true; the
// constant exists only to trigger that call. The callbacks stored there touch no scene object
// until the menu calls them.
[[maybe_unused]] const bool kRegistered = (Register(), true);

constexpr const char* kActiveTab = "ui/tab_active";
constexpr const char* kIdleTab = "ui/tab_idle";

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

Inola* Inola::Create(engine::Object* parent) {
  engine::Object* object = engine::Templates::Instantiate(std::string(kTemplate), parent);
  if (!object) {
    engine::log::Error("the quest screen cannot be made: {}", engine::Templates::LastError());
    return nullptr;
  }
  // Stays hidden until SetStartParams activates it.
  object->SetActive(false);
  // Under the top panel, which the prizes of a build fly into.
  object->SetAsFirstSibling();
  return object->GetComponent<Inola>();
}

void Inola::Init() {
  // An empty list keeps the colours already in DetailColors instead of wiping them.
  if (!_detailsColors.empty()) DetailColors = _detailsColors;
}

// Puts both rooms, the factory and its dialogs away first and then shows one room, so nothing left
// open on an earlier visit shows through.
void Inola::SetStartParams(bool toCreate) {
  engine::log::Debug("Inola SetStart {}", toCreate ? "True" : "False");
  Init();
  ReLang();
  object().SetActive(true);
  InolaMachineRoom* machine = machineRoom.TryGet();
  SetShown(machine ? &machine->object() : nullptr, false);
  SetShown(createRoom ? &createRoom->object() : nullptr, false);
  if (InolaFactory* works = machine ? machine->factory.TryGet() : nullptr) {
    SetShown(&works->object(), false);
    if (InolaDialogs* talk = works->inolaDialogs.TryGet()) SetShown(&talk->object(), false);
  }
  // False marks a switch that is not a tab press, so no click sounds.
  if (toCreate)
    ToCreateRoom(false);
  else
    ToMachineRoom(false);
}

void Inola::ToCreateRoom(bool isBtn) {
  // While a build is active, neither tab switches rooms.
  if (InolaFactory::IsActivateBuilding) return;
  if (InolaCreateRoom* room = createRoom.TryGet()) {
    room->object().SetActive(true);
    room->SetStartParams();
  }
  if (InolaMachineRoom* machine = machineRoom.TryGet()) machine->object().SetActive(false);
  // Hints are permitted only while the machine room is the one shown; ToMachineRoom sets this back
  // to true.
  InolaMachineRoom::IsOpenHintPermission = false;
  ShowTabs(true);
  if (isBtn) AFX::Play(SoundType::Click);
}

void Inola::ToMachineRoom(bool isBtn) {
  // A build under way keeps the room as it is.
  if (InolaFactory::IsActivateBuilding) return;
  if (InolaCreateRoom* room = createRoom.TryGet()) room->object().SetActive(false);
  if (InolaMachineRoom* machine = machineRoom.TryGet()) {
    machine->object().SetActive(true);
    machine->SetStartParams();
  }
  InolaMachineRoom::IsOpenHintPermission = true;
  ShowTabs(false);
  if (isBtn) AFX::Play(SoundType::Click);
}

// Exactly one tab looks active: true gives the create tab the active sprite and the machine tab
// the idle one, false the reverse.
void Inola::ShowTabs(bool createRoomShown) {
  if (createTab) createTab->sprite = engine::SpriteRef::Named(createRoomShown ? kActiveTab : kIdleTab);
  if (machineTab) machineTab->sprite = engine::SpriteRef::Named(createRoomShown ? kIdleTab : kActiveTab);
}

// Leaves through the menu's "close" state instead of deactivating the screen here, so the menu's
// own state stays in step.
void Inola::OnClose() { GLMainMenu::GoTo("close", true); }
