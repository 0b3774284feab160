/*
 * Turns the wave lists of WaveManager into ready enemy objects and hands them out by a running
 * index. SetEnemyPool fixes the level's life factors, then runs each piece through
 * InstantiateEnemy, which names the unit, and EnemyInit, which dresses it and scales its life;
 * GetNextEnemy later switches the units on in list order. The demonstration bypasses the index:
 * GetRandomEnemy builds one unit at a time by the same two steps and prunes the list through
 * ClearInvisible. Instance, AllEnemyNum and currIndex are static, so they outlast a single pool
 * object.
 */
#include "enemies/enemy_pool.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "battlefield/calc_balance.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/wave_generator.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "enemies/enemies_type_panel.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kinds.h"
#include "enemies/kinds/flying_kinds.h"
#include "enemies/kinds/ground_kinds.h"
#include "fight_ui/care_manager.h"
#include "global_map/attack_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(EnemyPool);

namespace {

constexpr float kClearModeMapArmor = 0.55f;
constexpr float kAttackedLevelFactor = 1.3f;
constexpr float kLevelSquareDivisor = 16666;
constexpr float kBossScale = 1.2f;
constexpr float kDroidScale = 1.1f;
constexpr int kDroidStartLevel = 3;
constexpr float kSurvivalGrowth = 1.15f;
constexpr int kBossTripleBelowLevel = 10;
constexpr int kDifficultyFromLevel = 6;
constexpr int kGiftFromLevel = 4;
constexpr int kGiftDraws = 10000;
constexpr int kGiftChance = 60;
constexpr int kGiftChanceOnReplay = 16;
constexpr float kAtvOffset = 0.05f;
constexpr float kSoldierOffset = 0.1f;
constexpr const char* kBossTint = "FF7A7A";
constexpr float kShadowAlpha = 0.3f;
constexpr float kCopyDepth = -1;
constexpr float kStarPixels = 120;
// The demonstration's enemies are set up as for this wave of its level.
constexpr int kDemoWave = 8;
// A cleared unit of the demonstration is destroyed this long after it left the field.
constexpr float kClearedUnitSeconds = 5;

// A flyer is drawn twice: its own renderer becomes a faint black ground shadow, and a copy of it
// FLY_OFFSET higher is the visible craft.
void MakeVisibleCopy(Enemy& enemy) {
  engine::SpriteRenderer* ground = enemy.sprR;
  // A shadow that is already set means the split was done before, so a second call changes
  // nothing.
  if (!ground || enemy.shadow) return;
  engine::Object& holder = ground->transform().object();
  engine::Object* copyObject = engine::Object::Create("Visible", &holder);
  copyObject->transform().SetLocalPosition({0, Enemy::FLY_OFFSET, kCopyDepth});
  auto* copy = copyObject->AddComponent<engine::SpriteRenderer>();
  copy->sprite = ground->sprite;
  // The colour has to be read before the ground renderer is blackened below; a boss tint set
  // earlier reaches the visible craft this way.
  copy->color = ground->color;
  copy->sortingLayer = ground->sortingLayer;
  copy->sortingOrder = ground->sortingOrder + 1;
  // Despite its name, enemy.shadow holds the visible craft, while sprR goes on pointing at the
  // renderer that now draws the dark ground picture.
  enemy.shadow = engine::Ref<engine::SpriteRenderer>(copy);
  ground->color = engine::Color(0, 0, 0, kShadowAlpha);
  if (auto* barracuda = dynamic_cast<Barracuda*>(&enemy)) {
    if (engine::Object* head = barracuda->head.TryGet()) head->SetActive(false);
    if (engine::Object* jet = barracuda->fireJet.TryGet()) jet->SetActive(false);
  }
  if (auto* rotorcraft = dynamic_cast<Rotorcraft*>(&enemy)) {
    for (auto* rotor : {&rotorcraft->vint1, &rotorcraft->vint2}) {
      engine::Object* shade = rotor->TryGet();
      if (!shade) continue;
      if (auto* r = shade->GetComponent<engine::SpriteRenderer>()) r->color = engine::Color(0, 0, 0, 0.2f);
      // The clone is taken from the rotor just darkened, so its colour must be set back to full
      // white afterwards.
      engine::Object* lit = engine::Object::Clone(*shade, copyObject);
      if (!lit) continue;
      if (auto* r = lit->GetComponent<engine::SpriteRenderer>()) r->color = engine::Color(1, 1, 1, 1);
      (rotor == &rotorcraft->vint1 ? rotorcraft->sVint1 : rotorcraft->sVint2) =
          engine::Ref<engine::Object>(lit);
    }
  }
}

// The star goes on the picture that shows the unit: a flyer's visible copy, else its sprite child.
void PutOnBossStar(Enemy& enemy) {
  engine::SpriteRenderer* picture = enemy.Picture();
  if (!picture) return;
  engine::Object* star = engine::Templates::Instantiate("enemies/boss_star", &picture->transform().object());
  if (!star) return;
  // The star follows the picture's width: a sprite 180 wide gives a scale of 180 / 120 = 1.5, and
  // a missing sprite gives 1.
  const float width = picture->sprite ? static_cast<float>(picture->sprite->rect.z) : kStarPixels;
  star->transform().SetLocalScale({width / kStarPixels, width / kStarPixels, 1});
  enemy.bossStar = engine::Ref<engine::Object>(star);
}

// Levels whose map factor the formula gives too hard or too soft.
float LevelCorrection(int level) {
  switch (level) {
    case 2:
    case 61: return 0.8f;
    case 90: return 0.9f;
    case 106: return 1.1f;
    case 156: return 0.7f;
    case 159: return 0.85f;
    case 161: return 0.65f;
    default: return 1;
  }
}

float ModeLifeFactor() {
  switch (GlobalVars::FightMode) {
    case FightMode::Survival: return 2;
    case FightMode::Night: return 1.12f;
    case FightMode::Escape: return 1.07f;
    default: return 1;
  }
}

}  // namespace

