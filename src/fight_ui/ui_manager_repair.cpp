// The lose window's paid repair: crystals buy back a part or all of the base's armour, the field is
// swept clean and the fight goes on from where it was lost.
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "collections/achiv_gpgs.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "enemies/baza.h"
#include "enemies/enemy.h"
#include "fight_ui/lose_window.h"
#include "fight_ui/ui_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace {

constexpr int kSmallRepair = 1;
constexpr int kFullRepair = 2;
constexpr float kCloseSeconds = 0.1f;

void SetShown(const engine::Ref<engine::Canvas>& canvas, bool isShown) {
  if (canvas) canvas->object().SetActive(isShown);
}

// Pays the crystals when there are enough; the caller refuses otherwise.
bool PayCrystals(int price) {
  if (GlobalVars::CrystalNum < price) return false;
  GlobalVars::CrystalNum -= price;
  UIManager::SetCrystals();
  PrefsM::SaveResources();
  GlobalSaveManager::SaveGame(false);
  return true;
}

}  // namespace

void UIManager::OnWEBGLConfirmReapir1() {
  if (!PayCrystals(kSmallRepairCrystals)) {
    if (loseWindow) loseWindow->RefuseRepair(kSmallRepair);
    return;
  }
  BazaRepair(kSmallRepair);
}

void UIManager::OnWEBGLConfirmReapir2() {
  if (!PayCrystals(kFullRepairCrystals)) {
    if (loseWindow) loseWindow->RefuseRepair(kFullRepair);
    return;
  }
  BazaRepair(kFullRepair);
}

void UIManager::BazaRepair(int num) {
  const bool isSmall = num == kSmallRepair;
  Baza::RepairForPayment(isSmall ? kSmallRepair : kFullRepair);
  if (AchiveGPGSType* achievement =
          AchivGPGS::FindAchivByAlias(isSmall ? "A Little Bit More" : "Second Chance"))
    achievement->AddProgress(1);
  if (fight) {
    fight->SetBaseArmor(false);
    for (const Fight::EnemyRef& ref : *fight->aEnemy) {
      Enemy* enemy = ref.TryGet();
      if (!enemy) continue;
      enemy->life = 0;
      enemy->deadFromEnergyStrike = true;
    }
  }
  AFX::Play(SoundType::Update);
  Map::IsLockMove = false;
  SetShown(circleMenuCanvas, true);
  SetShown(battleCanvas, true);
  LoseWindow* window = loseWindow.TryGet();
  if (!window) return OnCompleteLoseWindow();
  window->StopAnimation();
  engine::Ref<UIManager> self(this);
  engine::Tweens::Scale(window->object().transform(), glm::vec3(0, 0, 1), kCloseSeconds)
      .SetTarget(window->object())
      .OnComplete([self] {
        if (self) self->OnCompleteLoseWindow();
      });
}

void UIManager::OnCompleteLoseWindow() {
  if (LoseWindow* window = loseWindow.TryGet()) {
    window->object().SetActive(false);
    window->object().transform().SetLocalScale(glm::vec3(1));
  }
  // A later defeat opens the window again.
  openWindow.clear();
  // The defeat paused the fight; the repaired base fights on.
  if (fight) fight->SetPause(false);
}
