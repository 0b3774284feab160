#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battlefield/grid.h"
#include "core/fight_mode.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class AirHelp;
class AttackManager;
class GLMainMenu;
class GLTopPanel;
class GSector;
class GSectorModeWindow;
class Map;
class NewLevelWeapWindow;
class NotificationManager;
class PinchZoom;
class SmallWindowsClass;
class TutorManager;

// The controller of the global map's scene: it starts the meta game when the scene is made (menu,
// top panel, balance constants, the chapter's map and sectors, the rewards of the last fight, the
// badges and the window queue), serves chapter navigation and the back key, and every change of
// scene in the game goes through its static GoToScene.
class GlobalManager : public engine::Component {
  ENGINE_COMPONENT(GlobalManager)
 public:
  // The manager of the loaded global map; null while none is loaded.
  // Hides the encyclopedia button's mark; the encyclopedia calls it when it opens.
  static void HideExclamationOnWIKI();
  static inline GlobalManager* instance = nullptr;
  // True until the first start of the map in this process has set up the menu's windows.
  static inline bool isPrewarm = true;
  // The window queue: windows that greet the player, shown one at a time.
  static inline std::vector<engine::Ref<SmallWindowsClass>> stack;
  static inline engine::Ref<GSector> currSelectedSector;
  // Won neighbours of the selected sector, shown by arrows.
  static inline int arrowCounter = 0;
  // The fuel the entry into the current fight took, given back when the fight cannot start.
  static inline int paidFuel = 0;
  static constexpr std::string_view kCurrChapterKey = "curr_chapter";

  static constexpr float kSectorStep = 2.24f;
  static constexpr float kSlideDistance = 40;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kCameraMoveSeconds = 1;
  static constexpr float kOldMapLifeSeconds = 2;

  // ---- Scene data ----
  engine::TemplateRef mapOriginal;
  engine::TemplateRef gSectorOr;
  engine::Ref<GLMainMenu> mainMenu;
  engine::Ref<GLTopPanel> topPanel;
  engine::Ref<NotificationManager> NM;
  engine::Ref<AttackManager> attackManager;
  engine::Ref<NewLevelWeapWindow> newLevelWeapWindow;
  engine::Ref<GSectorModeWindow> modesWindow;
  engine::Ref<AirHelp> airHelp;
  engine::Ref<engine::Object> underConstructDialog;
  engine::Ref<engine::Object> MainInterfaceCanvas;
  engine::Ref<engine::Text> versionTxt;
  // The mark on the encyclopedia button while it lists kinds the player has not seen there.
  engine::Ref<engine::Object> exclamationOnWIKIBtn;
  engine::Ref<engine::Object> prevChapterBtn;
  engine::Ref<engine::Object> nextChapterBtn;
  engine::Ref<engine::Text> chapterNumTxt;
  engine::Ref<engine::Dropdown> dropNavigationMenu;
  engine::Ref<engine::RectTransform> CrysGetAfterWinModule;
  engine::Ref<engine::RectTransform> GoldGetAfterWinModule;
  engine::Ref<engine::RectTransform> FuelGetAfterWinModule;
  engine::Ref<engine::Text> CrysGetAfterWinModuleText;
  engine::Ref<engine::Text> GoldGetAfterWinModuleText;
  engine::Ref<engine::Text> FuelGetAfterWinModuleText;
  engine::Ref<engine::RectTransform> crysIco;
  engine::Ref<engine::RectTransform> goldIco;
  engine::Ref<engine::RectTransform> fuelIco;
  engine::Ref<engine::Text> sectorsNumTxt;
  // The lessons' overlay of this scene: the research lesson runs on it.
  engine::Ref<TutorManager> tutor;

