#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/escape_mode.h"
#include "collections/achiv.h"
#include "collections/achiv_gpgs.h"
#include "collections/capsule_in_fight.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "enemies/baza.h"
#include "enemies/doomsday.h"
#include "enemies/enemy.h"
#include "enemies/enemy_gift.h"
#include "enemies/kinds/flying_kinds.h"
#include "enemies/kinds/ground_kinds.h"
#include "fight_ui/win_window.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {

// A vehicle lets its passengers out only with more than this many path nodes ahead.
constexpr size_t kChildrenFromNodes = 3;
constexpr float kFallTime = 2;
constexpr float kFastFallTime = 1;

// What a dying vehicle lets out: `count` units of `kind`, each with `share` of its full life.
struct ChildGroup {
  EnemyName kind;
  int count;
  float share;
};

std::vector<ChildGroup> ChildrenOf(const Enemy& enemy) {
  switch (enemy.enemyName) {
    case EnemyName::school_bus: return {{EnemyName::solder2, 6, 1.0f / 10}};
    case EnemyName::bus: return {{EnemyName::solder2, 3, 1.0f / 10}};
    case EnemyName::gruzovik: return {{EnemyName::atv, 2, 1.0f / 5}};
    case EnemyName::fisher: return {{EnemyName::solder, 1, 1.0f / 5}};
    case EnemyName::hunter: {
      const auto* hunter = dynamic_cast<const Hunter*>(&enemy);
      return {{EnemyName::solder, hunter ? hunter->solderCount : 0, 0.25f}};
    }
    case EnemyName::jeep: return {{EnemyName::solder2, 1, 0.25f}, {EnemyName::solder, 2, 1.0f / 5}};
    case EnemyName::droid:
      if (enemy.droidLevel > 1) return {{EnemyName::droid, 2, 1 / 1.2f}};
      return {};
    default: return {};
  }
}

constexpr int kKillerIndex = 0;

}  // namespace

void Enemy::CountDeathForAchievements() {
  Achiv::CollectByID(kKillerIndex, 1);
  if (tween && tween.timeScale() < 1) AchivGPGS::Count(PlatformEvent::SlowedEnemyKilled);
}

void Enemy::checkDead() {
  ++WinWindow::StatDeadEnemy;
  CountDeathForAchievements();
  if (fight) fight->RemoveEnemy(*this);
  if (auto* ship = dynamic_cast<Doomsday*>(this)) {
    ship->Dead();
    return;
  }
  // An aircraft's fall belongs to its flight.
  if (flying && !onRoad) {
    ShowBars(false);
    return;
  }
  if (engine::Object* aura = rangeGO.TryGet()) aura->SetActive(false);
  // A phoenix's first death is its revival: it keeps its barrel, its star and its flame.
  if (auto* phoenix = dynamic_cast<Phoenix*>(this); phoenix && phoenix->isFirstState) {
    BoomSpawn();
    TechByPart();
    phoenix->FirstDead();
    return;
  }
  // A falling road flyer keeps its star down to the ground; bossStar is whichever star the unit
  // wears, so a dived barracuda loses the one on its visible copy.
  if (isBoss && !flying)
    if (engine::Object* star = bossStar.TryGet()) star->SetActive(false);
  engine::Tweens::Kill(*this);
  ShowBars(false);
  CapsuleInFight::TryDropAt(transform().position());
  if (isGift && map && map->enemyGift) map->enemyGift->InitShow(transform().position());
  // A road flyer carries its barrel down and drops it where it lands.
  if (!flying) DropBarrel();
  // The flame goes back to the pool; left on the hidden wreck it would never be used again.
  if (isFire) CompleteFireScale();
  if (auto* soldier = dynamic_cast<Solder*>(this)) {
    soldier->die();
    AFX::PlayPos(SoundType::SoldierDie, transform().position());
  } else if (!flying) {
    SpawnChildren();
    VariantOfDead();
    if (auto* k700 = dynamic_cast<K700*>(this)) k700->BlockTowersAfterDead();
  } else {
    StartFlyOnRoadFall();
  }
}

void Enemy::SpawnChildren() {
  if (!fight || path.size() <= kChildrenFromNodes) return;
  for (const ChildGroup& group : ChildrenOf(*this))
    fight->MobIntoDieEnemy(*this, currFrame, path, currStartIndex, group.count, group.kind,
                           totalLife * group.share, false);
}

void Enemy::StartFlyOnRoadFall() {
  const MapCell next{mapX + dX, mapY + dY};
  glm::vec3 target = Map::iMapToStage(static_cast<float>(next.x), static_cast<float>(next.y), Map::ST);
  target.z = target.y;
  const bool fast = enemyName == EnemyName::tribola || enemyName == EnemyName::sapsan;
  const float seconds = fast ? kFastFallTime : kFallTime;
  engine::Tweens::Move(transform(), target, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*this)
      .OnComplete([this] { OnCompleteFlyOnRoadFall(); });
  if (engine::SpriteRenderer* copy = shadow.TryGet()) {
    const glm::vec3 local = copy->transform().localPosition();
    engine::Tweens::MoveLocal(copy->transform(), {local.x, 0, local.z}, seconds)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(*this);
  }
  if (FuelBarrel* barrel = isFuelBarrel ? fuelBarrel.TryGet() : nullptr) {
    engine::Transform& carried = barrel->transform();
    const glm::vec3 local = carried.localPosition();
    engine::Tweens::MoveLocal(carried, {local.x, 0, 0}, seconds)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(*this);
  }
  // The light fast flyers tumble as they fall.
  if (fast) DeadRotateByFrame();
}

void Enemy::OnCompleteFlyOnRoadFall() {
  BoomSpawn();
  TechByPart();
  StopAllRoutines();
  HideDestroeydEnemy();
  DropBarrel();
}

void Enemy::DropBarrel() {
  if (!isFuelBarrel) return;
  isFuelBarrel = false;
  if (FuelBarrel* barrel = fuelBarrel.TryGet()) EscapeMode::DropBarrel(*barrel, transform().position());
  fuelBarrel = {};
}

void Enemy::ComeToBase() {
  // A reviving phoenix reaches the base once it is reborn, so the wave waits for it.
  if (auto* phoenix = dynamic_cast<Phoenix*>(this); phoenix && phoenix->isPhonixRecovery) {
    phoenix->isArrivalPending = true;
    return;
  }
  if (GlobalVars::FightMode != FightMode::Escape) {
    Baza::Hit(static_cast<float>(baseDamage));
  } else if (isFuelBarrel) {
    Baza::Hit(1);
    EscapeMode::ReleaseBarrel(*this, false);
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
  tweenFP = {};
  if (child) engine::Tweens::Kill(*child);
  if (engine::SpriteRenderer* copy = shadow.TryGet()) {
    engine::Tweens::Kill(*copy);
    engine::Tweens::Kill(copy->transform().object());
  }
  if (auto* chameleon = dynamic_cast<Chameleon*>(this)) chameleon->StopTween();
  object().SetActive(false);
}

engine::SpriteRenderer* Enemy::Picture() const {
  if (engine::SpriteRenderer* copy = shadow.TryGet()) return copy;
  return sprR;
}
