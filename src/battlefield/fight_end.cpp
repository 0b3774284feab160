/*
 * Shows the base's armour after a change and ends the fight when it is used up. SetBaseArmor picks
 * the display: escape fights and recovery set it at once, while a hit slides the bar, pulses the
 * icon and shows a fraction for a while. At zero armour a survival fight counts as won and the
 * others as lost. Both endings pause the fight, the win only after a delay.
 */
#include <cmath>

#include <fmt/format.h>

#include "battlefield/fight.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "enemies/baza.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/base/numbers.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace {
constexpr float kArmorBarTweenTime = 0.3f;
// The armour icon swells at every hit, there and back.
constexpr float kHitPulseScale = 1.3f;
constexpr float kHitPulseSeconds = 0.15f;
constexpr int kHitPulseLegs = 2;
// After a hit the armour shows as a fraction for this long, then as a percentage again.
constexpr float kArmorFractionSeconds = 2;
constexpr float kWinDelaySeconds = 1;

// The remaining armour is rounded down, so 7.9 of 20 reads 7/20.
std::string ArmorFraction(float armor, float total) {
  return fmt::format("{}/{}", static_cast<int>(std::floor(armor)), engine::Round(total));
}
}  // namespace

void Fight::SetBaseArmor(bool isRecovery) {
  if (!UIM) return;
  const float armor = Baza::armor;
  const float total = Baza::totalArmor;
  const float ratio = armor / total;
  if (GlobalVars::FightMode == FightMode::Escape) {
    baseArmorFill = ratio;
    baseArmorLineText = ArmorFraction(armor, total);
  } else if (isRecovery) {
    baseArmorFill = ratio;
    baseArmorLineText = isBaseDisplayProcent ? engine::Localization::Percent(std::floor(ratio * 100))
                                             : ArmorFraction(armor, total);
  } else {
    // An earlier slide is ended first, or two tweens would write baseArmorFill by turns.
    engine::Tweens::Kill(*this);
    engine::Tweens::To([this] { return baseArmorFill; }, [this](float fill) { baseArmorFill = fill; }, ratio,
                       kArmorBarTweenTime)
        .SetTarget(*this);
    baseArmorLineText = ArmorFraction(armor, total);
    PulseArmorIcon();
    isBaseDisplayProcent = false;
    StartRoutine(ShowArmorPercentLater());
  }
  if (armor > 0) return;
  if (GlobalVars::FightMode != FightMode::Survival) {
    Loose();
  } else if (!isWin) {
    StartWin();
  }
}

void Fight::PulseArmorIcon() {
  engine::Image* icon = baseArmorHeart.TryGet();
  if (!icon) return;
  engine::Transform& transform = icon->transform();
  engine::Tweens::Kill(*icon);
  // A pulse cut short leaves the icon partly swollen, so the next one starts again from 1.
  transform.SetLocalScale(glm::vec3(1.0f));
  // SpeedX2 runs the tweens at kTime speed, so the leg is stretched by the same factor: at double
  // speed 0.15 * 2 seconds of tween time still last 0.15.
  engine::Tweens::Scale(transform, {kHitPulseScale, kHitPulseScale, 1},
                        kHitPulseSeconds * static_cast<float>(kTime))
      .SetLoops(kHitPulseLegs, engine::LoopType::Yoyo)
      .SetTarget(*icon);
}

engine::Routine Fight::ShowArmorPercentLater() {
  co_await engine::WaitSeconds{kArmorFractionSeconds};
  baseArmorLineText = engine::Localization::Percent(Baza::GetCurrPercent());
  isBaseDisplayProcent = true;
}

void Fight::StartWin() {
  if (!isWin) StartRoutine(Win());
}

engine::Routine Fight::Win() {
  // Set before the wait, so a further StartWin during the delay starts nothing.
  isWin = true;
  // A won fight is over: nothing of it is left to take up.
  PrefsM::ClearUncompleteSector();
  if (UIM) UIM->ShowHideMainUI(false);
  co_await engine::WaitSeconds{kWinDelaySeconds};
  if (UIM && UIM->tutorSettingsCanvas) UIM->tutorSettingsCanvas->SetActive(false);
  SetPause(true);
  // The first level's lesson says its closing words before the win window.
  if (TutorManager::OnFightWon()) co_return;
  if (UIM) UIM->StartWinWindow();
}

void Fight::Loose() {
  SetPause(true);
  if (UIM) UIM->StartLoseWindow();
  AFX::Play(SoundType::BattleLost);
}
