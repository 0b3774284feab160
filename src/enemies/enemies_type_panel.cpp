/*
 * Sorts the enemy kinds of each wave into six broad types and shows one icon per type present.
 * GenTypes reads the wave list into the static aWaveTypes, and ShowByWaveNum later looks a wave up
 * there by index and switches the icons. SetStart must have registered the panel first, since
 * showing and hiding do nothing without an instance.
 */
#include "enemies/enemies_type_panel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(EnemiesTypePanel);

namespace {

using Type = EnemiesTypePanel::TYPE;

constexpr std::array<std::pair<std::string_view, Type>, 30> kTypes = {{
    {"solder", Type::solders}, {"solder2", Type::solders},   {"atv", Type::light},
    {"buggy", Type::light},    {"dodge", Type::light},       {"fisher", Type::light},
    {"gruzovik", Type::light}, {"hunter", Type::light},      {"jeep", Type::light},
    {"k700", Type::light},     {"phoenix", Type::light},     {"abrams", Type::heavy},
    {"belaz", Type::heavy},    {"droid", Type::heavy},       {"school_bus", Type::heavy},
    {"bus", Type::heavy},      {"viper", Type::heavy},       {"triada", Type::heavy},
    {"trucker", Type::heavy},  {"dirigible", Type::onRoad},  {"drone", Type::onRoad},
    {"jumper", Type::onRoad},  {"rotorcraft", Type::onRoad}, {"sapsan", Type::onRoad},
    {"tribola", Type::onRoad}, {"chameleon", Type::fly},     {"clever", Type::fly},
    {"fighter", Type::fly},    {"galaxy", Type::fly},        {"rat", Type::fly},
}};
constexpr std::array<std::string_view, 2> kSpecial = {"piligrim", "scara"};
constexpr int kPanelFromLevel = 2;

}  // namespace

// On false, `type` keeps its old value, so callers must test the result before reading it.
bool EnemiesTypePanel::TypeOf(std::string_view naim, TYPE& type) {
  if (std::find(kSpecial.begin(), kSpecial.end(), naim) != kSpecial.end()) {
    type = TYPE::spec;
    return true;
  }
  for (const auto& [name, t] : kTypes)
    if (name == naim) {
      type = t;
      return true;
    }
  return false;
}

void EnemiesTypePanel::SetStart() {
  instance = this;
  object().SetActive(false);
}

void EnemiesTypePanel::Destroyed() {
  // A newer panel may already have registered itself, and its pointer must survive this one's end.
  if (instance == this) instance = nullptr;
}

void EnemiesTypePanel::GenTypes() {
  aWaveTypes.clear();
  for (const auto& wave : WaveManager::aWaves) {
    std::vector<TYPE> types;
    for (const WavePiece& piece : wave) {
      TYPE type{};
      if (TypeOf(piece.naim, type) && std::find(types.begin(), types.end(), type) == types.end())
        types.push_back(type);
    }
    // A wave with no known kind still adds an empty list, which keeps the index equal to the wave
    // number.
    aWaveTypes.push_back(std::move(types));
  }
}

engine::Ref<engine::Object>& EnemiesTypePanel::Icon(TYPE type) {
  switch (type) {
    case TYPE::solders: return solders;
    case TYPE::light: return light;
    case TYPE::heavy: return heavy;
    case TYPE::onRoad: return onRoad;
    case TYPE::fly: return fly;
    case TYPE::spec: break;
  }
  return spec;
}

void EnemiesTypePanel::ShowByWaveNum(int waveNum) {
  // Level 2 gives index 1, so the panel stays hidden until that entry of levels_normal is above
  // zero.
  const auto won = static_cast<size_t>(kPanelFromLevel - 1);
  if (!instance || GlobalVars::levels_normal.size() <= won || GlobalVars::levels_normal[won] <= 0) return;
  if (waveNum < 0 || waveNum >= static_cast<int>(aWaveTypes.size())) return;
  instance->object().SetActive(true);
  engine::Tweens::Scale(instance->transform(), {1, 1, 1}, kPopTime).SetTarget(*instance);
  // Clears the icons left from the previous wave; the cast needs TYPE to run from 0 to kTypeCount
  // - 1 without gaps.
  for (int i = 0; i < kTypeCount; ++i)
    if (engine::Object* icon = instance->Icon(static_cast<TYPE>(i)).TryGet()) icon->SetActive(false);
  for (const TYPE type : aWaveTypes[static_cast<size_t>(waveNum)])
    if (engine::Object* icon = instance->Icon(type).TryGet()) icon->SetActive(true);
}

void EnemiesTypePanel::Hide() {
  if (!instance) return;
  // The object stays active at zero width and height, so the next show only has to scale it up
  // again.
  engine::Tweens::Scale(instance->transform(), {0, 0, 1}, kPopTime).SetTarget(*instance);
}
