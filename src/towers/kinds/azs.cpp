/*
 * Drives a tower that sets ground enemies on fire, earns periodic income and may carry a sniper
 * hero. LockedOnTarget turns the turret and lights the target, while Iteration runs the income
 * timer and the hero, who keeps a separate target, range and shot counter. CheckAzsAround and
 * CheckNeighbors work on the whole weapon list: the first sets the bonuses and link pictures of
 * adjacent flame towers, the second the damage bonus they lend to other towers. FireDamage and
 * StartMoneyPlus then read the pair bonuses, so these passes must run again whenever the layout
 * changes.
 */
#include "towers/kinds/azs.h"

#include <cmath>
#include <cstdlib>

#include "battlefield/effects/booms.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/road_piece.h"
#include "collections/achiv.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/afx.h"
#include "core/glu.h"
#include "core/logic.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "towers/building_manager.h"
#include "towers/enemy_picture.h"
#include "towers/kinds/hologram.h"
#include "towers/popups.h"
#include "towers/turret.h"

ENGINE_REGISTER(Azs);

namespace {

constexpr int kHero = 5;  // the flame tower's hero
constexpr int kFrames = 24;
constexpr float kFlameOutDelay = 1.0f;
constexpr float kArmorAndShield = 0.3f;
constexpr float kFlameTilt = -90.0f;
// The hero's sniper: its line, shot pauses, slowing and strength.
constexpr glm::vec3 kSniperLineFrom{-0.34f, 0.2f, 0};
constexpr glm::vec3 kSniperLineTo{0, 0.1f, 0};
constexpr float kSniperShotPause = 0.6f;
constexpr int kSlowChance = 1;  // r of [0, 100) at or below this: 2 in 100
constexpr float kSniperSlowScale = 0.2f;
constexpr float kSniperSlowTime = 0.1f;
constexpr float kSniperEarn = 0.5f;

// Flame placement per turret frame: local x, local y and tilt in degrees.
constexpr std::array<std::array<float, 3>, kFrames> kFlameTable{{
    {0.034f, 0.359f, 0},   {0.07f, 0.36f, 6},     {0.048f, 0.332f, 15},  {0.063f, 0.316f, 31},
    {0.083f, 0.29f, 37},   {0.112f, 0.245f, 69},  {0.128f, 0.273f, 90},  {0.184f, 0.248f, 114},
    {0.243f, 0.284f, 139}, {0.184f, 0.309f, 155}, {0.243f, 0.324f, 167}, {0.221f, 0.339f, 172},
    {0.228f, 0.359f, 180}, {0.23f, 0.36f, 192},   {0.206f, 0.373f, 198}, {0.191f, 0.373f, 205},
    {0.221f, 0.428f, 215}, {0.162f, 0.367f, 238}, {0.151f, 0.382f, 270}, {0.103f, 0.43f, 292},
    {0.054f, 0.422f, 323}, {0.103f, 0.374f, 336}, {0.101f, 0.365f, 342}, {0.086f, 0.355f, 353},
}};

bool FlamePerk(int perk) { return Heroes::heroes[kHero].perks[static_cast<size_t>(perk)].isBuy; }

bool IsFlameTower(const Weapon* weapon) { return weapon && weapon->buildName == Weapon::WName::AZS; }

bool FlameTowerAt(int x, int y) {
  return Map::aWeaponPlace.Contains(x, y) && IsFlameTower(Map::aWeaponPlace(x, y));
}

// Cells must share a side: (3, 4) and (3, 5) are neighbours, (3, 4) and (4, 5) are not, as their
// distances sum to 2.
bool Neighbours(const Weapon& a, const Weapon& b) {
  return std::abs(a.mapX - b.mapX) + std::abs(a.mapY - b.mapY) == 1;
}

}  // namespace

