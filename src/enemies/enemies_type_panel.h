#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

// The fight's small panel that shows, before each wave, which types of enemies it brings.
class EnemiesTypePanel : public engine::Component {
  ENGINE_COMPONENT(EnemiesTypePanel)

 public:
  enum class TYPE { solders = 0, light, heavy, onRoad, fly, spec };
  static constexpr int kTypeCount = 6;
  static constexpr float kPopTime = 0.1f;

  engine::Ref<engine::Object> solders;
  engine::Ref<engine::Object> light;
  engine::Ref<engine::Object> heavy;
  engine::Ref<engine::Object> onRoad;
  engine::Ref<engine::Object> fly;
  engine::Ref<engine::Object> spec;

  static inline EnemiesTypePanel* instance = nullptr;
  static inline std::vector<std::vector<TYPE>> aWaveTypes;

  static void Describe(auto& type) {
    type.Field("solders", &EnemiesTypePanel::solders)
        .Field("light", &EnemiesTypePanel::light)
        .Field("heavy", &EnemiesTypePanel::heavy)
        .Field("onRoad", &EnemiesTypePanel::onRoad)
        .Field("fly", &EnemiesTypePanel::fly)
        .Field("spec", &EnemiesTypePanel::spec);
  }

  void SetStart();
  static void GenTypes();
  static void ShowByWaveNum(int waveNum);
  static void Hide();
  // The type a wave-text kind name brings, or none ("barracuda" brings none).
  static bool TypeOf(std::string_view naim, TYPE& type);

 protected:
  void Destroyed() override;

 private:
  engine::Ref<engine::Object>& Icon(TYPE type);
};