  static void Describe(auto& type) {
    type.Field("mapOriginal", &GlobalManager::mapOriginal)
        .Field("gSectorOr", &GlobalManager::gSectorOr)
        .Field("mainMenu", &GlobalManager::mainMenu)
        .Field("topPanel", &GlobalManager::topPanel)
        .Field("NM", &GlobalManager::NM)
        .Field("attackManager", &GlobalManager::attackManager)
        .Field("newLevelWeapWindow", &GlobalManager::newLevelWeapWindow)
        .Field("modesWindow", &GlobalManager::modesWindow)
        .Field("airHelp", &GlobalManager::airHelp)
        .Field("underConstructDialog", &GlobalManager::underConstructDialog)
        .Field("MainInterfaceCanvas", &GlobalManager::MainInterfaceCanvas)
        .Field("versionTxt", &GlobalManager::versionTxt)
        .Field("exclamationOnWIKIBtn", &GlobalManager::exclamationOnWIKIBtn)
        .Field("prevChapterBtn", &GlobalManager::prevChapterBtn)
        .Field("nextChapterBtn", &GlobalManager::nextChapterBtn)
        .Field("chapterNumTxt", &GlobalManager::chapterNumTxt)
        .Field("dropNavigationMenu", &GlobalManager::dropNavigationMenu)
        .Field("CrysGetAfterWinModule", &GlobalManager::CrysGetAfterWinModule)
        .Field("GoldGetAfterWinModule", &GlobalManager::GoldGetAfterWinModule)
        .Field("FuelGetAfterWinModule", &GlobalManager::FuelGetAfterWinModule)
        .Field("CrysGetAfterWinModuleText", &GlobalManager::CrysGetAfterWinModuleText)
        .Field("GoldGetAfterWinModuleText", &GlobalManager::GoldGetAfterWinModuleText)
        .Field("FuelGetAfterWinModuleText", &GlobalManager::FuelGetAfterWinModuleText)
        .Field("crysIco", &GlobalManager::crysIco)
        .Field("goldIco", &GlobalManager::goldIco)
        .Field("fuelIco", &GlobalManager::fuelIco)
        .Field("sectorsNumTxt", &GlobalManager::sectorsNumTxt)
        .Field("tutor", &GlobalManager::tutor)
        .Handler("NextChapter", &GlobalManager::NextChapter)
        .Handler("PrevChapter", &GlobalManager::PrevChapter)
        .Handler("OnDropNavigationMenu", &GlobalManager::OnDropNavigationMenu)
        .Handler("HideUnderConstructDialog", &GlobalManager::HideUnderConstructDialog);
  }

  // ---- The chapter's sectors ----
  engine::Ref<Map> map;
  Grid<GSector*> sectors;
  int WIDTH = 0;
  int HEIGHT = 0;
  int numCounter = 1;
  std::vector<MapCell> startSectorPositions;
  bool isGMMove = false;
  bool isChangesDrop = true;
  bool isCheckWinAndGetRes = false;

  // ---- Scene changes ----
  // The only way the game changes scene: through the preloader to the fight or the global map.
  static void GoToScene(SceneName scene);
  // A fight that cannot start: its fuel back, and back to the map.
  static void ReturnFromFailedFight();
  static bool IsInfinityLife();
  // Sets the window frame's hooks and the entered sector's factor; done once per process.
  static void InstallHooks();

  // ---- Chapters ----
  void NewMapInstatiate();
  void NextChapter();
  void PrevChapter();
  void OnDropNavigationMenu();
  void OnCompleteGlobalMapMove();
  void GoToChapter(int chapterNum);
  static void GoToChapterStatic(int num);
  void SetChapterParams();
  void SetDropNavigationMenu(int lastChapter);
  void KillAllTweenButRes();
  void CheckAttackSectorCameraTarget();
  static void MoveCameraToSector(int sectorNum);
  // The drop-down's line of a chapter: "Chapter 2 (10 - 23)", with " *" while any of its levels
  // is unfinished in some mode.
  static std::string ChapterOptionText(int chapter);

  // ---- Sectors ----
  void AfterConstructMap(const std::vector<MapCell>& startMapPoints);
  void SetLevels();
  void PlaceSector(GSector& sector, int X, int Y);
  bool IsEmptySector(int X, int Y) const;
  void AnalyzeAvailable();
  GSector* GetGSectorByLevel(int level) const;
  GSector* SectorAt(int X, int Y) const;
  void OnSector(MapCell cell);
  void DisableCurrSelect();
  void OnCompleteArrow();
  static void OpenUnderConstructWindow();
  void HideUnderConstructDialog();

  // ---- The window queue and the return from a fight ----
  void SetWindowStack();
  // Queues the window that brings a quest drive home, when one was picked up or a detail waits.
  void CheckInola();
  static void AddToStack(SmallWindowsClass& window);
  static void StackWork();
  void CheckWeapLevelUp();
  void WeapLevelUp();
  void CheckWinAndGetRes();
  void CheckPausedAnimation();

 protected:
  void Created() override;
  void Destroyed() override;
  void Frame() override;

 private:
  void ColdStart();
  void StartParamsAfterColdStart();
  // Starts the research lesson when it is due, else makes sure no lesson counts as running.
  void StartResearchLesson();
  void SlideChapter(int step);
  void MakeArrowsAround(GSector& sector);
  void FlyReward(engine::RectTransform& module, engine::RectTransform& icon, glm::vec2 from, int kind);
  void OnRewardLanded(int kind);
  engine::Object* ScreenCanvasOf(const engine::RectTransform& rect) const;
};
