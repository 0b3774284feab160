/*
 * Fits a stack of road mines to its cell, then arms it and blows it up under ground enemies, one
 * pass at a time. SetLevel sets the count and moves, tilts or re-layers the stack for its road
 * piece. CheckHitTarget counts time up to totalTime while the marking blinks, then looks for
 * targets; a blast spends one mine and sets time back to 0. ShowMines has to follow each change of
 * numOfMines to keep the picture true.
 */
#include "towers/strikes/mines.h"

#include <algorithm>
#include <array>

#include "battlefield/fight.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/road_piece.h"
#include "collections/achiv.h"
#include "core/glu.h"
#include "core/logic.h"
#include "enemies/enemy.h"
#include "platform/base/random.h"
#include "platform/scene/layers.h"
#include "platform/scene/pool.h"
#include "store/subscribes.h"
#include "towers/popups.h"

ENGINE_REGISTER(Mines);

namespace {

constexpr int kDraws = 1000;
constexpr float kEarn = 0.5f;
// The blast's factor on light and middle vehicles and on soldiers.
constexpr float kMiddleFactor = 2, kLightFactor = 3, kSolderFactor = 4;
constexpr float kCritPopupScale = 0.6f;
constexpr float kBoomDepthStep = 0.01f;
constexpr float kCellStep = 0.56f, kHalfCellStep = 0.28f;
constexpr const char* kBridgeLayer = "buildingLayer";

// How a stack moves on a road piece whose edge codes are these.
struct EdgeShift {
  std::array<int, 4> tiles;
  glm::vec3 move;
};
constexpr EdgeShift kEdgeShifts[] = {
    {{0, 1, 1, 0}, {kCellStep, 0, 0}},
    {{10, 0, 0, 10}, {-kCellStep, 0, 0}},
    {{1, 0, 10, 0}, {0, kHalfCellStep, 0}},
    {{0, 10, 0, 1}, {0, -kHalfCellStep, 0}},
};

// How a stack sits on the ramps of a bridge.
struct RampFit {
  int version;
  glm::vec3 move;
  float scaleY;
  float rotation;
};
constexpr float kRampOffset = 0.14f, kBridgeOffset = 0.28f;
constexpr RampFit kRampFits[] = {
    {1080, {0, 0.154f, -0.01f}, 0.69f, 13.14f},
    {1081, {-0.01f, 0.137f, -0.01f}, 1.34f, -23.26f},
    {1082, {0, 0.154f, -0.01f}, 0.69f, -13.14f},
    {1083, {-0.019f, 0.136f, -0.01f}, 1.34f, 23.26f},
};
constexpr glm::vec3 kBridgeMove{0, 0.28f, -0.01f};

// The category is tested before the name, so a soldier in the Light category would get 3, not 4.
// An enemy that matches nothing takes the plain damage.
float BlastFactor(const Enemy& enemy) {
  using C = Enemy::CategoryList;
  if (enemy.category == C::Middle) return kMiddleFactor;
  if (enemy.category == C::Light) return kLightFactor;
  if (enemy.enemyName == EnemyName::solder || enemy.enemyName == EnemyName::solder2) return kSolderFactor;
  return 1;
}

}  // namespace

void Mines::Created() {
  damage = GLU::other_Mines_damage;
  HidePopup(moneyPlus);
}

void Mines::SetStartParams() {
  globalTotalTimer = GLU::other_Mines_time_to_ready * Subscribes::GetBoostChargeKoef();
}

void Mines::ShowBg(bool show) {
  if (auto* picture = bg.TryGet()) picture->SetEnabled(show && !PseudoFight::isPseudoFightEnebled);
}

void Mines::ShowMines(int num) {
  for (size_t i = 0; i < mines.size(); ++i)
    if (auto* mine = mines[i].TryGet()) mine->object().SetActive(static_cast<int>(i) < num);
}