void EnemyPool::Destroyed() {
  // A newer pool may have taken over Instance by now; only the pool it still points to may reset
  // it.
  if (Instance == this) Instance = nullptr;
}

void EnemyPool::SetStartParams() {
  Instance = this;
  currIndex = 0;
}

void EnemyPool::SetEnemyParams(Enemy& enemy) {
  // The lookup goes by enemyName, so InstantiateEnemy must have set it before this runs.
  const EnemyKind& kind = KindOf(enemy.enemyName);
  enemy.totalLife = static_cast<float>(kind.life);
  enemy.cost = kind.cost;
  enemy.baseDamage = kind.damage;
  enemy.category = kind.category;
  enemy.acc = kind.speed;
  // The two flags overlap: a RoadFlyer is both on the road and flying, a Ground unit only on the
  // road, and other movement classes only fly.
  enemy.onRoad = kind.movement == Movement::Ground || kind.movement == Movement::RoadFlyer;
  enemy.flying = kind.movement != Movement::Ground;
  if (auto* hunter = dynamic_cast<Hunter*>(&enemy)) hunter->SetSolderOnBoard();
  if (auto* phoenix = dynamic_cast<Phoenix*>(&enemy)) phoenix->SetPhenix();
}

void EnemyPool::SetEnemyPool() {
  EnemiesTypePanel::GenTypes();
  currIndex = 0;
  // Has to come before the loop, because EnemyInit multiplies kMapArmor and tileDamageKoef into
  // each unit's life.
  SetMapArmorKoef();
  for (const auto& wave : WaveManager::aWaves)
    for (const WavePiece& piece : wave)
      for (int i = 0; i < piece.numInPiece; ++i) {
        Enemy* enemy = InstantiateEnemy(piece.naim);
        if (!enemy) {
          engine::log::Warning("null {}", piece.naim);
          continue;
        }
        EnemyInit(*enemy, piece);
        list.emplace_back(enemy);
      }
  // Counts the units really built; pieces whose name gave no enemy are left out.
  AllEnemyNum = static_cast<int>(list.size());
}

