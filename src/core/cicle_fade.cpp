/*
 * Animates a set of star images with random tweens and shows or hides the overlay that holds them.
 * Show switches the object and starts or kills the tweens; SetScale gives one star a round of
 * tweens and is called again when a scale tween completes, so the motion runs until StopStars.
 * Scale and turn tweens are tied to the star's object and the colour tween to its image, so
 * stopping a star means killing both targets.
 */
#include "core/cicle_fade.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(CicleFade);

namespace {

constexpr float kScaleLo = 0.4f;
constexpr float kScaleHi = 1.5f;
constexpr float kTimeLo = 1.5f;
constexpr float kTimeHi = 5.0f;
constexpr int kTurnLo = -5000;
constexpr int kTurnHi = 5000;
constexpr float kDelayStopSeconds = 10;

float RandomTime() { return engine::Random::Range(kTimeLo, kTimeHi); }

// Converts hue, saturation and value, each from 0 to 1, to opaque RGB. The hue picks one of six
// sectors, c is the strongest channel, x the middle one, and m lifts all three to the wanted
// value. Hue 0.5 with full saturation and value gives sector 3, c = 1, x = 1 and m = 0: cyan.
glm::vec4 FromHsv(float h, float s, float v) {
  // The fmod wraps a hue of exactly 1 back to sector 0, the same red as hue 0.
  const float sector = std::fmod(h * 6.0f, 6.0f);
  const float c = v * s;
  const float x = c * (1 - std::fabs(std::fmod(sector, 2.0f) - 1));
  const float m = v - c;
  glm::vec3 rgb{0.0f};
  switch (static_cast<int>(sector)) {
    case 0: rgb = {c, x, 0}; break;
    case 1: rgb = {x, c, 0}; break;
    case 2: rgb = {0, c, x}; break;
    case 3: rgb = {0, x, c}; break;
    case 4: rgb = {x, 0, c}; break;
    default: rgb = {c, 0, x}; break;
  }
  return {rgb + m, 1.0f};
}

}  // namespace

void CicleFade::Show(bool isEnable) {
  object().SetActive(isEnable);
  if (isEnable) {
    StartStar();
  } else {
    StopStars();
  }
}

void CicleFade::StartStar() {
  // Stars whose image is gone are skipped.
  for (const auto& star : stars)
    if (engine::Image* image = star.TryGet()) SetScale(*image);
}

// Each star pulses on both axes, turns and changes colour at random; whichever scale tween ends
// first starts the star over with fresh draws.
void CicleFade::SetScale(engine::Image& star) {
  engine::Object& body = star.object();
  // Clears the previous round first. The slower scale tween is still running when the faster one
  // completes; left alive, it would fight the new tweens and later trigger a restart of its own.
  engine::Tweens::Kill(star);
  engine::Tweens::Kill(body);
  engine::Ref<engine::Image> ref(&star);
  engine::Ref<CicleFade> self(this);
  // The callback may run after the star or the spinner is gone, so it holds references that it can
  // test instead of bare pointers.
  const auto restart = [ref, self] {
    if (ref && self) self->SetScale(*ref);
  };
  engine::Transform& transform = body.transform();
  // Each axis has its own tween with its own target and time. The setter reads the current scale
  // and replaces just its own axis, so the two do not undo each other.
  engine::Tweens::To([&transform] { return transform.localScale().x; },
                     [&transform](float x) {
                       glm::vec3 scale = transform.localScale();
                       transform.SetLocalScale({x, scale.y, scale.z});
                     },
                     engine::Random::Range(kScaleLo, kScaleHi), RandomTime())
      .SetEase(engine::Ease::Linear)
      .SetTarget(body)
      .OnComplete(restart);
  engine::Tweens::To([&transform] { return transform.localScale().y; },
                     [&transform](float y) {
                       glm::vec3 scale = transform.localScale();
                       transform.SetLocalScale({scale.x, y, scale.z});
                     },
                     engine::Random::Range(kScaleLo, kScaleHi), RandomTime())
      .SetEase(engine::Ease::Linear)
      .SetTarget(body)
      .OnComplete(restart);
  const float turn = static_cast<float>(engine::Random::Range(kTurnLo, kTurnHi));
  // The turn and the colour change have no completion callback. If they finish early they rest
  // until the next round; if they run longer, the restart cuts them off.
  engine::Tweens::Rotate(transform, {0, 0, turn}, RandomTime()).SetTarget(body);
  const glm::vec4 colour = FromHsv(engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f),
                                   engine::Random::Range(0.0f, 1.0f));
  engine::Tweens::To([ref] { return ref ? ref->color.rgba : glm::vec4(1.0f); },
                     [ref](glm::vec4 value) {
                       if (ref) ref->color = engine::Color(value);
                     },
                     colour, RandomTime())
      .SetTarget(star);
}

void CicleFade::StopStars() {
  for (const auto& star : stars) {
    if (engine::Image* image = star.TryGet()) {
      engine::Tweens::Kill(*image);
      engine::Tweens::Kill(image->object());
    }
  }
  engine::log::Debug("CicleFade: stars stopped");
}

engine::Routine CicleFade::DelayStop() {
  // StopAllRoutines in Focus cancels this wait, so it cannot hide a spinner shown after that.
  co_await engine::WaitSeconds{kDelayStopSeconds};
  FadeManager::Show(false);
}

void CicleFade::Focus(bool hasFocus) {
  engine::log::Debug("CicleFade focus: {}", hasFocus);
  // Losing focus changes nothing; the spinner is hidden when the player comes back.
  if (!hasFocus) return;
  StopAllRoutines();
  Show(false);
}
