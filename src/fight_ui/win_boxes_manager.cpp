/*
 * Works out what a won fight brings and shows it in the box of the current fight mode. SetStart
 * clears the earlier totals, opens one box and runs that mode's method, which compares the result
 * with the level's stored best, rewards the improvement and stores the new best. The totals live
 * in GetGoldNum and GetCrysNum, which the badge bonus and the rewarded ad later raise, so SetStart
 * has to come before both. The labels count up by tweens that must be stopped before a final
 * number is written over them.
 */
#include "fight_ui/win_boxes_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "battlefield/map.h"
#include "battlefield/wave_manager.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/server_requests.h"
#include "enemies/baza.h"
#include "enemies/enemy_gift.h"
#include "fight_ui/win_window.h"
#include "global_map/attack_manager.h"
#include "global_map/levels_utils.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/text/localization.h"
#include "store/subscribes.h"
#include "store/win_ads.h"

ENGINE_REGISTER(WinBoxesManager);
ENGINE_REGISTER(BadgeBonusModule);

namespace {

constexpr float kCountUpSeconds = 1;
constexpr float kBarSeconds = 1;
// The second bar and the crystals follow the first bar and the gold a second later.
constexpr float kSecondDelay = WinWindow::DELAY + 1;
constexpr float kBarrelFadeSeconds = 0.3f;
constexpr float kBarrelStep = 0.1f;
constexpr float kBlinkSeconds = 0.2f;
// Odd, so that a blink starting from a transparent text ends on a visible one.
constexpr int kBlinkLoops = 5;
constexpr int kWavesPerPrizeStep = 5;
constexpr float kBadgeShowSeconds = 2.5f;

// This translation carries the marks {0} for crystals and {1} for gold, which ShowNormalRemainder
// fills in.
constexpr const char* kNormalRestTerm = "win_rest_normal";
constexpr const char* kBasesKeptTerm = "win_bases_kept";
constexpr const char* kOneBaseKeptTerm = "win_base_kept";

// Puts the value where the translation marks it, so that each language orders the amounts itself.
void ReplaceMark(std::string& text, std::string_view mark, const std::string& value) {
  // Replaces the first occurrence; a translation without the mark stays as it is.
  if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
}

void Show(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
  if (image) image->SetFillAmount(fill);
}

// The stored best of the current level in a mode's results (0 = never won).
int& BestOf(std::vector<int>& results) {
  // Levels count from 1, so level 3 uses index 2, and CurrLevel must be at least 1.
  const auto index = static_cast<size_t>(GlobalVars::CurrLevel - 1);
  // Grows a short list before the reference is handed out. The reference points into the vector,
  // so the list must not be resized while a caller holds it.
  if (results.size() <= index) results.resize(std::max<size_t>(index + 1, GlobalVars::ALL_LEVEL_NUM), 0);
  return results[index];
}

}  // namespace

// A win counts as at least 1 percent, because a stored 0 means the level was never won.
int WinBoxesManager::WinPercent() { return std::max(1, Baza::GetCurrPercent()); }

// Sums a prize per wave that rises by one every five waves. Seven waves give 5 * 1 + 2 * 2 = 9;
// zero waves give 0.
int WinBoxesManager::CalcSurvivePrizeByWaveNum(int waveNum) {
  int prize = 0;
  for (int i = 1; i <= waveNum; ++i) prize += (i + kWavesPerPrizeStep - 1) / kWavesPerPrizeStep;
  return prize;
}

// Shows 0 during the delay and then counts to the amount. The returned tween lets EndBadgeAnim and
// the ad bonus stop the count; without a label it is an empty one.
engine::Tween WinBoxesManager::CountUp(const engine::Ref<engine::Text>& text, int amount, float delay) {
  SetText(text, "0");
  engine::Text* label = text.TryGet();
  if (!label) return {};
  // Both callbacks share this number and outlive the call, so it cannot be a local variable.
  auto shown = std::make_shared<int>(0);
  return engine::Tweens::ToInt([shown] { return *shown; },
                               [shown, label](int value) {
                                 *shown = value;
                                 label->SetText(std::to_string(value));
                               },
                               amount, kCountUpSeconds)
      .SetDelay(delay)
      .SetTarget(label->object());
}

