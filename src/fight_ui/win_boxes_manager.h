#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// What a won fight earned, and the panel of its mode that counts it up. A level pays only for
// improving its stored best: normal and night by the bases' health, escape by the barrels kept,
// survival by the waves; the gifts picked up are added on top.
class WinBoxesManager : public engine::Component {
  ENGINE_COMPONENT(WinBoxesManager)

 public:
  static constexpr int kBarrels = 10;
  static constexpr int kCrystalsOnLevel = 100;

  // What the last win earned; the win window adds them to the wallet, the global map counts them
  // into its top panel and then sets them to 0.
  static inline int GetCrysNum = 0;
  static inline int GetGoldNum = 0;
  static inline int GetFuelNum = 0;

  engine::Ref<engine::Object> StandartBox, EscapeBox, NightBox, SurviveBox;
  engine::Ref<engine::Text> bLifeTxtNormal, bLifeTxtNight;
  engine::Ref<engine::Text> crysNumTxtNormal, goldNumTxtNormal;
  engine::Ref<engine::Text> goldNumTxtEscape, goldNumTxtNight;
  engine::Ref<engine::Text> ostatokGoldTxtNight;  // night: the gold still to win on the level
  // Normal: the crystals and gold still to win on the level, and that a better-kept base wins them.
  engine::Ref<engine::Text> remainderTxtNormal;
  engine::Ref<engine::Text> resultNumTxtEscape, fuelNumTxtEscape;
  std::vector<engine::Ref<engine::Image>> barrelsInd;
  // The captions over the health bars, which speak of one base or of several as the level has.
  std::vector<engine::Ref<engine::Text>> basesKeptLabels;
  // [0] a barrel kept above the old best, [1] one within it.
  std::vector<engine::SpriteRef> barrelSprites;
  engine::Ref<engine::Image> prevResultIndNormal, currResultIndNormal;
  engine::Ref<engine::Image> prevResultIndNight, currResultIndNight;
  engine::Ref<engine::Text> recordWaveNumSurvive, currWaveNumSurvive, crysNumSurvive;
  int CrysNumOnSector = 0;
  int GoldNumOnSector = 0;

  static void Describe(auto& type) {
    type.Field("StandartBox", &WinBoxesManager::StandartBox)
        .Field("EscapeBox", &WinBoxesManager::EscapeBox)
        .Field("NightBox", &WinBoxesManager::NightBox)
        .Field("SurviveBox", &WinBoxesManager::SurviveBox)
        .Field("bLifeTxtNormal", &WinBoxesManager::bLifeTxtNormal)
        .Field("bLifeTxtNight", &WinBoxesManager::bLifeTxtNight)
        .Field("crysNumTxtNormal", &WinBoxesManager::crysNumTxtNormal)
        .Field("goldNumTxtNormal", &WinBoxesManager::goldNumTxtNormal)
        .Field("goldNumTxtEscape", &WinBoxesManager::goldNumTxtEscape)
        .Field("goldNumTxtNight", &WinBoxesManager::goldNumTxtNight)
        .Field("ostatokGoldTxtNight", &WinBoxesManager::ostatokGoldTxtNight)
        .Field("remainderTxtNormal", &WinBoxesManager::remainderTxtNormal)
        .Field("resultNumTxtEscape", &WinBoxesManager::resultNumTxtEscape)
        .Field("fuelNumTxtEscape", &WinBoxesManager::fuelNumTxtEscape)
        .Field("barrelsInd", &WinBoxesManager::barrelsInd)
        .Field("basesKeptLabels", &WinBoxesManager::basesKeptLabels)
        .Field("barrelSprites", &WinBoxesManager::barrelSprites)
        .Field("prevResultIndNormal", &WinBoxesManager::prevResultIndNormal)
        .Field("currResultIndNormal", &WinBoxesManager::currResultIndNormal)
        .Field("prevResultIndNight", &WinBoxesManager::prevResultIndNight)
        .Field("currResultIndNight", &WinBoxesManager::currResultIndNight)
        .Field("recordWaveNumSurvive", &WinBoxesManager::recordWaveNumSurvive)
        .Field("currWaveNumSurvive", &WinBoxesManager::currWaveNumSurvive)
        .Field("crysNumSurvive", &WinBoxesManager::crysNumSurvive);
  }

  static void ResetWon() { GetCrysNum = GetGoldNum = GetFuelNum = 0; }
  // The bases' health that a normal or night win is paid and stored by: at least 1 %, so that a
  // win on the last scrap of armour still counts as won.
  static int WinPercent();
  // The crystals of a survival run of `waveNum` waves: the sum of ceil(i / 5) over i = 1 .. n.
  static int CalcSurvivePrizeByWaveNum(int waveNum);

  // Works out, stores and shows the rewards of the fight's mode.
  void SetStart();
  // Stops the count-ups and shows the final amounts.
  void EndBadgeAnim();
  void MoneyPlusSound();
  // The win video's bonus of the kind the offer chose (WinAds::rwType): a fifth of the gold won or
  // half of the crystals won, added to the wallet and to the won amount, and shown beside it.
  void Add2XFromRewardedAds();

 private:
  void Normal();
  void Escape();
  // A level pays only for improving on its best, so a win with damage pays a share: the line
  // under the bar names the rest and how it is won.
  void ShowNormalRemainder(int best, int percent, bool isAttack);
  void Night();
  void Survival();
  engine::Tween CountUp(const engine::Ref<engine::Text>& text, int amount, float delay);
  void FillBar(const engine::Ref<engine::Image>& bar, float fill, float delay);
  static void Blink(const engine::Ref<engine::Text>& text, int loops);
  engine::Tween tweenGold, tweenCrys;
};

// The subscriptions' share of a win's rewards, shown as the badge of each subscription.
class BadgeBonusModule : public engine::Component {
  ENGINE_COMPONENT(BadgeBonusModule)

 public:
  static inline bool isActivate = false;

  engine::Ref<engine::Object> silverBadge, goldBadge;
  engine::Ref<engine::Text> goldText, crysText;
  WinBoxesManager* WBM = nullptr;

  static void Describe(auto& type) {
    type.Field("silverBadge", &BadgeBonusModule::silverBadge)
        .Field("goldBadge", &BadgeBonusModule::goldBadge)
        .Field("goldText", &BadgeBonusModule::goldText)
        .Field("crysText", &BadgeBonusModule::crysText)
        .Handler("EndAnim", &BadgeBonusModule::EndAnim);
  }

  void SetStartParams(WinBoxesManager& calculator);
  // Shows the badge for a while, then the final amounts.
  void Play();
  void EndAnim();

 private:
  engine::Routine EndLater();
};
