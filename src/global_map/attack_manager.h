#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

// The day's attacked sector: one sector completed in every mode that the enemy attacks when the
// daily bonus is taken. Its normal-mode fight is harder and pays the attack reward again; the side
// panel with the villain's face names it and can take the camera there.
class AttackManager : public engine::Component {
  ENGINE_COMPONENT(AttackManager)
 public:
  static constexpr int OPEN_X = -255;
  static constexpr int CLOSE_X = 220;
  static constexpr int kCrystalReward = 20;
  static constexpr int kLeastCandidates = 15;
  // The most recently numbered completed levels are never attacked.
  static constexpr int kSparedRecentLevels = 10;

  // Level number of the attacked sector; 0 = none.
  static inline int AttackLevelNum = 0;
  // The attacked level's fight was won: its badge is shown finished at once.
  static inline bool IsAfterWin = false;
  // The next chapter set-up takes the camera to the attacked sector.
  static inline bool IsMoveFromBtn = false;
  static inline AttackManager* instance = nullptr;

  engine::Ref<engine::Text> levelNumTxt;
  engine::Ref<engine::Text> goldNumTxt;
  engine::Ref<engine::Text> crysNumTxt;
  engine::Ref<engine::Object> blockInfo;
  bool isPanelOpen = false;

  static void Describe(auto& type) {
    type.Field("levelNumTxt", &AttackManager::levelNumTxt)
        .Field("goldNumTxt", &AttackManager::goldNumTxt)
        .Field("crysNumTxt", &AttackManager::crysNumTxt)
        .Field("blockInfo", &AttackManager::blockInfo)
        .Handler("ToBtn", &AttackManager::ToBtn)
        .Handler("OnGrostFaceBtn", &AttackManager::OnGrostFaceBtn);
  }

  void Init();
  // The daily bonus was taken: a new attacked level, or none.
  static void EveryDayGetBtn();
  static int GenerateAttackSectorNum();
  void InitWindow();
  static int GetGoldReward();
  static int GetCrystallReward() { return kCrystalReward; }
  void ToBtn();
  void OnGrostFaceBtn();  // the villain's face
  static bool ThisFightIsAttackLevel();
  static bool ThisSectorIsUnderAttack(int sectorNum);

 protected:
  void Destroyed() override;

 private:
  engine::RectTransform* Panel() const;
};