// Pair bonuses start neutral and their links hidden; CheckAzsAround raises them later.
// CheckAzsAround also relies on the hidden links, because it never touches those of a tower on the
// grid's edge.
void Azs::SetStartParams() {
  buildName = WName::AZS;
  damage = GLU::azs_Damage * GLUCards::azs_damage;
  range = GLU::azs_Radius * GLUCards::azs_radius;
  fireRate = GLU::azs_Firerate * GLUCards::azs_firerate;
  earnKoef = GLU::azs_Earn_plus;
  buildTotalTime = GLU::azs_Build_time;
  armorDamageKoef = shieldDamageKoef = kArmorAndShield;
  timeCounter = 0;
  level = 1;
  moneyTimerTotal = GLU::azs_moneyTimerTotal;
  rageTotalTime = GLU::azs_RAGE_timer;
  toRageTotalTimer = GLU::azs_RAGE_to_timer;
  stopShoot();
  if (engine::Object* turret = tower.TryGet()) sprRTower = turret->GetComponent<engine::SpriteRenderer>();
  AZS2FireDamageKoef = 1;
  AZS2MoneyPlus = 0;
  for (const auto* link : {&rightMoneyLink, &leftMoneyLink, &rightDamageLink, &leftDamageLink})
    ShowObject(*link, false);
  HideSniperLine();
  HidePopup(moneyPlus);
  OnStarting();
}

// Frames count from 1, so frame 7 reads row 6: x 0.128, y 0.273, tilt 90. A frame outside 1 to 24
// gives zeros.
std::array<float, 3> Azs::frameToBulletXY(int frame) {
  if (frame < 1 || frame > kFrames) return {0, 0, 0};
  return kFlameTable[static_cast<size_t>(frame - 1)];
}

void Azs::rotateTower() {
  if (!TurretStep(_currFrame, _needFrame, Fight::kTime)) return;
  const auto index = static_cast<size_t>(_currFrame - 1);
  // A frame of 0 would turn into a huge index here, which the size check rejects.
  if (auto* renderer = sprRTower.TryGet(); renderer && index < towerSprites.size())
    renderer->sprite = towerSprites[index];
  bCoords = frameToBulletXY(_currFrame);
  if (auto* jet = azsFire.TryGet()) {
    engine::Transform& place = jet->object().transform();
    place.SetLocalPosition({bCoords[0], bCoords[1], place.localPosition().z});
    place.SetLocalEulerAngles({bCoords[2], kFlameTilt, 0});
  }
}

void Azs::setTowerFrame(int num) {
  _needFrame = num;
  rotateTower();
}

// The bonuses multiply: damage 10 with a pair bonus of 1.5 and a radar bonus of 1.2 gives 18 when
// the hologram's is 1. fromAZSDamageKoef plays no part, as CheckNeighbors skips flame towers.
float Azs::FireDamage() const {
  return damage * AZS2FireDamageKoef * fromRadarDamageKoef * fromHoloDamageKoef;
}

void Azs::SetOnFire(Enemy& enemy) {
  // The scene's effects holder names the flame; a fight without one uses the usual flame.
  const Booms* booms = fight ? fight->boomsClass.TryGet() : nullptr;
  const std::string flame = booms && !booms->fireFromAZS.empty() ? booms->fireFromAZS.path : kFireTemplate;
  enemy.fireEnemy(flame, FireDamage(), earnKoef * fromHoloEarnKoef, GLU::azs_Burn_time);
}

