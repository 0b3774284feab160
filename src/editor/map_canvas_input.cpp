// The mouse and the keys on the editor's map: clicks and strokes for the current tool, panning,
// zoom, the right button's eraser and the shortcuts.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "editor/map_canvas.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/services/app.h"
#include "platform/ui/event_system.h"

namespace {

using engine::Input;
using engine::Key;

constexpr int kMouseLeft = 0;
constexpr int kMouseRight = 1;

bool CtrlHeld() { return Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl); }

}  // namespace

// Nothing here runs while a text field has the focus, so digits, Backspace and Ctrl combinations
// typed into a field never reach the tools.
void MapCanvas::HandleKeys() {
  if (IsTyping()) return;
  if (Input::GetKeyDown(Key::F5)) refreshBGFromFields();
  const Key digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
  // The digits depend on the mode: in "bg" they pick pens 1 to 4, since k counts from 0, while in
  // "relief" and "builds" the first three flip or scale the cursor's picture. In the other modes
  // brush stays null and a digit does nothing.
  for (int k = 0; k < 4; ++k) {
    if (!Input::GetKeyDown(digits[k])) continue;
    if (currMode_ == "bg") switchBGPen(k + 1);
    ObjectBrush* brush = currMode_ == "relief"   ? &editor_->relief
                         : currMode_ == "builds" ? &editor_->scenery
                                                 : nullptr;
    if (!brush || k == 3) continue;
    if (k == 0) brush->CursorFlipX();
    if (k == 1) brush->CursorFlipY();
    if (k == 2) brush->CursorScale05();
  }
  if (CtrlHeld() && Input::GetKeyDown(Key::S)) Save();
  if (CtrlHeld() && Input::GetKeyDown(Key::Z)) Undo();
  if (CtrlHeld() && Input::GetKeyDown(Key::X)) Redo();
  if (Input::GetKeyDown(Key::Backspace) && !IsTyping()) {
    // The flag is kept twice: the static one outlives the scene, and the editor's copy must change
    // along with it.
    isBigCellForDraw = !isBigCellForDraw;
    editor_->isBigCellForDraw = isBigCellForDraw;
  }
  if (Input::GetKeyDown(Key::Escape)) engine::App::RequestQuit();
}

// A left press passes through three steps over several frames: the press records its start,
// holding pans or draws, and the release may count as a click. isPressOnMap_ links them, so a
// press that began on the interface neither pans nor draws when dragged onto the map.
void MapCanvas::HandlePointer() {
  const float wheel = Input::mouseWheel();
  const bool overInterface = engine::EventSystem::IsPointerOverInterface(Input::kMouseFinger);
  // Turning the wheel up shrinks the visible area and so zooms in. From a size of 0.8, one step up
  // would give 0.5 and is held at 0.6.
  if (camera1 && wheel != 0 && !overInterface) {
    // The zoom stays positive however far the wheel turns.
    camera1->orthographicSize =
        std::max(kMinZoom, camera1->orthographicSize - (wheel > 0 ? kZoomStep : -kZoomStep));
  }
  const glm::vec2 mouse = Input::mousePosition();
  const bool space = Input::GetKey(Key::Space);
  if (Input::GetMouseButtonDown(kMouseLeft) && !overInterface) {
    // The pan is worked out from the mouse and camera positions saved here, not added up frame by
    // frame, so rounding errors cannot pile up during a long drag.
    isPressOnMap_ = true;
    oldMousePos_ = mouse;
    if (camera1) oldPos_ = camera1->object().transform().position();
    pressTime_ = engine::Time::time();
    if (space) MouseDraw(ScreenToCell(mouse));
  } else if (Input::GetMouseButton(kMouseLeft) && isPressOnMap_) {
    if (space) {
      MouseDraw(ScreenToCell(mouse));
    } else if (camera1) {
      // orthographicSize is half the visible height, so k is pixels per world unit. With a screen
      // 1080 pixels high and a size of 5.4, k is 100, and dragging 50 pixels right moves the
      // camera 0.5 units left, which keeps the map under the pointer.
      const float k = static_cast<float>(engine::Screen::height()) / (2 * camera1->orthographicSize);
      camera1->object().transform().SetPosition(
          {oldPos_.x - (mouse.x - oldMousePos_.x) / k, oldPos_.y - (mouse.y - oldMousePos_.y) / k, -10});
    }
  }
  if (Input::GetMouseButtonUp(kMouseLeft) && isPressOnMap_) {
    isPressOnMap_ = false;
    // With Space held, the stroke has already drawn while the button was down, so the release
    // draws only for a short press without Space.
    if (!space && engine::Time::time() - pressTime_ < kClickSeconds) MouseDraw(ScreenToCell(mouse));
  }
  if (Input::GetMouseButton(kMouseRight) && !overInterface) EraseAt(ScreenToCell(mouse));
  const glm::vec2 cell = ScreenToCell(mouse);
  MoveCursor(cell, !overInterface);
  if (!overInterface)
    SetText(consoleXY, fmt::format("{}, {}", static_cast<int>(cell.x), static_cast<int>(cell.y)));
}

// The sign is tested on the unrounded cell because the cast cuts towards zero: -0.4 would become
// 0, and a click just outside the map would land in its first column or row.
void MapCanvas::MouseDraw(glm::vec2 cell) {
  const int x = static_cast<int>(cell.x);
  const int y = static_cast<int>(cell.y);
  const bool positive = cell.x >= 0 && cell.y >= 0;
  if (currMode_ == "bg") {
    if (!positive || !editor_->level.aBG.Contains(x, y)) return;
    if (editor_->background.currBGColor == BackgroundLayer::kHidePen)
      editor_->background.showHidePiece(x, y);
    else
      editor_->background.PenStroke(x, y);
  } else if (currMode_ == "roads" || currMode_ == "bridges") {
    // The doomsday tool alone also takes cells outside the road grid. They are rounded with floor,
    // so -0.4 becomes -1 rather than 0.
    if (positive && editor_->road.Inside(x, y))
      editor_->road.Click(x, y);
    else if (editor_->road.mode == "doomsday")
      editor_->road.DoomsdayDraw(static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y)));
  } else if (currMode_ == "relief") {
    if (positive) editor_->ReliefClick(x, y);
  } else if (currMode_ == "builds") {
    if (positive) editor_->SceneryClick(x, y);
  } else if (currMode_ == "balance") {
    if (positive) editor_->balance.Draw(x, y);
  }
}

// HandlePointer calls this on every frame the right button is held, so dragging erases a trail.
// Floor keeps a point at -0.4 in cell -1, away from cell 0. The "bg" mode has no eraser.
void MapCanvas::EraseAt(glm::vec2 cell) {
  const int x = static_cast<int>(std::floor(cell.x));
  const int y = static_cast<int>(std::floor(cell.y));
  if (currMode_ == "relief") editor_->relief.Erase(x, y, true);
  if (currMode_ == "roads" || currMode_ == "bridges") editor_->road.Erase(x, y);
  if (currMode_ == "builds") editor_->scenery.Erase(x, y, true);
  if (currMode_ == "balance") editor_->balance.Erase(x, y);
}
