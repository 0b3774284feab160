#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "battlefield/grid.h"
#include "fight_ui/dialog_window.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

class Fight;
class GLMainMenu;
class GLUpdate;
class GlobalManager;
class Map;
class UIManager;
class Weapon;

// The scripted lessons of the first levels and the story scenes before some later ones. The
// component sits on the scene's tutorial object; its overlay dims the screen around one
// highlighted rectangle, takes the player's tap there, points with a finger and speaks through a
// bubble. A lesson is a step machine over `stepNum` and the current level: the entry operations
// below and the hooks of the build menu, the tower panel, the boosters and the waves each act
// only on the level and step pairs their lesson defines.
class TutorManager : public engine::Component {
  ENGINE_COMPONENT(TutorManager)

 public:
  using Hero = DialogWindow::DialogHeroType;
  using BubbleType = DialogWindow::Type;

  // A lesson runs in this scene.
  static inline bool isActive = false;
  static inline TutorManager* instance = nullptr;
  static inline int stepNum = 0;
  // The air-defence lesson of levels 5 to 7 is armed.
  static inline bool isFlyLevel = false;
  // A story dialog is on screen.
  static inline bool isCutscene = false;
  static inline bool IsZoomShow = false;
  static inline bool IsZoomUserActivate = false;
  // Counts the level-1 extra build lessons; its parity picks their text and tower. Never reset.
  static inline int tempNum = 0;
  // The one cell the current step accepts.
  static inline MapCell iMapV;
  // The blinking plate markers.
  static inline std::vector<engine::Ref<engine::SpriteRenderer>> aPlates;

  // Levels with a story scene before the fight, by scene number - 1.
  static constexpr std::array<int, 10> NUM_LEVEL_FOR_CUT_SCENE = {10,  24,  70,  112, 148,
                                                                  159, 187, 281, 326, 384};

  // ---- Scene data ----
  engine::Ref<engine::Object> overlay;  // hidden by HideAll with everything in it
  // The dimming around the highlight: [0] left, [1] right, [2] above, [3] below; [0] and [1] are
  // also a story scene's black bars.
  std::vector<engine::Ref<engine::Image>> bgs;
  engine::Ref<engine::Object> psevdoMask;  // the frame over the highlight that takes the lesson's tap
  engine::Ref<engine::Camera> camera1;
  engine::Ref<engine::Object> arrow;
  engine::Ref<DialogWindow> dialogWindow;
  engine::Ref<engine::Object> fingerTouchPlate;  // its child "Plate" marks a plate under the finger
  engine::Ref<engine::Object> fingerLayer;       // where the finger goes to stay while the overlay hides
  engine::Ref<engine::Object> fingerZoom;        // outside the overlay
  engine::TemplateRef plateOr;
  engine::Ref<engine::Object> enemyForCutScene;
  engine::Ref<engine::Object> fadeForCutScene;
  engine::Color maskFadeColor;
  // The research lesson's objects of the global map's own scene: the menu's upgrades button, the
  // finger drawn on it and the canvas whose scale sizes the first highlight.
  engine::Ref<engine::Object> updBtn;
  engine::Ref<engine::Object> fingerOnUpdateBtn;
  engine::Ref<engine::Canvas> mainMenuCanvas;

  static void Describe(auto& type) {
    type.Field("overlay", &TutorManager::overlay)
        .Field("bgs", &TutorManager::bgs)
        .Field("psevdoMask", &TutorManager::psevdoMask)
        .Field("camera1", &TutorManager::camera1)
        .Field("arrow", &TutorManager::arrow)
        .Field("dialogWindow", &TutorManager::dialogWindow)
        .Field("fingerTouchPlate", &TutorManager::fingerTouchPlate)
        .Field("fingerLayer", &TutorManager::fingerLayer)
        .Field("fingerZoom", &TutorManager::fingerZoom)
        .Field("plateOr", &TutorManager::plateOr)
        .Field("enemyForCutScene", &TutorManager::enemyForCutScene)
        .Field("fadeForCutScene", &TutorManager::fadeForCutScene)
        .Field("maskFadeColor", &TutorManager::maskFadeColor)
        .Field("updBtn", &TutorManager::updBtn)
        .Field("fingerOnUpdateBtn", &TutorManager::fingerOnUpdateBtn)
        .Field("mainMenuCanvas", &TutorManager::mainMenuCanvas)
        .Handler("OnMaskClick", &TutorManager::OnMaskClick);
  }

  Map* map = nullptr;
  Fight* fight = nullptr;
  std::vector<DialogObj> aDialogs;
  DialogObj currDialog;
  int dialogNum = 0;
  int phraseIndex = 0;
  glm::ivec2 currScreenSize{0};
  // The research lesson's objects that the global map makes when it starts: its menu, the
  // upgrade window's buy button, its Minigun tab and its close button.
  GlobalManager* GM = nullptr;
  GLMainMenu* mainMenu = nullptr;
  GLUpdate* glUpdate = nullptr;
  engine::Ref<engine::Object> gluUpdBtn;
  engine::Ref<engine::Object> minigunTab;
  engine::Ref<engine::Object> closeBtn;

