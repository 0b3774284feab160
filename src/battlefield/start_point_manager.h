#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "battlefield/graph_node.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Map;
namespace engine {
class Camera;
}

// The countdown before each wave at the entries that send its enemies. The wave starts when it is
// over; tapping an entry calls the wave early and pays for the time saved.
class StartPointManager : public engine::Component {
  ENGINE_COMPONENT(StartPointManager)

 public:
  static constexpr float FIRST_WAVE_COUNT = 100;  // seconds before a level's first wave
  static constexpr float OTHER_WAVE_COUNT = 15;   // before every other and every survival wave

  bool isActive = true;  // the countdown is shown
  float totalCounter = OTHER_WAVE_COUNT;
  float counter = 0;  // fight time counted so far
  std::vector<GraphNode> aStartPoints;
  // Which entries show an indicator now, by start-point index.
  std::vector<bool> shownEntries;
  Map* map = nullptr;
  // The lessons' arrow at the first entry, made on first use.
  engine::TemplateRef helpArrowOr{"lessons/entry_arrow"};
  engine::Ref<engine::Object> helpArrow;
  static constexpr float kArrowPulse = 1.1f;
  static constexpr float kArrowPulseSeconds = 0.2f;

  void SetStart(const std::vector<GraphNode>& startPoints);
  void NewWave();
  void ShowHide(bool isShow);
  // Advances the countdown by the frame's fight time; the camera's frame calls it while active.
  void OnUpdate();
  bool IsReadyToWave();
  // The early call from an entry's indicator: pays for the time saved and ends the countdown.
  void OnClick();
  // The lessons' arrow over the first entry, pulsing without end.
  void ShowArrow();
  void HideArrow();
};

// The lessons' arrow at an entry of the map: an element of a canvas in screen pixels whose tip
// follows the entry on the screen, pointing down at it, and stays at the screen's edge, turned
// towards it, while the entry is off the screen.
class EntryArrow : public engine::Component {
  ENGINE_COMPONENT(EntryArrow)

 public:
  // How far from the screen's edges the tip stays, in pixels.
  static constexpr float kEdgeMargin = 24;

  engine::Ref<engine::Object> arrow;
  engine::Camera* camera = nullptr;
  glm::vec3 worldPoint{0.0f};

  static void Describe(auto& type) { type.Field("arrow", &EntryArrow::arrow); }

  void Follow();

 protected:
  void LateFrame() override;
};