// The moves add to the current position, so a second call with the same piece would shift the
// stack again. A null piece leaves the placement alone.
void Mines::SetLevel(int num, const RoadPiece* piece) {
  if (PseudoFight::isPseudoFightEnebled) ShowBg(false);
  ShowMines(num);
  numOfMines = num;
  if (!piece) return;
  engine::Transform& place = object().transform();
  for (const EdgeShift& shift : kEdgeShifts)
    if (piece->tiles.size() >= 4 && std::equal(shift.tiles.begin(), shift.tiles.end(), piece->tiles.begin()))
      place.SetPosition(place.position() + shift.move);
  for (const RampFit& ramp : kRampFits) {
    if (piece->version != ramp.version) continue;
    place.SetPosition(place.position() + ramp.move);
    place.SetLocalScale({1, ramp.scaleY, 1});
    place.SetLocalEulerAngles({0, 0, ramp.rotation});
    standOffset = kRampOffset;
    SetBuildingLayer();
    // A ramp ends here, so it cannot also get the plain bridge's move and offset.
    return;
  }
  if (piece->version >= TileCode::kFirstBridge && piece->version <= TileCode::kLastBridge) {
    place.SetPosition(place.position() + kBridgeMove);
    standOffset = kBridgeOffset;
    SetBuildingLayer();
  }
}

void Mines::SetBuildingLayer() {
  const engine::SortingLayer layer{engine::Layers::SortingIndexOf(kBridgeLayer)};
  if (auto* picture = bg.TryGet()) {
    picture->sprite = buildingLayerBGSprite;
    picture->sortingLayer = layer;
  }
  for (const auto& handle : mines)
    if (auto* mine = handle.TryGet()) {
      mine->sprite = buildingLayerMineSprite;
      mine->sortingLayer = layer;
    }
}

void Mines::Boom() {
  // Index of the last mine still shown: 3 mines give 2. CheckHitTarget calls this before lowering
  // the count, so the burst stands over the mine being used up.
  const int top = std::min(numOfMines, static_cast<int>(mines.size())) - 1;
  if (top < 0 || boom.empty()) return;
  if (const auto* mine = mines[static_cast<size_t>(top)].TryGet()) {
    const glm::vec3 where = mine->transform().position();
    engine::Pool::Spawn(boom.path, {where.x, where.y, where.y - kBoomDepthStep});
  }
}

void Mines::RemoveMe() {
  numOfMines = 0;
  ShowMines(0);
  time = 0;
}

void Mines::CheckHitTarget() {
  ++time;
  if (time < totalTime) {
    ShowBg(time % 2 == 1);
    return;
  }
  ShowBg(true);
  if (!fight) return;
  const int r = engine::Random::Range(0, kDraws);
  // One draw serves the whole pass, so all enemies in a blast share the critical. With a koef of
  // 50, the draws 0 to 49 are critical.
  const bool critical = GLU::other_Mines_KRIT_koef > static_cast<float>(r);
  const glm::vec3 at = object().transform().position();
  // Takes the bridge lift back out: a stack raised by 0.28 has standOffset 0.28, so the range is
  // measured from its height before the move.
  const glm::vec2 centre{at.x, at.y - standOffset};
  bool hit = false;
  const auto enemies = fight->aEnemy;
  for (const auto& handle : *enemies) {
    Enemy* enemy = handle.TryGet();
    // The doomsday ship is hurt by its own gun alone.
    if (!enemy || enemy->flying || enemy->enemyName == EnemyName::barracuda ||
        enemy->enemyName == EnemyName::doomsday)
      continue;
    const glm::vec3 place = enemy->object().transform().position();
    if (!Logic::entryRangeXY(centre, GLU::other_Mines_damage_radius, {place.x, place.y})) continue;
    // A belaz clears the whole stack and takes no damage from it. Enemies later in the list are
    // spared; earlier ones have already been hit.
    if (enemy->enemyName == EnemyName::belaz) {
      RemoveMe();
      break;
    }
    if (critical) ShowCritical(moneyPlus, std::nullopt, kCritPopupScale);
    float factor = BlastFactor(*enemy);
    if (critical) factor *= GLU::other_Mines_KRIT_multiple;
    enemy->HitFrom(Enemy::KillerKind::blast, object().transform().position());
    enemy->shootInEnemy(factor * damage, 1, 1, 0, kEarn, true);
    hit = true;
    if (enemy->life <= 0) Achiv::Collect(AA::MinesKiller, 1);
    // Survivors get a burst each, and so does a solder, dead or alive. Other kills, solder2
    // included, get none here.
    if (enemy->life > 0 || enemy->enemyName == EnemyName::solder) Boom();
  }
  // However many were hit, one mine is spent. After a belaz the count is already 0, hence the
  // floor. Without a hit, time stays past totalTime and the next pass looks again.
  if (hit) {
    numOfMines = std::max(numOfMines - 1, 0);
    ShowMines(numOfMines);
    time = 0;
  }
}
