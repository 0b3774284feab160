#pragma once

#include <array>
#include <vector>

#include "collections/achiv.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

// One row of the achievements screen: name, description, grade bullets, the progress bar or the
// take button, the current grade's reward, and a tick once every grade is taken.
class AchiveModule : public engine::Component {
  ENGINE_COMPONENT(AchiveModule)
 public:
  static constexpr int kBulletCount = 5;

  engine::Ref<engine::Text> naimTxt;
  engine::Ref<engine::Text> infoTxt;
  engine::Ref<engine::Text> currProgressTxt;
  engine::Ref<engine::Text> currRewardTxt;
  engine::Ref<engine::Image> icon;
  // [0] the five-grade look, [1] the single-grade look.
  std::vector<engine::Ref<engine::Object>> levelIcosVersions;
  engine::Ref<engine::Object> indicator;
  engine::Ref<engine::Object> button;
  std::vector<engine::Ref<engine::Image>> fillIndicators;
  engine::Ref<engine::Image> currencyImage;
  // [0] gold, [1] crystals.
  std::vector<engine::SpriteRef> spritesForCurrency;
  std::vector<engine::Ref<engine::Object>> bullets;
  std::vector<engine::Ref<engine::Object>> bulletsBG;
  engine::Ref<engine::Object> reward;
  engine::Ref<engine::Object> check;
  AA alias = AA::Killer;

  static void Describe(auto& type) {
    type.Field("naimTxt", &AchiveModule::naimTxt)
        .Field("infoTxt", &AchiveModule::infoTxt)
        .Field("currProgressTxt", &AchiveModule::currProgressTxt)
        .Field("currRewardTxt", &AchiveModule::currRewardTxt)
        .Field("icon", &AchiveModule::icon)
        .Field("levelIcosVersions", &AchiveModule::levelIcosVersions)
        .Field("indicator", &AchiveModule::indicator)
        .Field("button", &AchiveModule::button)
        .Field("fillIndicators", &AchiveModule::fillIndicators)
        .Field("currencyImage", &AchiveModule::currencyImage)
        .Field("spritesForCurrency", &AchiveModule::spritesForCurrency)
        .Field("bullets", &AchiveModule::bullets)
        .Field("bulletsBG", &AchiveModule::bulletsBG)
        .Field("reward", &AchiveModule::reward)
        .Field("check", &AchiveModule::check)
        .Handler("OnGet", &AchiveModule::OnGet);
  }

  void SetParams(const AchiveType& achiv);
  // Pays the reached grade and moves the achievement on to its next one; a tap on a grade not
  // reached (a second tap before the row is redrawn) pays nothing.
  void OnGet();

  // The progress text: "progress/target", shortened for the money achievements.
  static std::string ProgressText(const AchiveType& achiv);
};

// The achievements screen of the global map: a scrolling list of every achievement, those whose
// reward waits first, then those under way, then the complete ones.
class AchivWindow : public engine::Component {
  ENGINE_COMPONENT(AchivWindow)
 public:
  static constexpr const char* kTemplate = "collections/achievements";
  static constexpr const char* kRowTemplate = "collections/achievement_row";
  static constexpr float kRowHeight = 200;

  engine::Ref<engine::RectTransform> content;
  std::vector<engine::Ref<AchiveModule>> aModules;

  static void Describe(auto& type) {
    type.Field("content", &AchivWindow::content).Handler("OnClose", &AchivWindow::OnClose);
  }

  // Makes the window (hidden) under `parent`; null when its template cannot be made.
  static AchivWindow* Create(engine::Object* parent);
  // Fills the rows in their order and shows the window.
  void Show();
  void OnClose();
  // The table indexes in the order the screen lists them.
  static std::vector<int> ShownOrder();

 private:
  void PrepareModules();
};
