#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "battlefield/graph_node.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Map;
class StartPointIndicator;
namespace engine {
class Camera;
class Image;
}  // namespace engine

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
  // One indicator per start point, in start-point order, under a canvas of screen pixels that is
  // made with them.
  engine::TemplateRef IndicatorOr{"map/entry_indicator"};
  engine::TemplateRef holderOr{"map/entry_indicators"};
  engine::Ref<engine::Object> holder;
  std::vector<engine::Ref<StartPointIndicator>> aSpObj;
  // The screen margins that keep an indicator's gauge and its edge arrow whole at the screen's
  // edges, in pixels.
  int width = 0, height = 0, zeroWidth = 0, zeroHeight = 0;
  glm::vec2 halfGauge{0.0f};  // half the gauge in pixels: the margin of a gauge still over its entry
  float scaleKoef = 1;        // screen height / 1080
  // The gauge hangs this far below the entry's point, in 1080-line pixels.
  static constexpr float kBelowEntry = 60;
  // The lessons' arrow at the first entry, made on first use.
  engine::TemplateRef helpArrowOr{"lessons/entry_arrow"};
  engine::Ref<engine::Object> helpArrow;
  static constexpr float kArrowPulse = 1.1f;
  static constexpr float kArrowPulseSeconds = 0.2f;
  // The preview of the enemies' coming routes at a level's start: along every entry's path a dot
  // lights up every kDotStepSeconds from the entry on, each growing and fading in, then shrinking
  // and fading out, before it goes back to the pool.
  engine::TemplateRef pathPointOr{"map/path_point"};
  static constexpr float kDotStepSeconds = 0.2f;
  static constexpr float kDotFadeSeconds = 1.5f;
  static constexpr float kDotScale = 0.3f;
  static constexpr float kDotStartScale = 0.01f;

  void SetStart(const std::vector<GraphNode>& startPoints);
  void NewWave();
  void ShowHide(bool isShow);
  // Advances the countdown by the frame's fight time; the camera's frame calls it while active.
  void OnUpdate();
  bool IsReadyToWave();
  // The early call from an entry's indicator: pays for the time saved and ends the countdown.
  void OnClick(StartPointIndicator* spi = nullptr);
  // Lights the dots of every path, all paths at once, each from its entry on.
  void PathDetector(const std::vector<Path>& pathes);
  void OnCompletePoint(engine::Object& pathPoint);
  // The lessons' arrow over the first entry, pulsing without end.
  void ShowArrow();
  void HideArrow();
  // Where the first entry's gauge stands on the screen, in pixels; false while it is hidden.
  bool FirstGaugePoint(glm::vec2& point) const;

 private:
  void MakeIndicators();
  void PlaceIndicators();
  void ShowBonus(StartPointIndicator& spi, int bonus);
  void LightPathPoint(const GraphNode& node, float delay);
  void PlaceIndicator(StartPointIndicator& indicator, const GraphNode& entry, engine::Camera& camera);
  // The lower edge of the HUD's top row in screen pixels (the screen's top without a HUD).
  float HudRowBottom() const;
};

// One entry's countdown: a gauge that fills while the countdown runs, with a pulsing skull, over
// the entry on the screen. Its gauge (`UpIndicator`) keeps to the screen's edge, with an arrow
// towards the entry, while the entry is scrolled out of view. A tap calls the wave early.
class StartPointIndicator : public engine::Component {
  ENGINE_COMPONENT(StartPointIndicator)

 public:
  static constexpr float kSkullPulseSeconds = 0.3f;
  static constexpr float kSkullPulseScale = 1;
  // The skull pulses from this share of its size up to its full size.
  static constexpr float kSkullRestScale = 0.85f;

  engine::Ref<engine::Object> plate;
  engine::Ref<engine::Object> UpIndicator;  // the gauge, kept on the screen
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Object> skull;
  // Shown, turned towards the entry, while the gauge stands at the screen's edge.
  engine::Ref<engine::Object> edgeArrow;
  StartPointManager* manager = nullptr;

  static void Describe(auto& type) {
    type.Field("plate", &StartPointIndicator::plate)
        .Field("UpIndicator", &StartPointIndicator::UpIndicator)
        .Field("fillImage", &StartPointIndicator::fillImage)
        .Field("skull", &StartPointIndicator::skull)
        .Field("edgeArrow", &StartPointIndicator::edgeArrow)
        .Handler("OnClick", &StartPointIndicator::OnClick);
  }

  void OnClick();
  void SetState(bool isPlate);

 protected:
  void Enabled() override;
  void Disabled() override;
};

// The lessons' arrow at the first entry of the map: an element of a canvas in screen pixels. While
// the entry's countdown is shown the arrow stands beside its gauge, on the side towards the
// screen's centre, and points at it (that is what the player may tap). Before, its tip follows the
// entry on the screen, pointing down at it, and stays at the screen's edge, turned towards it,
// while the entry is off the screen.
class EntryArrow : public engine::Component {
  ENGINE_COMPONENT(EntryArrow)

 public:
  // How far from the screen's edges the tip stays, in pixels.
  static constexpr float kEdgeMargin = 24;
  // How far from the gauge's centre the tip stands, in 1080-line pixels: clear of the gauge.
  static constexpr float kBesideGauge = 86;

  engine::Ref<engine::Object> arrow;
  engine::Camera* camera = nullptr;
  glm::vec3 worldPoint{0.0f};
  const StartPointManager* manager = nullptr;

  static void Describe(auto& type) { type.Field("arrow", &EntryArrow::arrow); }

  void Follow();

 protected:
  void LateFrame() override;
};
