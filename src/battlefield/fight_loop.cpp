/*
 * Drives the running fight, its pause, its speed and the rewards for kills. Frame walks the
 * enemies, updating the living and paying for the dead, and gathers time until a battle tick is
 * due. Each tick runs the weapons and then either the timers or the buildings. isGlobalPause holds
 * all of this back, and SetPause keeps tweens, particles and animators in step with it. kTime, 1
 * or 2, is the speed that the money timer, tweens and animators share.
 */
#include <algorithm>
#include <cmath>

#include "battlefield/effects/booms.h"
#include "battlefield/effects/indicators.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/escape_mode.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/wave_manager.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "enemies/baza.h"
#include "enemies/enemy.h"
#include "fight_ui/boosters.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "towers/building_manager.h"
#include "towers/kinds/azs.h"
#include "towers/strikes/free_boosters.h"
#include "towers/weapon.h"
#include "towers/weapons_manager.h"

namespace {
// In a clear fight the reward grows with the level, up to twice the cost from this level on.
constexpr float kClearRewardLevels = 150;
constexpr float kClearRewardMaxFactor = 2;
}  // namespace

void Fight::Frame() {
  constexpr float frameTime = engine::Time::kFrameTime;
  // The statistics clock runs on during a pause; the battle clock below stands still.
  WinWindow::StatTime += frameTime;
  if (!isGlobalPause) globalTimeCounter += frameTime;
  if (isGlobalPause) return;
  // The array is looked up again after each enemy: a death replaces it, and children spawned
  // meanwhile are appended and met in the same walk.
  for (size_t i = 0; i < aEnemy->size(); ++i) {
    // Holding a copy of the handle keeps this array alive even if the calls below replace aEnemy
    // through AddEnemy or RemoveEnemy.
    const CowArray<EnemyRef> enemies = aEnemy;
    Enemy* enemy = (*enemies)[i].TryGet();
    if (!enemy) continue;
    if (enemy->life > 0) {
      if (enemy->onRoad) {
        enemy->OnUpdate();
      } else {
        enemy->CheckFlyTimeScale();
      }
    } else {
      enemy->checkDead();
      PayKillReward(*enemy);
    }
  }
  if (globalTimeCounter > kBattleTickTime) RunBattleTick();
}

void Fight::RunBattleTick() {
  WeaponsManager::Iteration();
  // Odd counts run the timers, even counts the buildings, which spreads the work over two ticks.
  if (++updateIntCounter % 2 == 1) {
    TimerListener(globalTimeCounter);
    if (GlobalVars::FightMode == FightMode::Escape) EscapeMode::ScanBarrel();
  } else {
    BuildingManager::Interview();
  }
  // The excess is dropped: a slow device slows the fight instead of stalling it.
  globalTimeCounter = 0;
  if (updateIntCounter >= kTicksPerCycle) updateIntCounter = 0;
}

void Fight::TimerListener(float currTimeDelta) {
  if (GLU::baza_Money_plus > 0) {
    Baza::moneyTimer += kTime;
    if (Baza::moneyTimer >= Baza::moneyTimerTotal) {
      if (map)
        for (Baza* baza : map->aBazaObj) baza->StartMoneyPlus();
      Baza::moneyTimer = 0;
    }
  }
  if (boosters) boosters->SetTimers();
  if (Baza::IsRecovery()) SetBaseArmor(true);
  WaveManager::Iteration();
  FreeBoosters::Iteration(currTimeDelta);
}

void Fight::PayKillReward(Enemy& enemy) {
  // If either damage figure is 0 the share is 1, which also avoids dividing by 0. In a clear fight
  // at level 75 a full share becomes 75 / 150 + 1 = 1.5, so a cost of 10 pays 15; from level 150
  // on the factor stays at 2.
  float share =
      enemy.damageEarn == 0 || enemy.damageEarnTotal == 0 ? 1 : enemy.damageEarn / enemy.damageEarnTotal;
  if (GlobalVars::FightMode == FightMode::Clear)
    share *=
        std::min(static_cast<float>(GlobalVars::CurrLevel) / kClearRewardLevels + 1, kClearRewardMaxFactor);
  const int reward = static_cast<int>(std::ceil(share * static_cast<float>(enemy.cost)));
  if (GlobalVars::FightMode != FightMode::Survival && !PseudoFight::isPseudoFightEnebled) SpawnCoin(enemy);
  money += reward;
  allMoneyEarned += reward;
  WinWindow::StatEarn += reward;
  UIManager::SetMoney(0);
}

void Fight::SpawnCoin(const Enemy& enemy) {
  if (coinOr.path.empty()) return;
  // For an enemy off the road the coin starts at the inner object's position, which can differ
  // from the enemy's own.
  const bool aircraft = !enemy.onRoad && enemy.child;
  const glm::vec3 at = aircraft ? enemy.child->transform().position() : enemy.transform().position();
  engine::Object* parent = boomsClass ? &boomsClass->object() : map ? &map->object() : nullptr;
  if (engine::Object* coin = engine::Pool::Spawn(coinOr.path, at, parent))
    if (auto* anim = coin->GetComponent<CoinAnim>()) anim->SetStart(enemy);
}

