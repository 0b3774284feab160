/*
 * Plays what the map shows after a won fight: amounts counting down, tiles cross-fading, gems
 * flashing and the badge turning. A normal win hands over to the mini panel, whose finished count
 * calls back for the badge on a full level; the other modes flash a gem instead. The results must
 * already include the new fight while WinBoxesManager still holds its rewards, since the state
 * before the fight is worked out from both.
 */
#include <fmt/format.h>

#include "core/afx.h"
#include "core/global_vars.h"
#include "fight_ui/win_boxes_manager.h"
#include "global_map/attack_manager.h"
#include "global_map/gsector.h"
#include "global_map/levels_utils.h"
#include "platform/base/numbers.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"

ENGINE_REGISTER(GSectorMiniPanel);

namespace {

constexpr int kFullNormal = 100;
constexpr int kFullEscape = 10;
constexpr int kFullNight = 100;
constexpr float kCountSeconds = 1;
constexpr float kCrossFadeSeconds = 1;
// An odd number of yoyo loops ends on the lit side: 15 fades of 0.2 seconds leave the gem visible
// after 3 seconds.
constexpr int kGemFlashes = 15;
constexpr float kFirstGemFadeSeconds = 0.2f;
constexpr float kSecondGemFadeSeconds = 0.1f;
constexpr float kBadgeTurnSeconds = 1;
constexpr float kBadgeTurns = 5;
constexpr float kNormalGemDelay = 1;
constexpr float kNormalGemFadeSeconds = 0.3f;
constexpr int kNormalGemBlinks = 5;

void FadeIn(engine::SpriteRenderer& renderer, float seconds, int loops, std::function<void()> done = {}) {
  renderer.object().SetActive(true);
  renderer.SetAlpha(0);
  engine::Ref<engine::SpriteRenderer> ref(&renderer);
  auto tween = engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.0f; },
                                  [ref](float a) {
                                    if (ref) ref->SetAlpha(a);
                                  },
                                  1.0f, seconds)
                   .SetLoops(loops, engine::LoopType::Yoyo)
                   .SetTarget(renderer);
  if (done) tween.OnComplete(std::move(done));
}

}  // namespace

// An open share of 0.4 on a level with 120 gold gives 48.
int GSectorMiniPanel::GoldStillToWin(int levelNum) {
  return engine::Round(LevelsUtils::GetPercentOnLevel(levelNum) *
                       static_cast<float>(LevelsUtils::GetGoldOnNormalLevel(levelNum)));
}

void GSectorMiniPanel::WriteCrystals(int amount) {
  for (const auto* text : {&crysTxt, &dopCrysTxt})
    if (*text) (*text)->SetText(fmt::format("+{}", amount));
}

void GSectorMiniPanel::WriteGold(int amount) {
  for (const auto* text : {&goldTxt, &dopGoldTxt})
    if (*text) (*text)->SetText(fmt::format("+{}", amount));
}

// An attacked level shows the attack's rewards and a full bar in place of its own remainder,
// whatever its result.
void GSectorMiniPanel::SetParams(int levelNum) {
  _levelNum = levelNum;
  if (AttackManager::ThisSectorIsUnderAttack(levelNum)) {
    if (indicator) indicator->SetFillAmount(1);
    WriteCrystals(AttackManager::GetCrystallReward());
    WriteGold(AttackManager::GetGoldReward());
    return;
  }
  if (indicator) indicator->SetFillAmount(LevelsUtils::GetPercentOnLevel(levelNum));
  WriteCrystals(LevelsUtils::GetCrystalsOnLevel(levelNum));
  WriteGold(GoldStillToWin(levelNum));
}

void GSectorMiniPanel::AfterWin() {
  _levelNum = GlobalVars::CurrLevel;
  const int pendingCrystals = WinBoxesManager::GetCrysNum;
  const int pendingGold = WinBoxesManager::GetGoldNum;
  const int best = LevelsUtils::NormalResult(_levelNum);
  if (indicator) {
    // One crystal counts as one point of the result, so best minus crystals is the result before
    // the fight. A best of 70 with 30 crystals means 40 before, and the bar starts at (30 - 70 +
    // 100) / 100 = 0.6.
    indicator->SetFillAmount(static_cast<float>(pendingCrystals - best + kFullNormal) / kFullNormal);
    engine::UiTweens::FillAmount(*indicator, LevelsUtils::GetPercentOnLevel(_levelNum), kCountSeconds);
  }
  const int crystalsLeft = LevelsUtils::GetCrystalsOnLevel(_levelNum);
  const int goldLeft = GoldStillToWin(_levelNum);
  engine::Ref<GSectorMiniPanel> self(this);
  // The count starts at what was open before the fight: with 30 left and 30 just won it runs from
  // 60 down to 30.
  int shownCrystals = crystalsLeft + pendingCrystals;
  WriteCrystals(shownCrystals);
  engine::Tweens::ToInt([shownCrystals] { return shownCrystals; },
                        [self](int value) {
                          if (self) self->WriteCrystals(value);
                        },
                        crystalsLeft, kCountSeconds)
      .SetTarget(*this);
  // Both counts last the same second, so the end of this one stands for both and CompleteCounters
  // runs once.
  const int shownGold = goldLeft + pendingGold;
  WriteGold(shownGold);
  engine::Tweens::ToInt([shownGold] { return shownGold; },
                        [self](int value) {
                          if (self) self->WriteGold(value);
                        },
                        goldLeft, kCountSeconds)
      .SetTarget(*this)
      .OnComplete([self] {
        if (self) self->CompleteCounters();
      });
}

