/*
 * Shows a newly opened hero in a window and a hero's experience gain in a results panel.
 * OpenHeroWindow is found or made by Show, fades its backdrop in and ignores clicks until that is
 * done. HeroModuleInWin reads the hero's stored and collected experience and draws both without
 * changing either.
 */
#include "collections/hero_windows.h"

#include <algorithm>

#include "collections/heroes.h"
#include "core/afx.h"
#include "core/server_requests.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

ENGINE_REGISTER(OpenHeroWindow);
ENGINE_REGISTER(HeroModuleInWin);

namespace {

constexpr float kArrowBob = 12;
constexpr float kArrowBobSeconds = 0.5f;

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

}  // namespace

// Looks for a window already in the canvas before making one, so repeated calls reuse it. The
// result is null if the template fails or has no such component on its root.
OpenHeroWindow* OpenHeroWindow::Show(engine::Object& canvas, int heroNum) {
  OpenHeroWindow* window = canvas.GetComponentInChildren<OpenHeroWindow>(true);
  if (!window) {
    engine::Object* made = engine::Templates::Instantiate(kTemplate, &canvas);
    if (!made) {
      engine::log::Error("the new-hero window cannot be made: {}", engine::Templates::LastError());
      return nullptr;
    }
    window = made->GetComponent<OpenHeroWindow>();
  }
  if (window) window->SetStartParams(heroNum);
  return window;
}

void OpenHeroWindow::SetStartParams(int heroNum) {
  engine::log::Debug("OpenHeroW SetStart");
  // An out-of-range number is pulled to the nearest hero, so 0 shows the first one.
  currHeroNum = std::clamp(heroNum, 1, Heroes::kHeroCount);
  object().SetActive(true);
  object().SetAsLastSibling();
  for (size_t i = 0; i < heroesImg.size(); ++i)
    SetShown(heroesImg[i], static_cast<int>(i) + 1 == currHeroNum);
  if (engine::Text* name = nameTxt.TryGet()) name->SetText(Heroes::Name(currHeroNum));
  // The window may be reused, so the flag left by its last showing must be lowered; OnClick closes
  // nothing while it is down.
  isCompleteAnimation = false;
  engine::Ref<OpenHeroWindow> self(this);
  if (engine::Image* backdrop = fade.TryGet()) {
    backdrop->color.rgba.a = 0;
    engine::UiTweens::Fade(*backdrop, kFadeAlpha, kFadeSeconds).OnComplete([self] {
      if (self) self->CompleteAnim();
    });
  } else {
    // With no backdrop there is no tween to report its end, so the completion is called directly.
    CompleteAnim();
  }
  AFX::Play(SoundType::HeroLevelUp);
  HTTPLog::Log("hero_open", {std::to_string(currHeroNum)});
}

void OpenHeroWindow::OnClick() {
  // Hiding keeps the object in the canvas, where Show can find it.
  if (isCompleteAnimation) object().SetActive(false);
}

// Shows how far the collected experience carries a hero towards the total for his level. With 30
// stored, a gain of 20 and a total of 100, the bars fill to 0.3 and 0.5 and the text reads +20. A
// number outside the hero range leaves the panel as it was.
void HeroModuleInWin::SetParams(int heroNum) {
  if (heroNum < 1 || heroNum > Heroes::kHeroCount) return;
  const auto index = static_cast<size_t>(heroNum - 1);
  for (size_t i = 0; i < icos.size(); ++i) SetShown(icos[i], i == index);
  const Hero& hero = Heroes::heroes[index];
  const float total = static_cast<float>(Heroes::GetTotalExp(heroNum));
  const float gain = Heroes::GetLevelKoef() * Heroes::CollectedExp[index];
  const float had = static_cast<float>(hero.exp);
  if (engine::Object* arrow = newLevelArrow.TryGet()) {
    // The panel can be filled again, so the old endless bob is stopped before a new one may start.
    engine::Tweens::Kill(*arrow);
    // Reaching the total exactly counts as a new level: 80 stored and 20 gained out of 100 shows
    // the arrow.
    arrow->SetActive(had + gain >= total);
    if (had + gain >= total)
      if (auto* rect = arrow->GetComponent<engine::RectTransform>())
        engine::UiTweens::AnchoredPosition(*rect, {0, kArrowBob}, kArrowBobSeconds)
            .SetRelative()
            .SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (engine::Image* bar = currInd.TryGet()) bar->SetFillAmount(std::min(1.0f, had / total));
  // Includes the stored part, so it reaches past the first bar by the gain. The cap holds it at
  // full when the sum exceeds the total.
  if (engine::Image* bar = collectedInd.TryGet()) bar->SetFillAmount(std::min(1.0f, (had + gain) / total));
  if (engine::Text* text = numTxt.TryGet()) text->SetText("+" + std::to_string(engine::Round(gain)));
}
