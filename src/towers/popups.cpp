/*
 * Fills, places and hides the popups that towers show for income and critical hits; an empty
 * reference is skipped, so callers need not test it.
 */
#include "towers/popups.h"

#include <string>

#include "platform/scene/object.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"

namespace {
// A critical popup grows from this scale to its own over this time.
constexpr float kCriticalFrom = 0.3f, kCriticalGrowSeconds = 0.5f;
}  // namespace

void ShowIncome(const engine::Ref<MoneyPlus>& popup, int amount) {
  if (MoneyPlus* shown = popup.TryGet()) shown->Pop("+" + std::to_string(amount));
}

void ShowCritical(const engine::Ref<MoneyPlus>& popup, std::optional<glm::vec3> at, float scale) {
  MoneyPlus* shown = popup.TryGet();
  if (!shown) return;
  engine::Object& object = shown->object();
  if (at) object.transform().SetPosition(*at);
  shown->Pop(engine::Localization::Get(kCriticalTerm));
  engine::Tweens::Kill(object);
  // The final scale is set before the tween because From() grows towards the current one, here 0.3
  // to 0.7 for a scale of 0.7. Killing the old tween first keeps two from fighting over it.
  object.transform().SetLocalScale({scale, scale, 1});
  engine::Tweens::Scale(object.transform(), {kCriticalFrom, kCriticalFrom, 1}, kCriticalGrowSeconds)
      .From()
      .SetTarget(object);
}

void HidePopup(const engine::Ref<MoneyPlus>& popup) {
  if (MoneyPlus* shown = popup.TryGet()) shown->object().SetActive(false);
}
