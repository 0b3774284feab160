#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"

class Weapon;

// The control over a selected tower of the fight that plants its kind's hero on it or takes him
// off: a hero icon with a bobbing arrow; pressing the icon drops the hero onto the tower (or lifts
// him away) and switches the tower's hero state.
class HeroPlantModule : public engine::Component, public engine::PointerDownHandler {
  ENGINE_COMPONENT(HeroPlantModule)

 public:
  static constexpr const char* kTemplate = "collections/hero_plant";
  static constexpr float PLANT_DURATION = 0.4f;
  // The help step of the planting hint.
  static constexpr int kPlantHelpStep = 1;
  static inline HeroPlantModule* instance = nullptr;

  engine::Ref<engine::Object> ico;
  engine::Ref<engine::Object> arrow;
  std::vector<engine::SpriteRef> icoSprites;
  engine::Ref<engine::Object> finger;
  engine::Ref<Weapon> currWeap;
  bool isPlantMode = true;

  static void Describe(auto& type) {
    type.Field("ico", &HeroPlantModule::ico)
        .Field("arrow", &HeroPlantModule::arrow)
        .Field("icoSprites", &HeroPlantModule::icoSprites)
        .Field("finger", &HeroPlantModule::finger);
  }

  // What the tower panel shows over `tower` when it opens: the control in plant or take-off mode,
  // or nothing (other kinds, heroes not opened, another tower of the kind carrying the hero).
  void CheckHero(Weapon* tower);
  void Hide();
  void SetPlant(Weapon* tower);
  void SetUnplant(Weapon* tower);
  // The press on the icon.
  void StartCursorMove();
  void CompleteDrag();
  void OnPointerDown(engine::PointerEvent& event) override { StartCursorMove(); }

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  void Place(Weapon* tower, bool plant);
  bool moving_ = false;
  float startY_ = 0;
};
