#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class GlobalManager;
class GSector;

// What a sector shows of its level: won (green), playable next (red), not reachable yet (fog), or
// today's attacked sector.
enum class SectorState { Green = 0, Red = 1, Fog = 2, UnderAttack = 3 };

// The small panel on a playable or partly won sector: the crystals and gold still to win and a
// bar of the share still open.
class GSectorMiniPanel : public engine::Component {
  ENGINE_COMPONENT(GSectorMiniPanel)
 public:
  engine::Ref<engine::Text> crysTxt;
  engine::Ref<engine::Text> goldTxt;
  // The same amounts on the panel of the selected sector.
  engine::Ref<engine::Text> dopCrysTxt;
  engine::Ref<engine::Text> dopGoldTxt;
  engine::Ref<engine::Image> indicator;
  engine::Ref<GSector> gsector;
  int _levelNum = 0;

  static void Describe(auto& type) {
    type.Field("crysTxt", &GSectorMiniPanel::crysTxt)
        .Field("goldTxt", &GSectorMiniPanel::goldTxt)
        .Field("dopCrysTxt", &GSectorMiniPanel::dopCrysTxt)
        .Field("dopGoldTxt", &GSectorMiniPanel::dopGoldTxt)
        .Field("indicator", &GSectorMiniPanel::indicator)
        .Field("gsector", &GSectorMiniPanel::gsector);
  }

  void SetParams(int levelNum);
  // The count-down after a won fight of this level: from what was open before it to what is left.
  void AfterWin();
  void CompleteCounters();

  // The gold still to win in normal mode: the open share of the full gold, rounded.
  static int GoldStillToWin(int levelNum);

 private:
  void WriteCrystals(int amount);
  void WriteGold(int amount);
};

// One sector of a chapter: one level, drawn as a tile with its number and looks.
class GSector : public engine::Component {
  ENGINE_COMPONENT(GSector)
 public:
  static constexpr float kPulseSeconds = 1;
  static constexpr glm::vec4 kRedPulseColor{1.0f, 0.6273585f, 0.6273585f, 1.0f};

  int levelNum = 0;
  int coordX = 0;
  int coordY = 0;
  int allWIDTH = 0;
  int allHEIGHT = 0;
  SectorState currState = SectorState::Fog;
  bool isStart = false;
  bool IsSelected = false;
  GlobalManager* GM = nullptr;

  engine::Ref<engine::SpriteRenderer> redSelecter;
  engine::Ref<engine::SpriteRenderer> greenSelecter;
  engine::Ref<engine::SpriteRenderer> fogSelecter;
  engine::Ref<engine::Object> underConstructSelecter;
  engine::Ref<engine::Object> selecter;
  // The panel of the selected sector: what it still pays and the button that enters its fight,
  // with the fuel that costs. The attacked sector, won with 100, is entered only by this button.
  engine::Ref<engine::Object> dopPanel;
  engine::Ref<engine::Object> inFightBtn;
  engine::Ref<engine::Text> fightPriceTxt;
  engine::Ref<engine::Object> redOverLight;
  engine::Ref<engine::Object> greenOverLight;
  engine::Ref<engine::Object> winBadge;
  engine::Ref<engine::SpriteRenderer> normalDiamondInd;
  engine::Ref<engine::SpriteRenderer> escapeDiamondInd;
  engine::Ref<engine::SpriteRenderer> nightDiamondInd;
  engine::Ref<engine::Text> numGreenTxt;
  engine::Ref<engine::Text> numRedTxt;
  engine::Ref<GSectorMiniPanel> miniPanel;
  engine::Ref<engine::Object> underAttackIco;
  // The marks of a quest drive still to be found on this level, on the mini panel and the badge.
  engine::Ref<engine::Object> usbOnMiniPanel;
  engine::Ref<engine::Object> usbOnWinBadge;
  // The arrows towards the won neighbours: 1 towards y - 1, 2 towards x - 1, 3 towards y + 1,
  // 4 towards x + 1, each with its text.
  engine::Ref<engine::Object> arrow1, arrow2, arrow3, arrow4;
  engine::Ref<engine::Text> arrow1txt, arrow2txt, arrow3txt, arrow4txt;
  glm::vec3 arrowScale{1.0f};
  bool isOneAnimated = false;
  bool isBadgeAnimStart = false;

