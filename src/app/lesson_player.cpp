/*
 * Plays the lessons by looking at the screen through the driver and choosing one move at a time.
 * Step takes the first request it finds, and PlayToTheEnd repeats it until a window opens or its
 * limit is spent. What the lesson wants is read from the static state of TutorManager, Fight and
 * Map, what can be tapped from the driver's layout. Placing a tower of the player's own choice
 * takes two steps: one taps a plate and remembers it, a later one answers the menu and checks
 * whether the plate was used.
 */
#include "app/lesson_player.h"

#include <algorithm>
#include <iterator>

#include "app/driver.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "core/global_vars.h"
#include "fight_ui/dialog_window.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/tween/tween.h"
#include "towers/weapon.h"

namespace {

// These are ends of object paths, used both to look a control up in Shown and to name it to the
// driver's Tap, so renaming an object in the scene means changing it here.
constexpr std::string_view kHighlight = "Dim/Mask";
constexpr std::string_view kBubble = "Talk/Bubble";
constexpr std::string_view kUpgrade = "updatePanel/Upgrade";
constexpr std::string_view kPanelClose = "UpdateWindow/Close";
// A menu of several kinds lets the player choose: a minigun, or a siege house when short.
constexpr std::string_view kMinigun = "Attack/Build2";
constexpr std::string_view kSiegeHouse = "Attack/Build1";
// The index of the minigun's price in Weapon::aCurrPrices, one less than the number in its
// button's name.
constexpr size_t kMinigunSlot = 1;

// Null when there is no tutor or it has no dialog window to give; callers must test for it.
const DialogWindow* Bubble() {
  return TutorManager::instance ? TutorManager::instance->dialogWindow.TryGet() : nullptr;
}

}  // namespace

// The tail is compared as plain text, with no "/" needed before it. Disabled and off-screen
// controls are left out, because the driver refuses to tap them.
std::vector<std::string> LessonPlayer::Shown(std::string_view tail) const {
  std::vector<std::string> found;
  for (const auto& control : driver_.Layout().controls)
    if (control.path.ends_with(tail) && control.interactable && control.onScreen)
      found.push_back(control.path);
  return found;
}

std::vector<std::string> LessonPlayer::BuildButtons() const {
  std::vector<std::string> found;
  for (const auto& control : driver_.Layout().controls) {
    // Cuts the path down to its last two parts: in "Hud/BuildMenu/Attack/Build2" the last "/Build"
    // stands before "Build2", the slash before that one precedes "Attack", and "Attack/Build2" is
    // left.
    const auto at = control.path.rfind("/Build");
    if (control.path.find("BuildMenu/") != std::string::npos && at != std::string::npos &&
        control.interactable)
      found.push_back(control.path.substr(control.path.rfind('/', at - 1) + 1));
  }
  return found;
}

// Looks for the same requests as Step, apart from the plates. A highlight counts even while the
// camera moves, although Step holds its tap back until the camera rests.
bool LessonPlayer::HasRequest() const {
  if (BubbleInvitesTap() || Shows(kUpgrade) || !BuildButtons().empty() || Shows(kHighlight)) return true;
  const char* booster = BoosterTheLessonOffers();
  return booster && Shows(booster);
}

