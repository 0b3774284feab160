/*
 * Shows an enemy's state and short texts above it. The bars copy the enemy's values only when
 * SetLines is called, so it must follow each change that should be seen.
 */
#include "battlefield/effects/indicators.h"

#include "enemies/enemy.h"
#include "platform/render/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

ENGINE_REGISTER(LifeLine);
ENGINE_REGISTER(MoneyPlus);

namespace {
void SetFill(const engine::Ref<engine::Object>& bar, float fraction) {
  if (bar) bar->transform().SetLocalScale({fraction, 1, 1});
}
void Show(const engine::Ref<engine::Object>& part, bool shown) {
  if (part) part->SetActive(shown);
}
}  // namespace

void LifeLine::SetLines() {
  const Enemy* owner = enemy.TryGet();
  if (!owner) return;
  const bool domeRaised = owner->shieldDome > 0;
  Show(greenShield, domeRaised);
  Show(greenLine, domeRaised);
  Show(blueLine, owner->armor > 0);
  SetFill(redLine, owner->life / owner->totalLife);
  // An enemy without armour or dome has a total of 0, so the division is skipped. With armour 30
  // of 120 the bar's x scale is 0.25.
  if (owner->totalArmor > 0) SetFill(blueLine, owner->armor / owner->totalArmor);
  if (owner->totalShieldDome > 0) SetFill(greenLine, owner->shieldDome / owner->totalShieldDome);
}

void MoneyPlus::setText(const std::string& txt) {
  if (text) text->SetText(txt);
}

void MoneyPlus::Pop(const std::string& txt) {
  setText(txt);
  if (!object().activeSelf()) {
    // Activation plays the clip.
    object().SetActive(true);
    return;
  }
  // Activating an object that is already active would not restart its clip, so the first clip is
  // played by name.
  engine::Animator* clip = anim.TryGet();
  if (clip && !clip->clips.empty() && clip->clips.front().clip) clip->Play(clip->clips.front().clip->name);
}

void MoneyPlus::RemoveThis() { object().SetActive(false); }

void MoneyPlus::Disabled() { object().SetActive(false); }
