#pragma once

#include <string>
#include <vector>

#include "battlefield/fight_fixture.h"
#include "enemies/kinds/flying_kinds.h"
#include "enemies/kinds/ground_kinds.h"

// A long straight road east to a base, for fights in which one kind's rule is watched.
inline const std::vector<std::string> kLongRoad = {"....................B"};
constexpr MapCell kLongEntry{0, 0};
constexpr MapCell kLongBase{20, 0};

class KindsFixture : public FightFixture {
 protected:
  static constexpr int kFramesPerSecond = 60;

  // Starts the fight and calls the first wave at once; returns the first enemy once it is out.
  Enemy* StartWith(const std::string& waves, const std::vector<std::string>& rows = kLongRoad,
                   MapCell entry = kLongEntry, MapCell base = kLongBase) {
    StartFight(rows, entry, base, waves);
    RunUntil([&] { return countdown->isActive; }, kFramesPerSecond);
    countdown->OnClick();
    RunUntil([&] { return !fight->aEnemy->empty(); }, kFramesPerSecond);
    return fight->aEnemy->empty() ? nullptr : (*fight->aEnemy)[0].TryGet();
  }

  std::vector<Enemy*> LivingOfKind(EnemyName kind) const {
    std::vector<Enemy*> found;
    for (Enemy* enemy : Living())
      if (enemy->enemyName == kind) found.push_back(enemy);
    return found;
  }

  // Runs until the unit has this many path nodes left.
  void RunUntilNodesLeft(const Enemy& enemy, size_t nodes) {
    RunUntil([&] { return enemy.path.size() <= nodes; }, 60 * kFramesPerSecond);
  }
};