void Azs::LockedOnTarget() {
  Enemy* target = currTarget.TryGet();
  if (!target) return;
  // The flame doesn't take flyers, so the target is released for another to be chosen.
  if (target->flying) {
    currTarget.Reset();
    return;
  }
  _needFrame = Logic::gradToFrame(*this, *target);
  rotateTower();
  // The turret has already been turned above, so it keeps tracking while the shot waits. A
  // fireRate of 30 holds fire at a counter of 29 and allows it at 30. The counter is reset only by
  // a shot, so time spent turning is not lost.
  if (fireRate > static_cast<float>(timeCounter) || _needFrame != _currFrame ||
      target->enemyName == EnemyName::viper)
    return;
  // Counts shots fired outside rage, not ticks.
  if (GLU::azs_RAGE && !isRage) ++toRageTimer;
  SetOnFire(*target);
  startShoot();
  // The limit includes the main target: at 3, up to two more ground enemies in range are lit,
  // taken in list order and not by distance.
  if (GLU::azs_Many_enemies > 1 && fight) {
    int extra = 0;
    const auto enemies = fight->aEnemy;
    for (const auto& handle : *enemies) {
      Enemy* enemy = handle.TryGet();
      if (!enemy) continue;
      if (enemy != target && !enemy->flying && Logic::entryRange(*this, *enemy, range)) {
        SetOnFire(*enemy);
        ++extra;
      }
      if (extra >= GLU::azs_Many_enemies - 1) break;
    }
  }
  timeCounter = 0;
}

// Stopping the routines cancels a pending shootOff, which would otherwise put the flame out in the
// middle of new fire. The jet and its sound start only if the jet is not already playing, so
// steady fire doesn't restart them.
void Azs::startShoot() {
  StopAllRoutines();
  if (auto* jet = azsFire.TryGet(); jet && !jet->isPlaying()) {
    jet->Play();
    AFX::PlayPos(SoundType::AzsShoot, position());
  }
  isShoot = true;
}

void Azs::softStopShoot() {
  if (!isShoot) return;
  // Cleared before the routine starts, because stopShoot refuses to act while isShoot is set. The
  // flame then burns on for one second.
  isShoot = false;
  StartRoutine(shootOff());
}

engine::Routine Azs::shootOff() {
  co_await engine::WaitSeconds{kFlameOutDelay};
  stopShoot();
}

void Azs::stopShoot() {
  if (isShoot) return;
  if (auto* jet = azsFire.TryGet()) jet->Stop();
}

// Income runs with or without a hero. The hero's part either looks for a target or uses the one
// held, so a newly found target is first shot at on a later call.
void Azs::Iteration() {
  if (GLU::azs_Plus_money > 0) {
    moneyTimer += Fight::kTime;
    if (moneyTimer >= moneyTimerTotal) {
      moneyTimer = 0;
      StartMoneyPlus();
    }
  }
  if (!isHero) {
    heroTarget.Reset();
    return;
  }
  const auto inHeroReach = [this](const Enemy& enemy) {
    const glm::vec3 at = enemy.object().transform().position();
    const glm::vec3 self = position();
    return Logic::entryRangeXY({self.x, self.y}, heroRange, {at.x, at.y});
  };
  if (!heroTarget) {
    HideSniperLine();
    if (!fight) return;
    const auto enemies = fight->aEnemy;
    // The first enemy in the list within reach is taken, not the nearest; the doomsday enemy is
    // never chosen.
    for (const auto& handle : *enemies) {
      Enemy* enemy = handle.TryGet();
      if (enemy && enemy->enemyName != EnemyName::doomsday && inHeroReach(*enemy)) {
        heroTarget = enemy;
        break;
      }
    }
    return;
  }
  ShowSniperLine();
  CheckForSniperShoot();
  Enemy* held = heroTarget.TryGet();
  // Checked after the shot, so a target that was killed or has walked out of reach is released in
  // the same call.
  if (!held || held->life <= 0 || !inHeroReach(*held)) heroTarget.Reset();
}

// The sum is rounded once and that amount is used throughout, so the popup, the purse and the
// statistics agree: 10 plus a pair bonus of 2.4 gives 12.
void Azs::StartMoneyPlus() {
  const int amount = engine::Round(AZS2MoneyPlus + static_cast<float>(GLU::azs_Plus_money));
  ShowIncome(moneyPlus, amount);
  Fight::money += amount;
  WinWindow::StatEarn += amount;
  UIManager::SetMoney(0);
}

