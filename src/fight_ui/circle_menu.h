#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

class UIManager;

// A build button of the build menu.
class CircleMenuBtn : public engine::Button {
  ENGINE_COMPONENT(CircleMenuBtn)

 public:
  static void Describe(auto& type) { engine::Button::Describe(type); }

  // Hides the button and takes its taps away.
  void Block();
  void Unblock();
};

// The round build menu over a free plate: the attack towers and the support buildings on two
// pages switched by a tumbler. The first tap on an affordable kind selects it and shows what it is
// good against; a second tap on the same kind builds it.
class CircleMenu : public engine::Component {
  ENGINE_COMPONENT(CircleMenu)

 public:
  static constexpr int kKinds = 10;
  static constexpr int kFirstSupportKind = 7;
  // The page-switch hint's number among the saved hints.
  static constexpr int kTumblerHelpStep = 5;

  engine::Ref<engine::Object> attackTowers;
  engine::Ref<engine::Object> otherTowers;
  engine::Ref<engine::Image> tumbler;
  std::vector<engine::SpriteRef> tumblerPosSprites;  // [0] attack page, [1] the other page
  std::vector<engine::Ref<engine::Object>> checks;   // index: kind - 1
  std::vector<engine::Ref<engine::Object>> infos;
  engine::Ref<engine::Object> helpArrow;
  engine::Ref<engine::Object> hint;  // the line shown while no kind is selected
  UIManager* UIM = nullptr;
  int currSelectedIndex = 0;  // the kind the first tap chose, 0 for none

  static void Describe(auto& type) {
    type.Field("attackTowers", &CircleMenu::attackTowers)
        .Field("otherTowers", &CircleMenu::otherTowers)
        .Field("tumbler", &CircleMenu::tumbler)
        .Field("tumblerPosSprites", &CircleMenu::tumblerPosSprites)
        .Field("checks", &CircleMenu::checks)
        .Field("infos", &CircleMenu::infos)
        .Field("helpArrow", &CircleMenu::helpArrow)
        .Field("hint", &CircleMenu::hint)
        .Handler("OnTumblerClick", &CircleMenu::OnTumblerClick)
        .Handler("OnTowerButton", &CircleMenu::OnTowerButton)
        .Handler("PreviewRangeRadius", &CircleMenu::PreviewRangeRadius);
  }

  void SetStartParams();
  void OnTumblerClick();
  void SetTumblerPosition(int num);
  void OnTowerButton(int num);
  // Shows, around the plate the menu stands on, the range a tower of this kind would reach (with
  // the tank's blind zone); the first tap on a kind shows it.
  void PreviewRangeRadius(int weapNum);

 private:
  void ShowSelection(int num);
};