void EnemyPool::SetMapArmorKoef() {
  // The cast keeps the fraction: a TileDamageKoef of 30 gives 1.5, and 0 leaves life unchanged.
  tileDamageKoef = static_cast<float>(CalcBalance::TileDamageKoef) / 60 + 1;
  // A level under attack is a won level fought again at the strength of the furthest one won.
  const bool attacked = AttackManager::ThisFightIsAttackLevel();
  const int level = attacked ? GlobalVars::MaxLastLevel : GlobalVars::CurrLevel;
  const auto l = static_cast<float>(level);
  // Grows with the square of the level: level 100 gives 10000 / 16666 + 0.55, about 1.15, and
  // level 61 gives about 0.77, which its correction of 0.8 lowers to 0.62.
  kMapArmor = (l * l / kLevelSquareDivisor + 0.55f) * LevelCorrection(level);
  // Replaces the formula and its level correction, yet stays ahead of the remaining factors, which
  // therefore still apply in clear mode.
  if (GlobalVars::FightMode == FightMode::Clear) kMapArmor = kClearModeMapArmor;
  if (attacked) kMapArmor *= kAttackedLevelFactor;
  constexpr int kHarderFrom = 188;
  constexpr int kHarderTo = 210;
  if (GlobalVars::CurrLevel >= kHarderFrom && GlobalVars::CurrLevel <= kHarderTo) kMapArmor *= 1.1f;
  // The difficulty assist takes its percent off the enemies' life.
  kMapArmor *= static_cast<float>(100 - CareManager::CarePercent) / 100;
  kMapArmor *= CalcBalance::KMapKoefCorrection;
  engine::log::Debug("kmap {}", kMapArmor);
}

Enemy* EnemyPool::InstantiateEnemy(std::string_view enemyName) {
  const auto kind = EnemyNameFromString(enemyName);
  // doomsday is a known name, but this pool refuses to build it just like an unknown one.
  if (!kind || *kind == EnemyName::doomsday) return nullptr;
  engine::Object* copy = engine::Templates::Instantiate("enemies/" + std::string(enemyName), &object());
  Enemy* enemy = copy ? copy->GetComponent<Enemy>() : nullptr;
  if (!enemy) return nullptr;
  enemy->enemyName = *kind;
  // The random offset must be drawn before EnemyInit, whose SetStartParams places the picture and
  // the bars by it.
  if (*kind == EnemyName::atv) enemy->SetOffset(kAtvOffset);
  if (*kind == EnemyName::solder || *kind == EnemyName::solder2) enemy->SetOffset(kSoldierOffset);
  enemy->isVDV = *kind == EnemyName::solder2;
  return enemy;
}

void EnemyPool::EnemyInit(Enemy& enemy, const WavePiece& piece) {
  // Goes first: it loads the kind's numbers, including a cost that the piece's own cost then
  // replaces, and finds sprR for the tint and the visible copy.
  enemy.SetStartParams();
  enemy.object().SetActive(false);
  enemy.cost = piece.cost;
  if (GlobalVars::FightMode != FightMode::Clear) {
    enemy.isArmor = piece.isArmor == 1;
    enemy.isShieldDome = piece.isShiled == 1;
  }
  enemy.isBoss = piece.isBoss == 1;
  if (enemy.isBoss) {
    enemy.cost *= 2;
    if (enemy.child) enemy.child->transform().SetLocalScale({kBossScale, kBossScale, 1});
    if (enemy.sprR) enemy.sprR->color = Map::hexToColor(kBossTint);
  }
  if (enemy.flying) MakeVisibleCopy(enemy);
  // Comes after MakeVisibleCopy, so that a flying boss already has the copy that should carry the
  // star.
  if (enemy.isBoss) PutOnBossStar(enemy);
  if (enemy.enemyName == EnemyName::droid) {
    enemy.transform().SetLocalScale({kDroidScale, kDroidScale, 1});
    enemy.droidLevel = kDroidStartLevel;
  }
  const int waveIndex = piece.waveNum - 1;
  // The armour and dome flags must be final here, since the scaled life is divided among them at
  // the end of this call.
  SetEnemyLife(enemy, WaveManager::aWaves, waveIndex);
  if (GlobalVars::CurrLevel < kGiftFromLevel) return;
  const int draw = engine::Random::Range(0, kGiftDraws);
  // Out of 10000 draws, 60 win, a chance of 0.6 percent; on a replayed level 16 do, or 0.16
  // percent.
  const int threshold = Fight::IsReplayLevel ? kGiftChanceOnReplay : kGiftChance;
  // With ten waves, waveNum 10 gives index 9 and no gifts; survival ignores this limit.
  const bool lastWave = waveIndex >= static_cast<int>(WaveManager::aWaves.size()) - 1;
  enemy.isGift = draw < threshold && (GlobalVars::FightMode == FightMode::Survival || !lastWave);
}

