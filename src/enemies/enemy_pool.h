#pragma once

#include <string_view>
#include <vector>

#include "battlefield/wave_piece.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class Enemy;

// Builds every enemy of the level's waves before the first wave, in spawn order and inactive, with
// its reward, armour, dome, boss dress, scaled life and gift; the waves then take them out one by
// one. It owns the life scaling: the level's map factor and the growth from wave to wave.
class EnemyPool : public engine::Component {
  ENGINE_COMPONENT(EnemyPool)

 public:
  static inline EnemyPool* Instance = nullptr;
  static inline int AllEnemyNum = 0;
  static inline int currIndex = 0;  // the next enemy to hand out

  std::vector<engine::Ref<Enemy>> list;
  float kMapArmor = 1;
  float tileDamageKoef = 1;

  void SetStartParams();
  void SetEnemyPool();
  void SetMapArmorKoef();
  // A new inactive enemy of a wave-text kind name under the pool, or null for an unknown name.
  Enemy* InstantiateEnemy(std::string_view enemyName);
  void EnemyInit(Enemy& enemy, const WavePiece& piece);
  void SetEnemyLife(Enemy& enemy, const WaveList& aWaves, int waveCount);
  // Activates and hands out the next enemy; null when all are out.
  Enemy* GetNextEnemy();
  // A new random enemy for the demonstration, set up as for its eighth wave, never a boss, without
  // life bar, active and listed; the units that have left the field are cleared out first.
  Enemy* GetRandomEnemy();
  // Drops every listed unit whose object is inactive (dead or arrived) and destroys it a little
  // later, when nothing of it moves any more.
  void ClearInvisible();
  void Clear();
  // The kind's numbers: life, reward, base damage, speed, category and movement class.
  static void SetEnemyParams(Enemy& enemy);

 protected:
  void Destroyed() override;
};