// The bar moves from its present fill, which is why the callers set it to 0 beforehand. The target
// is a fraction, so 70 percent is passed as 0.7.
void WinBoxesManager::FillBar(const engine::Ref<engine::Image>& bar, float fill, float delay) {
  engine::Image* image = bar.TryGet();
  if (!image) return;
  engine::Tweens::To([image] { return image->fillAmount(); },
                     [image](float value) { image->SetFillAmount(value); }, fill, kBarSeconds)
      .SetDelay(delay)
      .SetTarget(image->object());
}

void WinBoxesManager::Blink(const engine::Ref<engine::Text>& text, int loops) {
  engine::Text* label = text.TryGet();
  if (!label) return;
  // Starts transparent, and the first leg of the yoyo brings the text in.
  label->color.rgba.a = 0;
  engine::Tweens::To([label] { return label->color.rgba.a; },
                     [label](float alpha) { label->color.rgba.a = alpha; }, 1.0f, kBlinkSeconds)
      .SetLoops(loops, engine::LoopType::Yoyo)
      .SetTarget(label->object());
}

void WinBoxesManager::SetStart() {
  // Comes first because a mode sets just the totals it rewards: Night, for one, leaves the
  // crystals alone.
  ResetWon();
  // Exactly one base picks the singular caption; without a map the plural is used.
  const bool oneBase = Map::instance && Map::instance->aBazaObj.size() == 1;
  for (const engine::Ref<engine::Text>& label : basesKeptLabels)
    if (label) label->SetTerm(oneBase ? kOneBaseKeptTerm : kBasesKeptTerm);
  Show(StandartBox, false);
  Show(EscapeBox, false);
  Show(NightBox, false);
  Show(SurviveBox, false);
  switch (GlobalVars::FightMode) {
    case FightMode::Normal:
      Show(StandartBox, true);
      Normal();
      break;
    case FightMode::Escape:
      Show(EscapeBox, true);
      Escape();
      break;
    case FightMode::Night:
      Show(NightBox, true);
      Night();
      break;
    case FightMode::Survival:
      Show(SurviveBox, true);
      Survival();
      break;
    // Another mode leaves the four boxes hidden.
    default: break;
  }
}

// Rewards the gain over the stored best in crystals and gold; an attacked sector is rewarded by
// its own amounts instead.
void WinBoxesManager::Normal() {
  const int p = WinPercent();
  CrysNumOnSector = kCrystalsOnLevel;
  GoldNumOnSector = LevelsUtils::GetGoldOnNormalLevel(GlobalVars::CurrLevel);
  SetText(bLifeTxtNormal, engine::Localization::Percent(p));
  SetFill(prevResultIndNormal, 0);
  SetFill(currResultIndNormal, 0);
  // A reference, so the assignment at the end writes the new best straight into the results.
  int& stored = BestOf(GlobalVars::levels_normal);
  const bool isAttack = AttackManager::ThisFightIsAttackLevel();
  int best = stored;
  // An attacked sector ignores earlier wins: with best at 0 the whole percentage is rewarded.
  if (isAttack) {
    CrysNumOnSector = AttackManager::GetCrystallReward();
    GoldNumOnSector = AttackManager::GetGoldReward();
    best = 0;
  }
  // The first win of level 1 can be told only now, before the new best is stored.
  if (best == 0 && GlobalVars::CurrLevel == 1 && !isAttack) WinWindow::isNextToSector = true;
  // Uses the sector amounts set above, so it has to follow them.
  ShowNormalRemainder(best, p, isAttack);
  // No improvement brings just the gifts collected in the fight, shown at once without counting.
  // An attack never ends here, since its best is 0 and p is at least 1.
  if (best >= p) {
    FillBar(prevResultIndNormal, static_cast<float>(p) / 100, WinWindow::DELAY);
    GetCrysNum = EnemyGift::CSumm;
    GetGoldNum = EnemyGift::GSumm;
    SetText(crysNumTxtNormal, std::to_string(GetCrysNum));
    SetText(goldNumTxtNormal, std::to_string(GetGoldNum));
    return;
  }
  // The first bar fills to the old best and the second, a second later, to the new result.
  FillBar(prevResultIndNormal, static_cast<float>(best) / 100, WinWindow::DELAY);
  FillBar(currResultIndNormal, static_cast<float>(p) / 100, kSecondDelay);
  // With a best of 40 and a result of 70, x is 0.3; of 50 crystals on the sector that makes 15,
  // plus the gifts.
  const float x = static_cast<float>(p - best) / 100;
  GetCrysNum = engine::Round(x * static_cast<float>(CrysNumOnSector)) + EnemyGift::CSumm;
  GetGoldNum = engine::Round(x * static_cast<float>(GoldNumOnSector)) + EnemyGift::GSumm;
  tweenGold = CountUp(goldNumTxtNormal, GetGoldNum, WinWindow::DELAY);
  tweenCrys = CountUp(crysNumTxtNormal, GetCrysNum, kSecondDelay);
  // The attack is marked as finished and saved, and the level's normal best stays untouched.
  // isAttack was read earlier, before AttackLevelNum is cleared here.
  if (isAttack) {
    AttackManager::AttackLevelNum = 0;
    AttackManager::IsAfterWin = true;
    PrefsM::SaveAttackLevel();
  } else {
    stored = p;
  }
}

