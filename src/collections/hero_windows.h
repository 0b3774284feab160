#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The window that greets a hero a research upgrade has just opened: his picture over a darkening
// backdrop; a tap once it has faded in closes it.
class OpenHeroWindow : public engine::Component {
  ENGINE_COMPONENT(OpenHeroWindow)

 public:
  static constexpr const char* kTemplate = "collections/open_hero";
  static constexpr float kFadeAlpha = 0.9f;
  static constexpr float kFadeSeconds = 1;

  std::vector<engine::Ref<engine::Object>> heroesImg;
  engine::Ref<engine::Image> fade;
  engine::Ref<engine::Text> nameTxt;
  bool isCompleteAnimation = false;
  int currHeroNum = 1;

  static void Describe(auto& type) {
    type.Field("heroesImg", &OpenHeroWindow::heroesImg)
        .Field("fade", &OpenHeroWindow::fade)
        .Field("nameTxt", &OpenHeroWindow::nameTxt)
        .Handler("CompleteAnim", &OpenHeroWindow::CompleteAnim)
        .Handler("OnClick", &OpenHeroWindow::OnClick);
  }

  // Shows hero `heroNum` (1 to 6) on `canvas`; a window made from the template the first time.
  static OpenHeroWindow* Show(engine::Object& canvas, int heroNum);
  void SetStartParams(int heroNum);
  void CompleteAnim() { isCompleteAnimation = true; }
  void OnClick();
};

// One hero's row in the win window: the experience the hero had, what this fight adds, and an
// arrow when that reaches a new level.
class HeroModuleInWin : public engine::Component {
  ENGINE_COMPONENT(HeroModuleInWin)

 public:
  static constexpr const char* kTemplate = "collections/hero_in_win";
  std::vector<engine::Ref<engine::Object>> icos;
  engine::Ref<engine::Image> currInd, collectedInd;
  engine::Ref<engine::Text> numTxt;
  engine::Ref<engine::Object> newLevelArrow;

  static void Describe(auto& type) {
    type.Field("icos", &HeroModuleInWin::icos)
        .Field("currInd", &HeroModuleInWin::currInd)
        .Field("collectedInd", &HeroModuleInWin::collectedInd)
        .Field("numTxt", &HeroModuleInWin::numTxt)
        .Field("newLevelArrow", &HeroModuleInWin::newLevelArrow);
  }

  // Fills the row for hero `heroNum` from the fight's collected experience and its share.
  void SetParams(int heroNum);
};