// The order of the tests is the order of precedence, and each call makes one move at most. A plain
// wait also returns true, so true does not mean that something was tapped.
bool LessonPlayer::Step() {
  if (BubbleInvitesTap()) return Note("bubble") && Tap(std::string(kBubble));
  if (const auto upgrade = Shown(kUpgrade); !upgrade.empty()) return PanelMove(upgrade.front());
  if (const char* booster = BoosterTheLessonOffers(); booster && Shows(booster))
    return Note("booster") && Tap(booster) && Tap(booster);
  const std::vector<std::string> builds = BuildButtons();
  if (builds.size() == 1) return Build(builds.front());
  if (builds.size() > 1) {
    const bool minigun = std::find(builds.begin(), builds.end(), kMinigun) != builds.end() &&
                         Fight::money >= Weapon::aCurrPrices[kMinigunSlot];
    return Build(std::string(minigun ? kMinigun : kSiegeHouse));
  }
  // The tap waits for the camera to rest, since a moving camera shifts what lies under a screen
  // point.
  if (Shows(kHighlight) && !CameraMoving()) return Note("highlight") && Tap(std::string(kHighlight));
  // Blinking plates, or spare money while no lesson shows: a tower beside the road.
  if (!OverlayShown() && !Fight::isGlobalPause &&
      (!TutorManager::aPlates.empty() || Fight::money >= kSpareMoney))
    if (const auto plate = PlateBesideTheRoad()) {
      Note("plate " + std::to_string(plate->x) + "," + std::to_string(plate->y));
      if (!driver_.TapCell(plate->x, plate->y)) return false;
      driver_.RunFrames(kSettleFrames);
      // Remembered for Build, which a later step calls once the plate's menu is open.
      lastPlate_ = plate;
      return true;
    }
  driver_.RunFrames(kWaitFrames);
  return true;
}

bool LessonPlayer::PlayToTheEnd(int limit) {
  // Each step counts as kWaitFrames whatever it really ran, so the limit bounds the number of
  // steps: 600 allows 40 of them.
  for (int frames = 0; frames < limit; frames += kWaitFrames) {
    if (UIManager::instance && !UIManager::instance->openWindow.empty()) return true;
    if (!Step()) return false;
  }
  return driver_.Fail("the fight did not end; the lesson stands at step " +
                      std::to_string(TutorManager::stepNum));
}

// Always true, so that it can stand at the head of an && chain. The move is therefore logged
// before its tap, and a failed tap is still the last entry of the log.
bool LessonPlayer::Note(const std::string& what) {
  log.push_back(what + " at step " + std::to_string(TutorManager::stepNum));
  return true;
}

bool LessonPlayer::Tap(const std::string& control) {
  if (!driver_.Tap(control)) return false;
  driver_.RunFrames(kSettleFrames);
  return true;
}

// The tower panel: the upgrade the lesson asks for, or closed again when it asks for none.
bool LessonPlayer::PanelMove(const std::string& upgrade) {
  if (LessonAsksForUpgrade())
    return Note("upgrade with money " + std::to_string(Fight::money)) && Tap(upgrade);
  // When no close button can be tapped, the upgrade button is used instead, which Step has just
  // found shown.
  const std::vector<std::string> close = Shown(kPanelClose);
  return Note("panel closed") && Tap(close.empty() ? upgrade : close.front());
}

// A menu that closed under the player's finger (the fight ended, a lesson moved on) is no fault.
bool LessonPlayer::Build(const std::string& button) {
  Note(button);
  for (int tap = 0; tap < 2; ++tap) {
    // Leaving here keeps lastPlate_ and refused_ as they are: an unfinished choice says nothing
    // about the plate.
    if (!driver_.Tap(button)) return true;
    driver_.RunFrames(kSettleFrames);
  }
  // A cell that is still a plate after both taps got no tower. Without this record
  // PlateBesideTheRoad would offer the same cell again and again.
  if (lastPlate_ && Map::aMap(lastPlate_->x, lastPlate_->y) == MapObjType::Plate)
    refused_.push_back(*lastPlate_);
  lastPlate_.reset();
  return true;
}

// An active overlay is not enough by itself: its highlight must be tappable too, or Step stays
// free to build on its own.
bool LessonPlayer::OverlayShown() const {
  return TutorManager::instance && TutorManager::instance->overlay &&
         TutorManager::instance->overlay->activeInHierarchy() && Shows(kHighlight);
}

// A bubble that is still being animated does not count yet, so it is tapped only once it has come
// to rest.
bool LessonPlayer::BubbleInvitesTap() {
  const DialogWindow* bubble = Bubble();
  return bubble && bubble->object().activeInHierarchy() && bubble->IsTapClose &&
         !engine::Tweens::IsTweening(bubble->object());
}

