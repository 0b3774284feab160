#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The banner that names each wave as it is announced: it slides in across the middle of the
// screen, stays a moment and slides out again, then hides itself. The last wave of a level reads
// "last wave" instead of its number (survival has no last wave).
class WaveLineAnim : public engine::Component {
  ENGINE_COMPONENT(WaveLineAnim)

 public:
  static constexpr float kSlideSeconds = 0.35f;
  static constexpr float kStaySeconds = 1.6f;
  // How far beside the screen the band waits, in canvas units.
  static constexpr float kOffscreenX = 1700;

  engine::Ref<engine::RectTransform> band;
  engine::Ref<engine::Text> text;

  static void Describe(auto& type) {
    type.Field("band", &WaveLineAnim::band).Field("text", &WaveLineAnim::text);
  }

  // The banner's line for wave `waveNum` (from 1) of a level of `waves` waves.
  static std::string LineFor(int waveNum, int waves, bool survival);

  void SetStartParams(int waveNum);
  // Hides the banner and stops its slide.
  void CompleteWaveLineAnim();

 private:
  engine::Sequence slide;
};