void WinBoxesManager::ShowNormalRemainder(int best, int percent, bool isAttack) {
  if (!remainderTxtNormal) return;
  // The attacked sector pays once: there is no rest to win on it later.
  remainderTxtNormal->object().SetActive(!isAttack);
  if (isAttack) return;
  // What is left counts from the better of the two results: 40 before and 70 now leave 0.3 of the
  // sector.
  const float rest = static_cast<float>(100 - std::max(best, percent)) / 100;
  const int crystals = engine::Round(rest * static_cast<float>(CrysNumOnSector));
  const int gold = engine::Round(rest * static_cast<float>(GoldNumOnSector));
  // Amounts that both round to 0 count as completed, so the text never offers a rest of nothing.
  if (crystals <= 0 && gold <= 0) {
    SetText(remainderTxtNormal, engine::Localization::Get("Completed"));
    return;
  }
  std::string text = engine::Localization::Get(kNormalRestTerm);
  ReplaceMark(text, "{0}", std::to_string(crystals));
  ReplaceMark(text, "{1}", std::to_string(gold));
  SetText(remainderTxtNormal, text);
}

// Here the base's armour stands for barrels, and each barrel beyond the stored best brings gold
// and one fuel.
void WinBoxesManager::Escape() {
  // Whole division: gold that does not split evenly among the barrels is dropped.
  const int perBarrel = LevelsUtils::GetGoldOnEscapeLevel(GlobalVars::CurrLevel) / kBarrels;
  const int kept = std::clamp(engine::Round(Baza::armor), 0, kBarrels);
  int& best = BestOf(GlobalVars::levels_escape);
  for (int i = 0; i < kBarrels && i < static_cast<int>(barrelsInd.size()); ++i) {
    engine::Image* barrel = barrelsInd[static_cast<size_t>(i)].TryGet();
    if (!barrel) continue;
    const bool withinBest = i < best;
    const bool keptHere = Baza::armor > static_cast<float>(i);
    // A barrel is shown if it was won earlier or is kept now; the others are switched off.
    barrel->object().SetActive(withinBest || keptHere);
    if (!withinBest && !keptHere) continue;
    // Sprite 1 marks barrels from the earlier best and sprite 0 the newly won ones.
    if (barrelSprites.size() > 1) barrel->sprite = barrelSprites[withinBest ? 1 : 0];
    // The barrels fade in one after another: the one at index 4 starts after 0.4 seconds.
    barrel->color.rgba.a = 0;
    engine::Tweens::To([barrel] { return barrel->color.rgba.a; },
                       [barrel](float a) { barrel->color.rgba.a = a; }, 1.0f, kBarrelFadeSeconds)
        .SetDelay(static_cast<float>(i) * kBarrelStep)
        .SetTarget(barrel->object());
  }
  SetText(resultNumTxtEscape, fmt::format("{} / {}", kept, kBarrels));
  Blink(resultNumTxtEscape, kBlinkLoops);
  if (best >= kept) {
    GetGoldNum = EnemyGift::GSumm;
    SetText(goldNumTxtEscape, std::to_string(GetGoldNum));
    SetText(fuelNumTxtEscape, "0");
    return;
  }
  // With a best of 2 and 5 kept, three barrels are rewarded in gold and in fuel.
  GetGoldNum = EnemyGift::GSumm + perBarrel * (kept - best);
  tweenGold = CountUp(goldNumTxtEscape, GetGoldNum, WinWindow::DELAY);
  GetFuelNum = kept - best;
  SetText(fuelNumTxtEscape, std::to_string(GetFuelNum));
  // Writes the new best through the reference, so it must follow the lines that subtract the old
  // one.
  best = kept;
}