void Fight::PauseParticles(bool paused) {
  if (!map) return;
  for (engine::ParticleSystem* system : map->object().GetComponentsInChildren<engine::ParticleSystem>()) {
    // A flame tower's jet does not pick up where it stood: the tower starts it again at its next
    // target, so the pause ends its flame-out wait and resuming puts the jet out.
    if (Azs* flame = system->object().GetComponentInParent<Azs>()) {
      flame->isShoot = false;
      if (paused) {
        flame->StopAllRoutines();
        system->Pause();
      } else {
        system->Stop();
      }
      continue;
    }
    // On resuming, a system that does not report itself paused is left alone, so an effect that
    // was not held is not started.
    if (paused)
      system->Pause();
    else if (system->isPaused())
      system->Play();
  }
}

void Fight::PauseAnimators(bool paused) {
  if (!map) return;
  for (engine::Animator* animator : map->object().GetComponentsInChildren<engine::Animator>(true)) {
    const bool onHatch =
        std::ranges::any_of(map->aWeaponTeleportsObj, [&](const engine::Ref<engine::Object>& hatch) {
          return hatch && animator->object().IsDescendantOf(*hatch);
        });
    if (onHatch) continue;
    const Weapon* tower = animator->object().GetComponentInParent<Weapon>();
    // A popup ends itself by its clip, so it runs on over a tower that is building.
    const bool busyTower = tower && !animator->GetComponent<MoneyPlus>() &&
                           tower->buildName != Weapon::WName::Tank &&
                           tower->buildName != Weapon::WName::AZS && (tower->isBuilding || tower->isRemoving);
    // Except for Tank and AZS, a tower being built or removed keeps its animators off even while
    // the fight runs, popups aside.
    const bool run = !paused && !busyTower;
    if (animator->enabled() == run) continue;
    // Resuming goes on from where the clip stood instead of starting it again.
    const bool playOnEnable = animator->playOnEnable;
    animator->playOnEnable = false;
    animator->SetEnabled(run);
    animator->playOnEnable = playOnEnable;
  }
}

// The two branches act only on a change of state, so a repeated call does not pause or resume the
// tweens twice. PauseAnimators runs on each call, which lets a repeated SetPause pick up towers
// that have since begun or ended building.
void Fight::SetPause(bool enabled) {
  if (enabled && !isGlobalPause) {
    if (map && map->SPManger) map->SPManger->object().SetActive(false);
    isGlobalPause = true;
    engine::Tweens::PauseAll();
    PauseParticles(true);
    AFX::PlayMinigunShoot(false);
  } else if (!enabled && isGlobalPause) {
    if (map && map->SPManger) map->SPManger->object().SetActive(true);
    engine::Tweens::PlayAll();
    isGlobalPause = false;
    if (map) map->HideNeighbors(0, 0, false);
    if (map && map->selecter) map->selecter->SetActive(false);
    if (UIM) UIM->OpenPanel("close_all");
    PauseParticles(false);
  }
  PauseAnimators(isGlobalPause);
}

// Flips kTime between 1 and 2 and hands it to the tweens and to the animators now under the map;
// an animator added later gets nothing from this call.
void Fight::SpeedX2() {
  kTime = kTime == 1 ? 2 : 1;
  if (map)
    for (engine::Animator* animator : map->object().GetComponentsInChildren<engine::Animator>(true))
      animator->speed = static_cast<float>(kTime);
  engine::Tweens::SetTimeScale(static_cast<float>(kTime));
}

void Fight::PlayExtendedBoom(glm::vec3 at, bool isFly) {
  const std::vector<engine::TemplateRef>& list = isFly ? ExtendedBoomsFly : ExtendedBooms;
  // Taken by reference, so the ground and air lists each keep their own place. With three
  // templates the booms go 0, 1, 2, 0.
  size_t& index = isFly ? ExtendedBoomsIndexFly : ExtendedBoomsIndex;
  if (list.empty()) return;
  const engine::TemplateRef& boom = list[index % list.size()];
  index = (index + 1) % list.size();
  engine::Object* parent = boomsClass ? &boomsClass->object() : map ? &map->object() : nullptr;
  if (!boom.empty()) engine::Pool::Spawn(boom.path, {at.x, at.y, at.y}, parent);
}

// Puts a new array in place instead of changing the old one, so a walk that holds the old handle
// is undisturbed.
void Fight::AddEnemy(Enemy& enemy) { aEnemy = Arr::Add(aEnemy, EnemyRef(&enemy)); }

void Fight::RemoveEnemy(Enemy& enemy) { aEnemy = Arr::Remove(aEnemy, EnemyRef(&enemy)); }