void GSectorMiniPanel::CompleteCounters() {
  if (LevelsUtils::NormalResult(_levelNum) == kFullNormal && gsector) gsector->ShowWinBadgeAfterWin();
}

void GSector::AfterWin() {
  const int level = levelNum;
  // With one extra mode full the escape gem flashes, whichever mode it was, matching
  // SetDiamondIndicator. With both full the night gem flashes faster and the badge turns
  // afterwards.
  if (GlobalVars::FightMode != FightMode::Normal) {
    const bool escapeDone = LevelsUtils::EscapeResult(level) >= kFullEscape;
    const bool nightDone = LevelsUtils::NightResult(level) >= kFullNight;
    if (!escapeDone && !nightDone) {
      if (escapeDiamondInd) escapeDiamondInd->object().SetActive(false);
      if (nightDiamondInd) nightDiamondInd->object().SetActive(false);
    } else if (escapeDone != nightDone) {
      if (escapeDiamondInd) FlashGem(*escapeDiamondInd, kFirstGemFadeSeconds, false);
    } else if (nightDiamondInd) {
      FlashGem(*nightDiamondInd, kSecondGemFadeSeconds, true);
    }
    return;
  }
  const int best = LevelsUtils::NormalResult(level);
  // A best of 60 with 60 crystals won means there was no result before; with 20 crystals the
  // earlier best was 40 and the tiles are left alone.
  if (best == WinBoxesManager::GetCrysNum && redSelecter && greenSelecter) {
    // A first win: the red tile gives way to the green one.
    engine::Tweens::Kill(*redSelecter);
    // SetGreen hides the red tile, so it is shown again for its fade. The pulse had to stop first
    // because it writes the whole colour, alpha included, and would fight the fade.
    redSelecter->object().SetActive(true);
    engine::Ref<engine::SpriteRenderer> red = redSelecter;
    engine::Tweens::To([red] { return red ? red->alpha() : 0.0f; },
                       [red](float a) {
                         if (red) red->SetAlpha(a);
                       },
                       0.0f, kCrossFadeSeconds)
        .SetTarget(*redSelecter);
    FadeIn(*greenSelecter, kCrossFadeSeconds, 1);
  }
  // SetGreen shows the badge on a full level straight away. The panel is brought back for the
  // count-down, and ShowWinBadgeAfterWin swaps the two again at its end.
  if (best == kFullNormal) {
    ShowHideMiniPanel(true);
    if (winBadge) winBadge->SetActive(false);
  }
  if (miniPanel) miniPanel->AfterWin();
}

void GSector::FlashGem(engine::SpriteRenderer& gem, float fadeSeconds, bool thenBadge) {
  engine::Ref<GSector> self(this);
  FadeIn(gem, fadeSeconds, kGemFlashes, [self, thenBadge] {
    if (self && thenBadge) self->OnCompleteFlashFullBadge();
  });
}

// The flag lets the sound and the turn play once; a further call returns at once.
void GSector::OnCompleteFlashFullBadge() {
  if (isBadgeAnimStart) return;
  AFX::Play(SoundType::PickUpAnything);
  PlayBadgeTurn();
  isBadgeAnimStart = true;
}

// The angle is reset so that a repeated spin starts from 0. The one second covers all 5 turns,
// 1800 degrees in total.
void GSector::PlayBadgeTurn() {
  if (!winBadge) return;
  engine::Transform& badge = winBadge->transform();
  badge.SetLocalEulerAngles(glm::vec3(0));
  engine::Tweens::RotateLocal(badge, {0, 360 * kBadgeTurns, 0}, kBadgeTurnSeconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*winBadge);
}

// After an attack win the badge comes back without a spin. Clearing IsAfterWin here lets the next
// win animate again.
void GSector::ShowWinBadgeAfterWin() {
  ShowHideMiniPanel(false);
  if (winBadge) winBadge->SetActive(true);
  if (AttackManager::IsAfterWin) {
    AttackManager::IsAfterWin = false;
    return;
  }
  PlayBadgeTurn();
  if (!normalDiamondInd) return;
  // Made transparent now so that the gem stays unseen during the 1 second delay, as long as the
  // badge's spin. It then blinks for 5 fades of 0.3 seconds and ends visible.
  normalDiamondInd->SetAlpha(0);
  engine::Ref<engine::SpriteRenderer> gem = normalDiamondInd;
  engine::Tweens::DelayedCall(kNormalGemDelay, [gem] {
    if (gem) FadeIn(*gem.TryGet(), kNormalGemFadeSeconds, kNormalGemBlinks);
  });
}
