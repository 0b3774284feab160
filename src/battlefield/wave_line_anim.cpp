/*
 * Shows the wave banner by writing its line and running one tween sequence that moves the band in,
 * holds it and moves it out. SetStartParams may be called while an earlier banner is still moving,
 * and CompleteWaveLineAnim is the common end for both the finished slide and the lesson steps that
 * show none.
 */
#include "battlefield/wave_line_anim.h"

#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "fight_ui/tutor_manager.h"
#include "platform/text/localization.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

ENGINE_REGISTER(WaveLineAnim);

namespace {

// The lessons' steps during which no banner may cover the screen.
constexpr int kLessonIntroStep = 0;
constexpr int kLessonCutSceneStep = -2;

}  // namespace

std::string WaveLineAnim::LineFor(int waveNum, int waves, bool survival) {
  if (survival || waveNum < waves) return engine::Localization::Get("Волна") + " " + std::to_string(waveNum);
  return engine::Localization::Get("Последняя волна!");
}

void WaveLineAnim::SetStartParams(int waveNum) {
  const bool survival = GlobalVars::FightMode == FightMode::Survival;
  if (engine::Text* line = text.TryGet()) line->SetText(LineFor(waveNum, WaveManager::WaveCount(), survival));
  // An older sequence would go on moving the same band and hide the new banner at its own end.
  slide.Kill();
  object().SetActive(true);
  if (TutorManager::isActive &&
      (TutorManager::stepNum == kLessonIntroStep || TutorManager::stepNum == kLessonCutSceneStep)) {
    CompleteWaveLineAnim();
    return;
  }
  engine::RectTransform* moving = band.TryGet();
  if (!moving) return;
  // Only x is animated; the height set in the scene is kept.
  const float y = moving->anchoredPosition().y;
  moving->SetAnchoredPosition({-kOffscreenX, y});
  auto x = [moving] { return moving->anchoredPosition().x; };
  auto setX = [moving, y](float value) { moving->SetAnchoredPosition({value, y}); };
  slide = engine::Tweens::NewSequence();
  // The whole run takes 0.35 + 1.6 + 0.35 = 2.3 seconds.
  slide.Append(engine::Tweens::To(x, setX, 0, kSlideSeconds).SetEase(engine::Ease::OutBack))
      .AppendInterval(kStaySeconds)
      .Append(engine::Tweens::To(x, setX, kOffscreenX, kSlideSeconds).SetEase(engine::Ease::InQuad))
      .AppendCallback([this] { CompleteWaveLineAnim(); });
  slide.SetTarget(object());
}

void WaveLineAnim::CompleteWaveLineAnim() {
  slide.Kill();
  object().SetActive(false);
}