// Follows the same scheme as Normal, but for gold alone and without attacked sectors.
void WinBoxesManager::Night() {
  const int p = WinPercent();
  GoldNumOnSector = LevelsUtils::GetGoldOnNightLevel(GlobalVars::CurrLevel);
  SetText(bLifeTxtNight, engine::Localization::Percent(p));
  SetFill(prevResultIndNight, 0);
  SetFill(currResultIndNight, 0);
  int& stored = BestOf(GlobalVars::levels_night);
  const int best = stored;
  if (best < p) {
    FillBar(prevResultIndNight, static_cast<float>(best) / 100, WinWindow::DELAY);
    FillBar(currResultIndNight, static_cast<float>(p) / 100, kSecondDelay);
    GetGoldNum = engine::Round(static_cast<float>(p - best) / 100 * static_cast<float>(GoldNumOnSector)) +
                 EnemyGift::GSumm;
    tweenGold = CountUp(goldNumTxtNight, GetGoldNum, WinWindow::DELAY);
    stored = p;
  } else {
    FillBar(prevResultIndNight, static_cast<float>(p) / 100, WinWindow::DELAY);
    GetGoldNum = EnemyGift::GSumm;
    SetText(goldNumTxtNight, std::to_string(GetGoldNum));
  }
  // With 200 gold on the sector and 80 percent as the better result, 40 are left.
  const int remainder =
      engine::Round(static_cast<float>(GoldNumOnSector) / 100 * static_cast<float>(100 - std::max(best, p)));
  SetText(ostatokGoldTxtNight, remainder <= 0
                                   ? engine::Localization::Get("Completed")
                                   : engine::Localization::LabelValue(engine::Localization::Get("Остаток"),
                                                                      std::to_string(remainder)));
  Blink(ostatokGoldTxtNight, kBlinkLoops);
}

void WinBoxesManager::Survival() {
  // The wave the fight ended on is not counted. The lowered number is written back, so a second
  // run for the same win would take off one more.
  const int waves = WaveManager::surviveWaveNum - 1;
  WaveManager::surviveWaveNum = waves;
  int& record = BestOf(GlobalVars::levels_survive);
  SetText(recordWaveNumSurvive, std::to_string(record));
  SetText(currWaveNumSurvive, std::to_string(waves));
  // Rewards the difference between two prize sums: 7 waves against a record of 5 give 9 - 5 = 4,
  // plus gifts. Below the record the difference is negative and takes from the gifts, down to 0 at
  // the lowest.
  GetCrysNum =
      std::max(0, CalcSurvivePrizeByWaveNum(waves) + EnemyGift::CSumm - CalcSurvivePrizeByWaveNum(record));
  SetText(crysNumSurvive, std::to_string(GetCrysNum));
  // Raised last, since the prize above needs the old record.
  record = std::max(record, waves);
}