  // ---- The framework ----
  // Every fight's start: chooses this fight's lesson or story scene.
  void SetStartParams();
  // The entry actions of the current step of the current level.
  static void Do();
  static void OnCompleteCameraMove();
  static void OnCompleteDelay();
  // A tap on the highlight: forwarded to the one cell the step accepts.
  void OnMaskClick();
  static void HideAll();
  static void UnPause();
  static void ShowHideFade(bool isShow);
  void SetFadeRect(glm::vec4 rect);
  // Highlights a map position, half-size in world units, with the finger pointing at it.
  static void ShowOnStage(glm::vec3 point, glm::vec2 halfSize, float fingerAngle, bool isWithPlate);
  // Highlights a screen rectangle centred on a point, sizes in pixels.
  static void ShowOnScreen(glm::vec3 point, glm::vec2 size, float fingerAngle);
  // The bubble at a position of the 1920 x 1080 layout.
  static void ShowDialog(glm::vec2 position, const std::string& text, Hero heroType, BubbleType type,
                         bool isTapToContinue);
  static void ShowHideZoom(bool isShow);
  // Blinks every free plate, `loops` legs of the blink (-1 endless); false hides the markers.
  static void FlashPlates(bool isEnable, int loops);
  void CheckScreenSize();
  // Shows the entry arrow a moment later, once the entries' countdown stands.
  void ShowArrowOnSP();

  // ---- Hooks of the rest of the fight ----
  // The build menu has been refreshed: shows the one kind a lesson step asks for.
  static void OnBuildMenuOpen(UIManager& ui);
  // A tower has been built from the build menu (whether the build manager kept it or not).
  static void OnWeaponBuilt();
  // The tower panel opens: whether its upgrade button is to pulse for a lesson.
  static bool OnUpdatePanelOpen();
  // An upgrade was bought in the tower panel; `wasActivation` for the doomsday gun's first level.
  static void OnWeaponLevelUp(bool wasActivation);
  // A wave is being prepared (the field is clear and its entries are set).
  static void CheckTutor();
  // A wave really starts.
  static void NextWaveStart();
  static void CheckZoomTutor();
  // The player pinched while the zoom hint showed.
  static void OnPlayerZoom();
  // The fight is won: true when the lesson holds the win window back for its closing words.
  static bool OnFightWon();
  // The level-2 upgrade prompt.
  static void CheckUpLevelWeapons();
  static void ReplaceFingerBackParent();

  // ---- The level-1 story opening and closing ----
  static void OnDialogTap();
  void StartCutScene();
  void OnCompleteEnemiesMove();
  void OnCompleteEnemiesMoveEnd();

  // ---- The research lesson of the global map ----
  // Whether the lesson is due when the global map starts: back from the first two wins, before
  // the third, with nothing researched yet.
  static bool IsGlobalLessonDue();
  void SetGlobalStartParams();
  static void DoGlobal();
  void OnGlobalMaskClick();
  void OnCompleteCameraMoveGlobal();

  // ---- Story scenes ----
  int GetNumOfCutScene() const;
  void ActivateDialogs();
  void PrepareCutScene();
  void SetDialogs();
  void StartPhrase();
  static void NextPhrase();
  void EndDialog();

 protected:
  void LateFrame() override;
  void Destroyed() override;

 private:
  friend struct LessonSteps;
  glm::vec2 bubbleShare{0.5f};
  bool bubbleAwaitsMenu = false;
  engine::Routine ShowArrowLater();
  void ZoomCamera(float size, float seconds, bool notify);
  void MoveCamera(glm::vec3 to, float seconds, bool notify);
  void CentreCamera();
  void Delay(float seconds);
  void HighlightCell(MapCell cell, glm::vec2 halfSize, bool isWithPlate);
  void PointFingerAt(glm::vec3 world, float angle, bool isWithPlate);
  void SetBaseBlink(bool isOn, glm::vec4 colour);
  // The research lesson's pieces.
  void BuySelectedResearch();
  void PulseOnly(const engine::Ref<engine::Object>& target, float scale, float seconds);
  void HighlightControl(const engine::Ref<engine::Object>& control, glm::vec2 size);
  void ShowGlobalBubble(int step);
  MapCell NextSectorCell() const;
};

// Keeps the lesson's finger, an element of a canvas laid out in screen pixels, on a point of the
// battlefield while the camera moves.
class LessonFinger : public engine::Component {
  ENGINE_COMPONENT(LessonFinger)

 public:
  static void Describe(auto&) {}

  engine::Camera* camera = nullptr;
  glm::vec3 worldPoint{0.0f};
  glm::vec3 shift{0.0f};  // world units added to the point

  void Follow();

 protected:
  void LateFrame() override;
};