  static void Describe(auto& type) {
    type.Field("redSelecter", &GSector::redSelecter)
        .Field("greenSelecter", &GSector::greenSelecter)
        .Field("fogSelecter", &GSector::fogSelecter)
        .Field("underConstructSelecter", &GSector::underConstructSelecter)
        .Field("selecter", &GSector::selecter)
        .Field("dopPanel", &GSector::dopPanel)
        .Field("inFightBtn", &GSector::inFightBtn)
        .Field("fightPriceTxt", &GSector::fightPriceTxt)
        .Field("redOverLight", &GSector::redOverLight)
        .Field("greenOverLight", &GSector::greenOverLight)
        .Field("winBadge", &GSector::winBadge)
        .Field("normalDiamondInd", &GSector::normalDiamondInd)
        .Field("escapeDiamondInd", &GSector::escapeDiamondInd)
        .Field("nightDiamondInd", &GSector::nightDiamondInd)
        .Field("numGreenTxt", &GSector::numGreenTxt)
        .Field("numRedTxt", &GSector::numRedTxt)
        .Field("miniPanel", &GSector::miniPanel)
        .Field("underAttackIco", &GSector::underAttackIco)
        .Field("usbOnMiniPanel", &GSector::usbOnMiniPanel)
        .Field("usbOnWinBadge", &GSector::usbOnWinBadge)
        .Field("arrow1", &GSector::arrow1)
        .Field("arrow2", &GSector::arrow2)
        .Field("arrow3", &GSector::arrow3)
        .Field("arrow4", &GSector::arrow4)
        .Field("arrow1txt", &GSector::arrow1txt)
        .Field("arrow2txt", &GSector::arrow2txt)
        .Field("arrow3txt", &GSector::arrow3txt)
        .Field("arrow4txt", &GSector::arrow4txt)
        .Handler("InNormalMode", &GSector::InNormalMode);
  }

  void SetGreen();
  void SetRed();
  void SetFog();
  void SetUnderAttack();
  void SetUnderConstruct();
  // Shows the drive marks while the level holds a quest drive not yet found.
  void SetUSB();
  void SetDiamondIndicator();
  void HideArrows();
  // Arrow n (1 to 4) and its text.
  engine::Object* Arrow(int n) const;
  engine::Text* ArrowText(int n) const;
  void SetSelectersCoordZ(float z);
  // The arrows' texts: "+5%" for 500 hundredths of a percent; 0 or less hides them.
  void SetArrowExtendedProcent(int num);
  void Select();
  void UnSelect();
  void ShowHideMiniPanel(bool isShow);

  // The fight entries in each mode, and the entry in the mode already set.
  void InNormalMode();
  void InEscapeMode();
  void InNightMode();
  void InSurviveMode();
  void InFigth();  // established spelling
  // The entry from a sector with won neighbours all round counts for its achievement.
  void CountEntryFromAllSides();
  static void ConfirmInFight(int lvlTo);

  // The look after a won fight of this level.
  void AfterWin();
  void ShowWinBadgeAfterWin();
  void OnCompleteFlashFullBadge();

  // "+5%" for 500, "+2.5%" for 250.
  static std::string PercentText(int hundredths);

 protected:
  void Created() override;

 private:
  void ShowOnly(const engine::Ref<engine::SpriteRenderer>& colouring);
  void ShowNumbers(bool green, bool red);
  // The selection frame and the selected sector's panel come and go together.
  void ShowSelection(bool isShown);
  void FlashGem(engine::SpriteRenderer& gem, float fadeSeconds, bool thenBadge);
  void PlayBadgeTurn();
};