void EnemyPool::SetEnemyLife(Enemy& enemy, const WaveList& aWaves, int waveCount) {
  // Reads life as SetStartParams left it, the kind's plain number. A second call without that
  // reset would scale an already scaled life.
  const float base = enemy.life;
  const int waves = std::max(static_cast<int>(aWaves.size()), 1);
  // Past the last wave the growth would run to infinity: the last wave's is the most.
  const auto w = static_cast<float>(std::clamp(waveCount, 0, waves - 1));
  constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
  float growth = 0;
  if (GlobalVars::FightMode == FightMode::Survival) {
    // Survival ignores waveCount and compounds by its own counter: surviveWaveNum 10 gives 1.15 to
    // the tenth, about 4.05.
    growth = std::pow(kSurvivalGrowth, static_cast<float>(WaveManager::surviveWaveNum));
  } else {
    // The sine falls from 1 towards 0 over the waves, so its inverse climbs steeply at the end.
    // With ten waves, w = 0 gives 1, w = 5 gives 1.41 + 5 = 6.41, and w = 9 gives 6.39 + 9 =
    // 15.39.
    const float a = std::sin(kQuarterTurn - kQuarterTurn / static_cast<float>(waves) * w);
    growth = 1 / a + w;
  }
  float life = base * ModeLifeFactor() * growth * kMapArmor * tileDamageKoef;
  // A boss has three times the life up to level 9 and five times from level 10 on.
  if (enemy.isBoss) life *= GlobalVars::CurrLevel < kBossTripleBelowLevel ? 3.0f : 5.0f;
  if (GlobalVars::CurrLevel >= kDifficultyFromLevel) life *= Fight::DifficultyPercentage;
  enemy.totalLife = life;
  enemy.SetStartArmorAndDome();
}

Enemy* EnemyPool::GetNextEnemy() {
  if (currIndex < 0 || currIndex >= static_cast<int>(list.size())) return nullptr;
  // The index moves on even if the unit has been destroyed meanwhile, so null can also mean one
  // lost entry rather than the end of the list.
  Enemy* enemy = list[static_cast<size_t>(currIndex++)].TryGet();
  if (enemy) enemy->object().SetActive(true);
  return enemy;
}

Enemy* EnemyPool::GetRandomEnemy() {
  WavePiece piece = WaveGenerator::GetRandomPiece();
  // Only the name is swapped; the cost, armour and dome of the drawn piece stay.
  if (piece.naim == "barracuda") piece.naim = "atv";
  piece.waveNum = kDemoWave;
  piece.isBoss = 0;
  Enemy* enemy = InstantiateEnemy(piece.naim);
  if (!enemy) return nullptr;
  EnemyInit(*enemy, piece);
  // Must be active before ClearInvisible runs, or the new unit would be dropped with the departed
  // ones.
  enemy->object().SetActive(true);
  PseudoFight::RemoveLifeLine(*enemy);
  list.emplace_back(enemy);
  ClearInvisible();
  return enemy;
}

void EnemyPool::ClearInvisible() {
  std::vector<engine::Ref<Enemy>> kept;
  kept.reserve(list.size());
  for (const auto& handle : list) {
    Enemy* enemy = handle.TryGet();
    if (!enemy) continue;
    // Being inactive is the whole test, so units from SetEnemyPool that still wait for their turn
    // would be dropped as well, and currIndex is not adjusted to the shorter list.
    if (enemy->object().activeSelf()) {
      kept.push_back(handle);
      continue;
    }
    engine::Tweens::Kill(enemy->object());
    if (enemy->child) engine::Tweens::Kill(*enemy->child);
    if (enemy->shadow) engine::Tweens::Kill(enemy->shadow->object());
    // The handle, not a raw pointer, is captured: if the object goes within the five seconds, the
    // callback does nothing.
    engine::Tweens::DelayedCall(kClearedUnitSeconds, [unit = engine::Ref<engine::Object>(&enemy->object())] {
      if (unit) engine::Object::Destroy(unit.get());
    });
  }
  list = std::move(kept);
}

void EnemyPool::Clear() {
  // Units are switched off and unlisted here, not destroyed, and AllEnemyNum keeps its value.
  for (const auto& handle : list)
    if (Enemy* enemy = handle.TryGet()) enemy->object().SetActive(false);
  currIndex = 0;
  list.clear();
}