// The line ends at the enemy's picture, so for a flyer it points at the visible copy and not at
// the ground shadow.
void Azs::ShowSniperLine() {
  engine::LineRenderer* line = sniperLine.TryGet();
  Enemy* target = heroTarget.TryGet();
  if (!line || !target) return;
  line->object().SetActive(true);
  line->SetPositions({position() + kSniperLineFrom, PicturePosition(*target) + kSniperLineTo});
}

void Azs::HideSniperLine() {
  if (engine::LineRenderer* line = sniperLine.TryGet()) line->object().SetActive(false);
}

void Azs::CheckForSniperShoot() {
  const int r = engine::Random::Range(0, 100);
  heroTimeCounter += static_cast<float>(Fight::kTime);
  // The counter grows by the fight's time step: with heroRate 60 and a step of 2, a shot comes
  // every 30 calls.
  if (heroTimeCounter < heroRate) return;
  heroTimeCounter = 0;
  StartRoutine(NextSniperShoot());
  Enemy* target = heroTarget.TryGet();
  // Only a walking enemy with a running movement tween can be slowed, as the slowing works by
  // easing that tween's time scale down to 0.2.
  if (r <= kSlowChance && FlamePerk(4) && isHero && target && !target->isPanic && !target->flying &&
      target->tween.IsActive()) {
    // The callbacks keep their own tween handle, so they needn't reach through the enemy on each
    // update.
    engine::Tween moving = target->tween;
    engine::Tweens::To([moving] { return moving.timeScale(); },
                       [moving](float scale) mutable { moving.SetTimeScale(scale); }, kSniperSlowScale,
                       kSniperSlowTime)
        .SetTarget(*target);
  }
}

engine::Routine Azs::NextSniperShoot() {
  const int shots = FlamePerk(8) && isHero ? 2 : 1;
  for (int shot = 0; shot < shots; ++shot) {
    SniperShoot();
    // Dividing by the time step keeps the pause in pace with the fight: at a step of 2 it lasts
    // 0.3 seconds.
    co_await engine::WaitSeconds{kSniperShotPause / static_cast<float>(Fight::kTime)};
  }
}

void Azs::SniperShoot() {
  AFX::PlayPos(SoundType::azsSniperShoot, position());
  Enemy* target = heroTarget.TryGet();
  // Looked up anew for each shot, because the target may be gone by the second one.
  if (!target) return;
  float m = 6, a = 1, s = 1;
  if (FlamePerk(2) && isHero) {
    m = 7;
    a = 1.2f;
  }
  // Tested after perk 2, so its values win when both are owned.
  if (FlamePerk(9) && isHero) {
    m = 7;
    a = 1.2f;
    s = 1.3f;
  }
  // Uses the tower's plain damage, without the bonuses in FireDamage: damage 10, heroDamageKoef 1
  // and perk 9 give 70. Experience is added after the hit, so the life test tells whether the
  // enemy is dead.
  target->shootInEnemy(heroDamageKoef * m * damage, a, s, 0, kSniperEarn, true);
  AddHeroExp(target->life <= 0);
}

