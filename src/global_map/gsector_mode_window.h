#pragma once

#include <vector>

#include "fight_ui/level_preview.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class GSector;
class MiniMap;

// The window of a sector won in normal mode: the escape, night and survival fights with their
// locks and what each still pays, and a live preview of the level in a screen frame beside it.
// One window serves the selected sector.
class GSectorModeWindow : public engine::Component {
  ENGINE_COMPONENT(GSectorModeWindow)
 public:
  engine::Ref<engine::Text> sectorNumTxt;
  engine::Ref<engine::Object> escapeDone;
  engine::Ref<engine::Object> escapeGoldIco;
  engine::Ref<engine::Text> escapeGoldTxt;
  engine::Ref<engine::Object> nightLock;
  engine::Ref<engine::Button> nightBtn;
  engine::Ref<engine::Text> nightDone;
  engine::Ref<engine::Object> nightGoldIco;
  engine::Ref<engine::Text> nightGoldTxt;
  engine::Ref<engine::Object> surviveLock;
  engine::Ref<engine::Button> surviveBtn;
  engine::Ref<engine::Text> surviveWaveTxt;
  // The mark of a quest drive on the button of the mode it waits in: escape, night, survival.
  std::vector<engine::Ref<engine::Object>> usbOnModeWindow;
  // The preview's template and the frame it is shown in.
  engine::TemplateRef miniMapOriginal;
  engine::Ref<engine::RectTransform> TVPoint;
  LevelPreview miniMap;
  int levelNum = 0;

  static void Describe(auto& type) {
    type.Field("sectorNumTxt", &GSectorModeWindow::sectorNumTxt)
        .Field("escapeDone", &GSectorModeWindow::escapeDone)
        .Field("escapeGoldIco", &GSectorModeWindow::escapeGoldIco)
        .Field("escapeGoldTxt", &GSectorModeWindow::escapeGoldTxt)
        .Field("nightLock", &GSectorModeWindow::nightLock)
        .Field("nightBtn", &GSectorModeWindow::nightBtn)
        .Field("nightDone", &GSectorModeWindow::nightDone)
        .Field("nightGoldIco", &GSectorModeWindow::nightGoldIco)
        .Field("nightGoldTxt", &GSectorModeWindow::nightGoldTxt)
        .Field("surviveLock", &GSectorModeWindow::surviveLock)
        .Field("surviveBtn", &GSectorModeWindow::surviveBtn)
        .Field("surviveWaveTxt", &GSectorModeWindow::surviveWaveTxt)
        .Field("usbOnModeWindow", &GSectorModeWindow::usbOnModeWindow)
        .Field("miniMapOriginal", &GSectorModeWindow::miniMapOriginal)
        .Field("TVPoint", &GSectorModeWindow::TVPoint)
        .Handler("InEscapeMode", &GSectorModeWindow::InEscapeMode)
        .Handler("InNightMode", &GSectorModeWindow::InNightMode)
        .Handler("InSurviveMode", &GSectorModeWindow::InSurviveMode);
  }

  void SetParams(int level);
  void LockBtns();
  // Marks the button of the mode whose quest drive the level still holds.
  void SetUSB();
  // A new preview of the level in the frame; the old one goes.
  void ViewMap();
  void DestroyPreview();

  // The buttons enter the selected sector's fight in their mode.
  void InEscapeMode();
  void InNightMode();
  void InSurviveMode();

  // What a side mode still pays: escape by barrels kept, night by the base life kept (0 when the
  // open share rounds to nothing).
  static int EscapeGoldStillToWin(int level);
  static int NightGoldStillToWin(int level);

 protected:
  void LateFrame() override;
  void Disabled() override;
};
