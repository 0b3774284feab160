#pragma once

#include <vector>

#include "battlefield/graph_node.h"
#include "platform/scene/component.h"

class Map;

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

  void SetStart(const std::vector<GraphNode>& startPoints);
  void NewWave();
  void ShowHide(bool isShow);
  // Advances the countdown by the frame's fight time; the camera's frame calls it while active.
  void OnUpdate();
  bool IsReadyToWave();
  // The early call from an entry's indicator: pays for the time saved and ends the countdown.
  void OnClick();
};