// Pairs are found in the given list, but the links are drawn from Map::aWeaponPlace, so both must
// already show the same layout when this is called.
void Azs::CheckAzsAround(std::span<const WeaponRef> aWeap) {
  for (const auto& handle : aWeap) {
    auto* t = dynamic_cast<Azs*>(handle.TryGet());
    if (!t) continue;
    bool paired = false;
    for (const auto& other : aWeap)
      if (const Weapon* near = other.TryGet(); near != t && IsFlameTower(near) && Neighbours(*near, *t))
        paired = true;
    // A tower left alone loses its bonuses even while it is being built or removed; one that has a
    // partner keeps its present values during that time.
    if (!paired) {
      t->AZS2FireDamageKoef = 1;
      t->AZS2MoneyPlus = 0;
      for (const auto* link :
           {&t->rightMoneyLink, &t->leftMoneyLink, &t->rightDamageLink, &t->leftDamageLink})
        t->ShowObject(*link, false);
      continue;
    }
    if (t->isRemoving || t->isBuilding) continue;
    // Each tower looks only towards lower coordinates, so a pair shows its link once. With towers
    // at (3, 4) and (4, 4), the second shows the left link and the first shows none, though both
    // get the bonus.
    const bool left = t->mapX > 0 && FlameTowerAt(t->mapX - 1, t->mapY);
    const bool right = t->mapY > 0 && FlameTowerAt(t->mapX, t->mapY - 1);
    if (GLU::azs_Unity_2_plus_damage > 1) {
      t->AZS2FireDamageKoef = GLU::azs_Unity_2_plus_damage;
      if (t->mapX > 0) t->ShowObject(t->leftDamageLink, left);
      if (t->mapY > 0) t->ShowObject(t->rightDamageLink, right);
    }
    if (GLU::azs_Unity_2_plus_money > 0) {
      t->AZS2MoneyPlus = GLU::azs_Unity_2_plus_money;
      if (t->mapX > 0) t->ShowObject(t->leftMoneyLink, left);
      if (t->mapY > 0) t->ShowObject(t->rightMoneyLink, right);
    }
    const auto shown = [](const engine::Ref<engine::Object>& link) { return link && link->activeSelf(); };
    // Both links show only when the damage and the money bonus are both in force on that side.
    if (shown(t->leftDamageLink) && shown(t->leftMoneyLink)) Achiv::Collect(AA::CombineAZS, 1);
    if (shown(t->rightDamageLink) && shown(t->rightMoneyLink)) Achiv::Collect(AA::CombineAZS, 1);
  }
}

// The bonus is assigned, not multiplied, so two flame towers beside one gun give no more than one
// does. A flame tower still being built or removed lends nothing.
void Azs::CheckNeighbors(std::span<const WeaponRef> aWeap) {
  if (!(GLU::azs_To_neghbors_damage > 1)) return;
  for (const auto& handle : aWeap) {
    Weapon* w = handle.TryGet();
    if (!w || IsFlameTower(w)) continue;
    bool supported = false;
    for (const auto& other : aWeap)
      if (const Weapon* f = other.TryGet();
          IsFlameTower(f) && !f->isBuilding && !f->isRemoving && Neighbours(*f, *w))
        supported = true;
    const auto* hologram = dynamic_cast<const Hologram*>(w);
    // Base towers get no support, and a hologram gets it only in Tesla mode; the cast is null for
    // other towers, which pass this test.
    supported = supported && !w->isBase && (!hologram || hologram->currMode == Hologram::HoloMode::Tesla);
    if (!supported)
      w->fromAZSDamageKoef = 1;
    else if (!w->isRemoving && !w->isBuilding)
      w->fromAZSDamageKoef = GLU::azs_To_neghbors_damage;
    w->SetDamageIco();
  }
}

// Tries a one-mine stack on each of the four cells sharing a side with the tower. StandMines
// refuses a cell that already holds a stack, so repeated calls don't pile mines up.
void Azs::CheckRoadForMines() {
  const MapCell around[] = {{mapX + 1, mapY}, {mapX - 1, mapY}, {mapX, mapY + 1}, {mapX, mapY - 1}};
  for (const MapCell cell : around) {
    // A tower at the grid's edge has neighbours outside it, so the bounds are tested before the
    // cell is read.
    if (!Map::aRoad.Contains(cell.x, cell.y)) continue;
    const RoadPiece* tile = Map::aRoad(cell.x, cell.y);
    if (tile && tile->version != TileCode::kPlate)
      BuildingManager::StandMines(cell.x, cell.y, 1, GLU::azs_mines_damage, false);
  }
}