// The steps at which the lessons ask for an upgrade in the tower panel.
bool LessonPlayer::LessonAsksForUpgrade() {
  const int level = GlobalVars::CurrLevel;
  const int step = TutorManager::stepNum;
  // These pairs follow the numbering of the lessons' steps. If a lesson is renumbered, its pair
  // must change too, or PanelMove closes the panel the lesson is waiting on.
  return TutorManager::isActive && ((level == 1 && (step == 7 || step == 55)) || (level == 2 && step == 10) ||
                                    (level == 238 && step == 1));
}

// The booster button a lesson waits for, once its words are on screen: chosen, then used.
const char* LessonPlayer::BoosterTheLessonOffers() {
  // Null means that no booster is wanted. Callers test it before Shows, which would otherwise
  // build a string_view from a null pointer.
  const DialogWindow* bubble = Bubble();
  if (!TutorManager::isActive || !bubble || !bubble->object().activeInHierarchy()) return nullptr;
  const int level = GlobalVars::CurrLevel;
  const int step = TutorManager::stepNum;
  if (level == 2 && step == 22) return "Hud/BoostImpulse";
  if (level == 3 && step == 22) return "Hud/BoostRage";
  if (level == 4 && step == 2) return "Hud/BoostMoney";
  return nullptr;
}

bool LessonPlayer::CameraMoving() {
  return Map::instance && Map::instance->camera1 &&
         engine::Tweens::IsTweening(Map::instance->camera1->object());
}

// Well inside the window: the HUD covers the top and bottom edges.
bool LessonPlayer::OnScreen(int x, int y) {
  constexpr float kMargin = 80;
  if (!Map::instance || !Map::instance->camera1) return false;
  const glm::vec3 at = Map::instance->camera1->WorldToScreenPoint(
      Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST));
  const glm::vec2 size = glm::vec2(engine::Screen::size());
  // The margin is doubled at the top and bottom: in a 1280x720 window x must lie between 80 and
  // 1200, y between 160 and 560.
  return at.x > kMargin && at.y > 2 * kMargin && at.x < size.x - kMargin && at.y < size.y - 2 * kMargin;
}

// A free plate on screen next to a cell of some enemy's road, the one nearest the road's end.
std::optional<MapCell> LessonPlayer::PlateBesideTheRoad() const {
  if (!Fight::instance) return std::nullopt;
  // Paths are tried in turn, each from its end backwards, and the first fit is taken. A later path
  // is looked at only when the earlier ones offer no plate.
  for (const Path& path : Fight::instance->aPathes)
    for (auto node = path.rbegin(); node != path.rend(); ++node)
      for (const MapCell side : {MapCell{1, 0}, MapCell{-1, 0}, MapCell{0, 1}, MapCell{0, -1}}) {
        const int x = node->x + side.x, y = node->y + side.y;
        // Contains has to come first: beside a road cell at x = 0 the neighbour is at -1, which
        // must not be read from the grid.
        if (Map::aMap.Contains(x, y) && Map::aMap(x, y) == MapObjType::Plate && OnScreen(x, y) &&
            !(TutorManager::isActive && IsLessonCell(x, y)) &&
            std::find(refused_.begin(), refused_.end(), MapCell{x, y}) == refused_.end())
          return MapCell{x, y};
      }
  return std::nullopt;
}

// The first level's lesson keeps its plates for its own steps.
bool LessonPlayer::IsLessonCell(int x, int y) {
  // The caller asks only while the tutor is active, so these plates are free for any tower once
  // the lesson is over.
  if (GlobalVars::CurrLevel != 1) return false;
  const MapCell kept[] = {{2, 12}, {4, 12}, {4, 9}, {5, 9}, {6, 6}, {1, 8}};
  return std::find(std::begin(kept), std::end(kept), MapCell{x, y}) != std::end(kept);
}