// Stops the counting first, or a running tween would write over the final totals. The labels of
// each mode are set, which does no harm as one box is shown.
void WinBoxesManager::EndBadgeAnim() {
  tweenGold.Kill();
  tweenCrys.Kill();
  const std::string gold = std::to_string(GetGoldNum);
  const std::string crystals = std::to_string(GetCrysNum);
  SetText(goldNumTxtNormal, gold);
  SetText(goldNumTxtEscape, gold);
  SetText(goldNumTxtNight, gold);
  SetText(crysNumTxtNormal, crystals);
  SetText(crysNumSurvive, crystals);
}

void WinBoxesManager::Add2XFromRewardedAds() {
  // Whatever is not crystals is treated as gold below.
  const bool crystals = WinAds::rwType == Items::Crystal;
  engine::Ref<engine::Text> target;
  switch (GlobalVars::FightMode) {
    case FightMode::Normal: target = crystals ? crysNumTxtNormal : goldNumTxtNormal; break;
    case FightMode::Escape: target = goldNumTxtEscape; break;
    case FightMode::Night: target = goldNumTxtNight; break;
    case FightMode::Survival: target = crysNumSurvive; break;
    default: break;
  }
  const int bonus = WinAds::Bonus(WinAds::rwType, GetCrysNum, GetGoldNum);
  // A count still running on this label would replace the text written further down.
  if (engine::Text* label = target.TryGet()) engine::Tweens::Kill(label->object());
  // Picks the total that grows along with the player's resources, so that later readers see the
  // bonus too.
  int& won = crystals ? GetCrysNum : GetGoldNum;
  (crystals ? GlobalVars::CrystalNum : GlobalVars::GoldNum) += bonus;
  (crystals ? tweenCrys : tweenGold).Kill();
  // Written before the total grows, so that it shows both parts, for example 120 + 60.
  SetText(target, std::to_string(won) + " + " + std::to_string(bonus));
  won += bonus;
  PrefsM::SaveResources();
  HTTPLog::Log("rwads_win_get", {std::to_string(GlobalVars::CurrLevel), std::to_string(bonus)});
}

void WinBoxesManager::MoneyPlusSound() { AFX::Play(SoundType::ResGet); }

// Adds the subscription's share to the totals. It has to follow SetStart, which sets them, and
// should run once per win, because each run adds the share again.
void BadgeBonusModule::SetStartParams(WinBoxesManager& calculator) {
  engine::log::Debug("BadgeBonus SetStart");
  isActivate = false;
  WBM = &calculator;
  // Stays hidden until Play, also when there is no bonus.
  object().SetActive(false);
  if (!Subscribes::IsEnabled(1) && !Subscribes::IsEnabled(2)) return;
  // The coefficient includes the base amount, so 1.5 on 200 gold adds 100.
  const int gold =
      engine::Round((Subscribes::GetGoldKoef() - 1) * static_cast<float>(WinBoxesManager::GetGoldNum));
  const int crystals =
      engine::Round((Subscribes::GetCrysKoef() - 1) * static_cast<float>(WinBoxesManager::GetCrysNum));
  // A share that rounds to 0 in both currencies leaves isActivate false.
  if (gold == 0 && crystals == 0) return;
  isActivate = true;
  Show(silverBadge, Subscribes::IsEnabled(1));
  Show(goldBadge, Subscribes::IsEnabled(2));
  SetText(goldText, fmt::format("+{}", gold));
  SetText(crysText, fmt::format("+{}", crystals));
  // The totals grow at once, while the box still counts to the old amounts; EndAnim brings the
  // labels up to date.
  WinBoxesManager::GetGoldNum += gold;
  WinBoxesManager::GetCrysNum += crystals;
}

// Shows the badge and leaves the ending to a routine, so the call returns at once.
void BadgeBonusModule::Play() {
  object().SetActive(true);
  StartRoutine(EndLater());
}

engine::Routine BadgeBonusModule::EndLater() {
  co_await engine::WaitSeconds{kBadgeShowSeconds};
  EndAnim();
}

// Writes the raised totals into the labels as the badge goes away; WBM is null until
// SetStartParams has run.
void BadgeBonusModule::EndAnim() {
  if (WBM) WBM->EndBadgeAnim();
  object().SetActive(false);
}
