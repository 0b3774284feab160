/*
 * Copies the template named after a kind, then sets the details that depend on the kind before
 * handing the enemy over.
 */
#include "enemies/inst_enemy.h"

#include <string>

#include "enemies/enemy.h"
#include "enemies/kinds/ground_kinds.h"
#include "platform/base/log.h"
#include "platform/scene/templates.h"

namespace {
constexpr float kAtvOffset = 0.05f;
constexpr float kSoldierOffset = 0.1f;

bool HasTemplate(EnemyName kind) {
  // A kind not named here counts as having a template, so a new kind without one must be added to
  // the false cases.
  switch (kind) {
    case EnemyName::bus:
    case EnemyName::phoenix:
    case EnemyName::triada:
    case EnemyName::trucker:
    case EnemyName::viper:
    case EnemyName::doomsday: return false;
    default: return true;
  }
}
}  // namespace

Enemy* InstEnemy::GetEnemy(EnemyName enemyName, engine::Object& map) {
  const std::string name = EnemyNameToString(enemyName);
  if (!HasTemplate(enemyName)) {
    engine::log::Debug("{} error", name);
    return nullptr;
  }
  engine::Object* copy = engine::Templates::Instantiate("enemies/" + name, &map);
  Enemy* enemy = copy ? copy->GetComponent<Enemy>() : nullptr;
  if (!enemy) return nullptr;
  enemy->enemyName = enemyName;
  if (enemyName == EnemyName::atv) enemy->SetOffset(kAtvOffset);
  if (auto* soldier = dynamic_cast<Solder*>(enemy)) {
    // The paratrooper soldier is a soldier with the airborne look.
    soldier->isVDV = enemyName == EnemyName::solder2;
    // Both soldier kinds end up under one name, so from here on only isVDV tells them apart, as
    // Hunter::TryPickUp does.
    soldier->enemyName = EnemyName::solder;
    // Must follow the isVDV assignment, because the flag picks the animation: frame 1 plays
    // Solder2Run000 for a paratrooper and Solder1Run000 otherwise.
    soldier->setFrameAnim(1);
    soldier->SetOffset(kSoldierOffset);
  }
  return enemy;
}
