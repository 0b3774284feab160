#include "battlefield/fight.h"
#include "core/global_vars.h"
#include "enemies/baza.h"
#include "enemies/enemy.h"
#include "fight_ui/win_window.h"

void Enemy::checkDead() {
  ++WinWindow::StatDeadEnemy;
  if (fight) fight->RemoveEnemy(*this);
  // An aircraft's fall belongs to its flight.
  if (flying && !onRoad) return;
  engine::Tweens::Kill(*this);
  HideDestroeydEnemy();
}

void Enemy::ComeToBase() {
  if (GlobalVars::FightMode != FightMode::Escape) {
    Baza::Hit(static_cast<float>(baseDamage));
  } else if (isFuelBarrel) {
    Baza::Hit(1);
  }
  if (enemyName == EnemyName::abrams) Baza::DestroyCompletly();
  if (fight) fight->SetBaseArmor(false);
  life = 0;
  if (fight) fight->RemoveEnemy(*this);
  HideDestroeydEnemy();
}

void Enemy::HideDestroeydEnemy() {
  engine::Tweens::Kill(*this);
  tween = {};
  if (child) engine::Tweens::Kill(*child);
  object().SetActive(false);
}
