#pragma once

#include <vector>

#include "fight_ui/win_boxes_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

// The window of a won fight. It turns the outcome into lasting progress: the assist for the next
// fights, the mode's rewards counted up, the subscription bonus, the capsule taken in the fight,
// the wallet, levels and achievements stored; its exit leads to the global map or, after the first
// win of level 1, straight into level 2. It also holds the fight's statistics, which fight code
// advances.
class WinWindow : public engine::Component {
  ENGINE_COMPONENT(WinWindow)

 public:
  // The window's opening: count-ups and the capsule start after it.
  static constexpr float DELAY = 3.15f;

  static inline float StatTime = 0;  // seconds of the fight, paused or not
  static inline int StatEarn = 0;    // fight money earned
  static inline int StatDeadEnemy = 0;
  static inline int StatAirStrike = 0;
  // The exit starts the next level at once.
  static inline bool isNextToSector = false;

  // One row per hero that fought, each carrying a HeroModuleInWin.
  std::vector<engine::Ref<engine::Object>> modules;
  engine::Ref<engine::Canvas> circleMenuCanvas;
  engine::Ref<engine::Canvas> battleCanvas;
  engine::Ref<engine::Object> panel;  // what the opening grows in
  // The panel of the capsule's win view (a CapsuleWinModule inside).
  engine::Ref<engine::Object> capsuleWinModule;
  engine::Ref<BadgeBonusModule> badgeModule;
  engine::Ref<WinBoxesManager> winBoxesManager;
  engine::Ref<engine::Button> exitBtn;
  // The quest drive brought home by the fight: its panel, the turning drive and its coloured part.
  engine::Ref<engine::Object> usbModule;
  engine::Ref<engine::Object> usbIcon;
  engine::Ref<engine::Image> usbColor;

  static void Describe(auto& type) {
    type.Field("modules", &WinWindow::modules)
        .Field("circleMenuCanvas", &WinWindow::circleMenuCanvas)
        .Field("battleCanvas", &WinWindow::battleCanvas)
        .Field("panel", &WinWindow::panel)
        .Field("capsuleWinModule", &WinWindow::capsuleWinModule)
        .Field("badgeModule", &WinWindow::badgeModule)
        .Field("winBoxesManager", &WinWindow::winBoxesManager)
        .Field("exitBtn", &WinWindow::exitBtn)
        .Field("usbModule", &WinWindow::usbModule)
        .Field("usbIcon", &WinWindow::usbIcon)
        .Field("usbColor", &WinWindow::usbColor)
        .Handler("Exit", &WinWindow::Exit);
  }

  static void ClearStatistic() {
    StatTime = 0;
    StatEarn = 0;
    StatDeadEnemy = 0;
    StatAirStrike = 0;
  }

  // The whole win, once, when the window is shown.
  void SetStartParams();
  // The opening's end: the subscription badge.
  void SetParamsOnAnimation();
  void SaveResult();
  // A quest drive picked up in this fight is found now.
  void SetUSB();
  void Exit();

  // Whether a capsule taken in the fight is still to be awarded; the exit waits for it.
  bool IsCapsulePending() const { return capsulePending_; }

 private:
  engine::Routine OpenLater();
  engine::Routine AwardCapsuleLater();
  // The exit takes no tap for a moment after the window opens.
  engine::Routine HoldExitAtOpening();
  void CollectAchievements();
  void CreditHeroes();
  void ShowHeroRows(bool isShow);
  void SetCareForNextFights();
  bool capsulePending_ = false;
  bool exitHeld_ = false;
};
