/*
 * Brings armed ships onto the map, lets them shell the player's bases and plays out their sinking.
 * DoomsdayManager takes the launch points in turn: PrepareShip shows the marker of the next one,
 * StartShip builds the ship there, sets its life and sends it sailing. On arrival the charge bar
 * starts, and from then on bar and ship drive each other: a full bar fires the rocket, and its
 * landing damages the bases and starts the bar again. Dead breaks that loop by ending the tweens
 * that carry it, since every next step hangs on a tween's completion.
 */
#include "enemies/doomsday.h"

#include <algorithm>

#include "battlefield/effects/booms.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/wave_manager.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "enemies/baza.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/scene/registry.h"
#include "platform/scene/templates.h"

ENGINE_REGISTER(DoomsdayTargetCursor);
ENGINE_REGISTER(DoomsdayAttackTimerLine);
ENGINE_REGISTER(Doomsday);
ENGINE_REGISTER(DoomsdayManager);

namespace {

// Both are counted from the launch point on the same side, so a ship sails 20 cells and stops 5
// short of the point.
constexpr int kSailCells = 25;
constexpr int kStopCells = 5;
constexpr int kDefaultDirection = 2;
constexpr int kLifePerWave = 2000;
constexpr int kSurvivalLifePerWave = 1000;
constexpr glm::vec2 kBaseAim{0.65f, 0.55f};
constexpr float kRocketArc = 3;
constexpr float kShakeStep = 0.03f;
constexpr float kShakeTime = 0.1f;
constexpr float kBurnFrom = 0.2f;
constexpr float kBurnTime = 8;
constexpr float kWakeTime = 7;
constexpr glm::vec3 kWakeStart{2, 1, 1};
constexpr glm::vec3 kWakeEnd{60, 30, 1};
// One rocket update in five leaves a puff of smoke.
constexpr int kSmokeDraws = 5;
constexpr float kRocketBoomScale = 4;
constexpr float kHullBoomScale = 3;
constexpr float kBigBoomScale = 5;
// The bursts on a sinking hull fall within these cells along it and this spread around them.
constexpr int kHullCellsBefore = -5, kHullCellsAfter = 4;
constexpr float kHullSpreadX = 0.5f;
constexpr float kHullSpreadDown = -0.2f, kHullSpreadUp = 1;

// A burst of one of `booms`, picked at random, at `at` with the scale `scale` in x and y.
void Burst(const std::vector<engine::TemplateRef>& booms, glm::vec3 at, float scale, engine::Object* parent) {
  // An empty list has no index to draw, so there is simply no burst.
  if (booms.empty()) return;
  const engine::TemplateRef& pick =
      booms[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(booms.size())))];
  if (pick.empty()) return;
  if (engine::Object* burst = engine::Pool::Spawn(pick.path, at, parent))
    burst->transform().SetLocalScale({scale, scale, 1});
}

// Where a ship of the direction sets out from and where it stops, in cells off its launch point.
MapCell SailOffset(int direction, int cells) {
  // For a launch point at (10, 30) and direction 1, the 25 and 5 cells give a start at (10, 5) and
  // a stop at (10, 25). Direction 2 and unknown values come in from lower x.
  switch (direction) {
    case 1: return {0, -cells};
    case 3: return {0, cells};
    case 4: return {cells, 0};
    default: return {-cells, 0};
  }
}

glm::vec3 CellPosition(int x, int y) {
  glm::vec3 p = Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST);
  p.z = 0;
  return p;
}

void SetActive(const engine::Ref<engine::Object>& obj, bool active) {
  if (engine::Object* o = obj.TryGet()) o->SetActive(active);
}

DoomsdayTargetCursor* CursorAt(const Map& map, size_t index) {
  // Markers and launch points are matched by index, so the two lists have to keep the same order.
  // A missing marker gives null, which the callers take as nothing to show.
  if (index >= map.aDoomsdayPointsObj.size()) return nullptr;
  engine::Object* marker = map.aDoomsdayPointsObj[index].TryGet();
  return marker ? marker->GetComponent<DoomsdayTargetCursor>() : nullptr;
}

}  // namespace

// ---- Launch-point marker ----

void DoomsdayTargetCursor::SetDirection(int direction) {
  // Has to be known before ShowLook runs, which lays out the dots by it.
  _direction = direction;
  if (engine::Object* mirrored = obj.TryGet(); mirrored && (direction == 2 || direction == 4))
    mirrored->transform().SetLocalScale({-1, 1, 1});
}

void DoomsdayTargetCursor::ShowPre() {
  SetActive(hourglass, true);
  ShowLook(0);
  // Outside a fight the marker is a still picture, without pulsing or flowing dots.
  if (!GlobalVars::isFight) return;
  if (engine::SpriteRenderer* target = targetPoint.TryGet()) target->transform().SetLocalScale({1, 1, 1});
  if (engine::Object* glass = hourglass.TryGet())
    engine::Tweens::Scale(glass->transform(), {1.05f, 1.05f, 1}, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*this);
}

void DoomsdayTargetCursor::ShowMain() {
  SetActive(hourglass, false);
  // Ends the hourglass pulse of ShowPre. It must come before the pulse below, which has the same
  // tween target and would be ended with it.
  engine::Tweens::Kill(*this);
  ShowLook(1);
  if (!GlobalVars::isFight) return;
  if (engine::SpriteRenderer* target = targetPoint.TryGet())
    engine::Tweens::Scale(target->transform(), {0.7f, 0.7f, 1}, 0.3f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*this);
  // The ended pulse may have left the hourglass at any scale between 1 and 1.05.
  if (engine::Object* glass = hourglass.TryGet()) glass->transform().SetLocalScale({1, 1, 1});
}

// Look 0 is the announced ship and look 1 the ship under way; the number picks both the target's
// and the dots' sprite.
void DoomsdayTargetCursor::ShowLook(size_t look) {
  if (engine::SpriteRenderer* target = targetPoint.TryGet(); target && look < targetSprites.size())
    target->sprite = targetSprites[look];
  const float s = _direction <= 2 ? 1.0f : -1.0f;
  if (_direction > 2) _startPoint = {-10, -5, -5};
  for (size_t i = 0; i < points.size(); ++i) {
    engine::SpriteRenderer* dot = points[i].TryGet();
    if (!dot) continue;
    if (look < pointSprites.size()) dot->sprite = pointSprites[look];
    // The dots stand in a row that rises by half its length. For direction 3 the second dot gets k
    // = -2 and stands at (-2, -1), with z -1 in look 0 and 0 in look 1.
    const float k = s * static_cast<float>(i + 1);
    dot->transform().SetLocalPosition({k, k / 2, look == 0 ? k / 2 : 0});
    if (GlobalVars::isFight) Flow(*dot);
  }
}

void DoomsdayTargetCursor::Flow(engine::SpriteRenderer& point) {
  // The dot itself is the tween target, so a new look replaces the dot's running flow instead of
  // adding a second one, and the marker's pulse is left alone.
  engine::Tweens::Kill(point);
  const glm::vec3 end = targetPoint ? targetPoint->transform().localPosition() : glm::vec3(0.0f);
  // Being speed based, the 1 is units per second and not a duration, so dots that start farther
  // out arrive later and the row keeps its spacing.
  engine::Tweens::MoveLocal(point.transform(), end, 1)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .SetTarget(point)
      .OnComplete([this, &point] { OnCompletePoint(point); });
}

void DoomsdayTargetCursor::OnCompletePoint(engine::SpriteRenderer& point) {
  // After its first run each dot starts from the common start point, not from its place in the
  // row, which turns the row into an endless stream.
  point.transform().SetLocalPosition(_startPoint);
  Flow(point);
}

void DoomsdayTargetCursor::Destroyed() {
  // The dots' tweens have their own targets and their callbacks hold this marker, so they must be
  // ended along with its own.
  for (const auto& dot : points)
    if (engine::SpriteRenderer* d = dot.TryGet()) engine::Tweens::Kill(*d);
  engine::Tweens::Kill(*this);
}

// ---- Charge bar ----

void DoomsdayAttackTimerLine::StartCharge() {
  object().SetActive(true);
  _d = 1;
  if (engine::Object* bar = line.TryGet()) {
    engine::Transform& t = bar->transform();
    const glm::vec3 scale = t.localScale();
    // Only x grows, from 0 to MAX_SCALE at an even pace, so the bar's width shows the share of the
    // charge time that has passed.
    t.SetLocalScale({0, scale.y, scale.z});
    engine::Tweens::Scale(t, {MAX_SCALE, scale.y, scale.z}, kChargeTime)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*this)
        .OnComplete([this] { CompleteLine(); });
  } else {
    // Without a bar picture the ship still fires at the same pace. The target is the same too, so
    // ClearTweens stops either kind of charge.
    engine::Tweens::DelayedCall(kChargeTime, [this] { CompleteLine(); }).SetTarget(*this);
  }
  BlinkOnce();
}

void DoomsdayAttackTimerLine::BlinkOnce() {
  engine::Object* sign = rocketInd.TryGet();
  if (!sign) return;
  const glm::vec3 scale = sign->transform().localScale();
  // Once the sign's x scale is 1 this tween moves nothing and only times the next toggle. The time
  // starts at 1 second and shrinks by kBlinkStep with each blink, so the sign flickers faster
  // towards the shot; it is held at 0 from below.
  engine::Tweens::Scale(sign->transform(), {1, scale.y, scale.z}, std::max(_d, 0.0f))
      .SetTarget(*this)
      .OnComplete([this] { OnCompleteRocketInd(); });
}

void DoomsdayAttackTimerLine::OnCompleteRocketInd() {
  if (engine::Object* sign = rocketInd.TryGet()) sign->SetActive(!sign->activeSelf());
  _d -= kBlinkStep;
  BlinkOnce();
}

void DoomsdayAttackTimerLine::ClearTweens() { engine::Tweens::Kill(*this); }

void DoomsdayAttackTimerLine::CompleteLine() {
  // The blinking restarts itself without end and would otherwise go on after the charge is
  // complete.
  ClearTweens();
  if (ship) ship->StartRocket();
}

// ---- The ship ----

bool Doomsday::IsMirrored() const { return child && child->transform().localScale().x < 0; }

void Doomsday::SetDirection(int direction) {
  if (DoomsdayAttackTimerLine* bar = attackTimerLine.TryGet()) {
    // CompleteLine fires through this link, so without it a full bar would do nothing.
    bar->ship = this;
    bar->object().SetActive(false);
  }
  // Burning and mirroring are undone first, so a ship that has sunk before starts with a clean
  // hull and an unmirrored picture.
  destroyTween.Kill();
  if (sprR) sprR->SetBurn(0);
  if (child) child->transform().SetLocalScale({1, 1, 1});
  // Two hull pictures serve four directions: 1 is the first as drawn, 2 the first mirrored, 3 the
  // second as drawn and 4 the second mirrored. The life line, charge bar and rocket mount move
  // with the picture.
  const bool up = direction == 3 || direction == 4;
  const size_t hull = up ? 1 : 0;
  if (sprR && hull < shipSprites.size()) sprR->sprite = shipSprites[hull];
  if (engine::Object* l = lineLife.TryGet())
    l->transform().SetLocalPosition(up ? glm::vec3(5.13f, 2.63f, -0.002f) : glm::vec3(0, 0.268f, -0.002f));
  if (DoomsdayAttackTimerLine* bar = attackTimerLine.TryGet())
    bar->transform().SetLocalPosition(up ? glm::vec3(0, 0.127f, -0.04f) : glm::vec3(0, 0.21f, -0.04f));
  if (engine::Object* p = pointForRocket.TryGet())
    p->transform().SetLocalPosition(up ? glm::vec3(1.36f, 1.68f, 0) : glm::vec3(-1.39f, 0.31f, 0));
  if (child && (direction == 2 || direction == 4)) child->transform().SetLocalScale({-1, 1, 1});
  SetActive(waterAnimatorUp, up);
  SetActive(waterAnimatorDown, !up);
}

void Doomsday::StartWave() {
  if (PseudoFight::isPseudoFightEnebled) return;
  engine::Object* w = wave.TryGet();
  if (!w) return;
  // A wake still running is ended and put back to its first size and full opacity, as the new
  // tweens start from the values they find.
  engine::Tweens::Kill(*w);
  waveSequence.Kill();
  w->transform().SetLocalPosition({0, 0, 0});
  w->transform().SetLocalScale(kWakeStart);
  auto* picture = w->GetComponent<engine::SpriteRenderer>();
  if (picture) picture->color = engine::Color(1, 1, 1, 1);
  waveSequence = engine::Tweens::NewSequence();
  waveSequence.Append(
      engine::Tweens::Scale(w->transform(), kWakeEnd, kWakeTime).SetEase(engine::Ease::Linear));
  if (picture)
    waveSequence.Join(engine::Tweens::To([picture] { return picture->alpha(); },
                                         [picture](float a) { picture->SetAlpha(a); }, 0, kWakeTime)
                          .SetEase(engine::Ease::Linear));
  // Growth and fading are joined in one sequence and last equally long, so each loop ends
  // invisible and the jump back to the small wake isn't seen.
  waveSequence.SetLoops(-1).SetTarget(*w);
}

void Doomsday::StopWaterAnim() {
  SetActive(waterAnimatorUp, false);
  SetActive(waterAnimatorDown, false);
}

glm::vec3 Doomsday::GetBazaRandomPosition() const {
  // With no base to aim at, the rocket is sent to the ship's own position.
  if (!map || map->aBazaObj.empty()) return transform().position();
  const int pick = engine::Random::Range(0, static_cast<int>(map->aBazaObj.size()));
  const glm::vec3 base = map->aBazaObj[static_cast<size_t>(pick)]->transform().position();
  // The spread is 1 each way around the aim point: a base at (10, 4) is hit between 9.65 and 11.65
  // in x and between 3.55 and 5.55 in y.
  return {base.x + kBaseAim.x + engine::Random::Range(-1.0f, 1.0f),
          base.y + kBaseAim.y + engine::Random::Range(-1.0f, 1.0f), 0};
}

void Doomsday::StartRocket() {
  if (DoomsdayAttackTimerLine* bar = attackTimerLine.TryGet()) bar->object().SetActive(false);
  engine::Object* rocket = currRocket.TryGet();
  if (!rocket) {
    // A ship without a rocket object still does its damage and starts the next charge, just
    // without a flight.
    OnCompleteRocket();
    return;
  }
  rocket->SetActive(true);
  const glm::vec3 r = pointForRocket ? pointForRocket->transform().position() : transform().position();
  rocket->transform().SetPosition(r);
  const glm::vec3 t = GetBazaRandomPosition();
  // The curve passes a point one tenth of the way along, lifted by the arc. From (0, 0) to (20,
  // -10) that is (2, -1 + 3) = (2, 2), so the rocket climbs before it comes down.
  const glm::vec3 m{r.x + (t.x - r.x) / 10, r.y + (t.y - r.y) / 10 + kRocketArc, 0};
  engine::PathOptions curve{engine::PathType::CatmullRom, 10, 0.01f};
  engine::Transform& flying = rocket->transform();
  engine::Tweens::Path(flying, {m, t}, kRocketSpeed, curve)
      .SetSpeedBased()
      .SetEase(engine::Ease::InQuad)
      .SetTarget(*rocket)
      .OnUpdate([this, &flying] { OnUpdateRocketMove(flying); })
      .OnComplete([this] { OnCompleteRocket(); });
  AFX::PlayPos(SoundType::doomsdayShoot, transform().position());
}

void Doomsday::OnUpdateRocketMove(engine::Transform& rocket) {
  if (cloudOr.empty() || engine::Random::Range(0, kSmokeDraws) != 1) return;
  engine::Pool::Spawn(cloudOr.path, rocket.position(), object().parent());
}

void Doomsday::OnCompleteRocket() {
  if (engine::Object* rocket = currRocket.TryGet()) {
    const glm::vec3 at = rocket->transform().position();
    Burst(rocketBooms, at, kRocketBoomScale, object().parent());
    rocket->SetActive(false);
    AFX::PlayPos(SoundType::Explosion, at);
  }
  // Only a living ship loads again, which keeps the firing loop from outlasting it.
  if (life > 0)
    if (DoomsdayAttackTimerLine* bar = attackTimerLine.TryGet()) bar->StartCharge();
  ++rocketsLanded;
  // The armour is shared, so it doesn't matter which base the rocket was aimed at.
  Baza::Hit(static_cast<float>(baseDamage));
  if (fight) fight->SetBaseArmor(false);
}

void Doomsday::Dead() {
  StopWaterAnim();
  SetActive(lineLife, false);
  // Stops the sailing, so the arrival callback can't start a charge on a dead ship. It must come
  // before the shake and burn tweens below, which have the same target.
  engine::Tweens::Kill(*this);
  tween = {};
  waveSequence.Kill();
  if (engine::Object* w = wave.TryGet()) engine::Tweens::Kill(*w);
  if (DoomsdayAttackTimerLine* bar = attackTimerLine.TryGet()) {
    // The bar's tweens have the bar as target and survive the call above; left running, they would
    // still fire a rocket.
    bar->ClearTweens();
    bar->object().SetActive(false);
  }
  // A rocket in flight never lands.
  // It bursts where it flies; a rocket at rest is already hidden.
  if (engine::Object* rocket = currRocket.TryGet()) {
    if (rocket->activeSelf())
      Burst(rocketBooms, rocket->transform().position(), kRocketBoomScale, object().parent());
    // Hiding alone would let the flight complete and damage the bases.
    engine::Tweens::Kill(*rocket);
    rocket->SetActive(false);
  }
  const float x = transform().position().x;
  // Each swing takes 0.1 seconds and sets off one burst through OnStepDeadShake; after kShakeSteps
  // swings OnDeadComplete ends the show.
  engine::Tweens::MoveX(transform(), x + kShakeStep, kShakeTime)
      .SetLoops(kShakeSteps, engine::LoopType::Yoyo)
      .SetTarget(*this)
      .OnStepComplete([this] { OnStepDeadShake(); })
      .OnComplete([this] { OnDeadComplete(); });
  if (engine::SpriteRenderer* hull = sprR) {
    hull->SetBurn(kBurnFrom);
    destroyTween = engine::Tweens::To([hull] { return hull->burn(); }, [hull](float b) { hull->SetBurn(b); },
                                      1, kBurnTime)
                       .SetTarget(*this);
  }
  // The ship may die before it reaches its stop, where the marker would have been hidden.
  if (currDoomsdayTargetCursor) currDoomsdayTargetCursor->object().SetActive(false);
}

void Doomsday::OnStepDeadShake() {
  const glm::vec3 here = transform().position();
  MapCell cell = Map::stageToIMap(here.x, here.y, Map::ST);
  // The upper bound is exclusive, hence the + 1: k runs from -5 to 4.
  const int k = engine::Random::Range(kHullCellsBefore, kHullCellsAfter + 1);
  // The hull lies along x when its picture is mirrored, along y otherwise.
  if (IsMirrored()) {
    cell.x += k;
  } else {
    cell.y += k;
  }
  glm::vec3 at = Map::iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), Map::ST);
  at.x += engine::Random::Range(-kHullSpreadX, kHullSpreadX);
  at.y += engine::Random::Range(kHullSpreadDown, kHullSpreadUp);
  Burst(selfDeadBooms, at, kHullBoomScale, object().parent());
  TechByPartDoomsday(at);
  AFX::PlayPos(SoundType::Explosion, here);
}

void Doomsday::TechByPartDoomsday(glm::vec3 pos) {
  if (!fight || fight->TechPartOr.empty() || ordinaryParts.empty()) return;
  const int own = static_cast<int>(charachterParts.size());
  // The ship's own parts count towards the maximum. With 3 own parts and partMaxNum 6 the draw is
  // 3 to 6, less 3, so 0 to 3 pieces; with partMaxNum at or below 3 there are none.
  const int pieces = engine::Random::Range(own, std::max(own, partMaxNum) + 1) - own;
  // The limit is asked before each piece, so a burst can stop halfway.
  for (int i = 0; i < pieces && TechPart::CanSpawn(); ++i) {
    const engine::SpriteRef& picture =
        ordinaryParts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ordinaryParts.size())))];
    engine::Object* piece = engine::Pool::Spawn(fight->TechPartOr.path, pos, object().parent());
    if (auto* part = piece ? piece->GetComponent<TechPart>() : nullptr)
      part->SetStartParams(picture, startPartScale, false);
  }
}

void Doomsday::OnDeadComplete() {
  // The burn may take longer than the shaking, and it would go on changing a hull that is hidden
  // below.
  destroyTween.Kill();
  const glm::vec3 here = transform().position();
  if (!bigDeadBoom.empty())
    if (engine::Object* burst = engine::Pool::Spawn(bigDeadBoom.path, here, object().parent()))
      burst->transform().SetLocalScale({kBigBoomScale, kBigBoomScale, 1});
  AFX::PlayPos(SoundType::topolExplosion, here);
  object().SetActive(false);
}

// ---- Manager ----

void DoomsdayManager::Init() {
  instance = this;
  currPointIndex = 0;
}

void DoomsdayManager::Destroyed() {
  // A newer manager may already have taken the place, and it must not be cleared by the older
  // one's end.
  if (instance == this) instance = nullptr;
}

void DoomsdayManager::PrepareNewShip() {
  if (instance) instance->PrepareShip();
}

void DoomsdayManager::StartNewShip() {
  if (instance) instance->StartShip();
}

void DoomsdayManager::PrepareShip() {
  if (!map || map->aDoomsdayPoints.empty()) return;
  // The index outlives single calls, so it is checked against the current number of points. It
  // isn't advanced here, so StartShip uses the point announced now.
  if (currPointIndex >= static_cast<int>(map->aDoomsdayPoints.size())) currPointIndex = 0;
  if (DoomsdayTargetCursor* cursor = CursorAt(*map, static_cast<size_t>(currPointIndex))) {
    cursor->object().SetActive(true);
    cursor->ShowPre();
  }
}

Doomsday* DoomsdayManager::StartShip() {
  if (!map || map->aDoomsdayPoints.empty()) return nullptr;
  if (currPointIndex >= static_cast<int>(map->aDoomsdayPoints.size())) currPointIndex = 0;
  MarkerPoint& point = map->aDoomsdayPoints[static_cast<size_t>(currPointIndex)];
  // `point` is a reference, so the default direction is written back into the map and stays for
  // later ships.
  if (point.dir == 0) point.dir = kDefaultDirection;
  const MapCell from = SailOffset(point.dir, kSailCells);
  const MapCell to = SailOffset(point.dir, kStopCells);
  const glm::vec3 start = CellPosition(point.x + from.x, point.y + from.y);
  const glm::vec3 end = CellPosition(point.x + to.x, point.y + to.y);
  engine::Object* made = engine::Templates::Instantiate("enemies/doomsday", start, &map->object());
  auto* ship = made ? made->GetComponent<Doomsday>() : nullptr;
  if (!ship) return nullptr;
  ship->transform().SetPosition(start);
  ship->enemyName = EnemyName::doomsday;
  ship->map = map;
  ship->fight = fight;
  ship->SetStartParams();
  ship->SetDirection(point.dir);
  ship->currDoomsdayTargetCursor = CursorAt(*map, static_cast<size_t>(currPointIndex));
  if (DoomsdayTargetCursor* cursor = ship->currDoomsdayTargetCursor) {
    glm::vec3 p = cursor->transform().position();
    cursor->transform().SetPosition({p.x, p.y, 0});
    // In the demonstration the marker isn't switched on here, though ShowMain still sets its look.
    if (!PseudoFight::isPseudoFightEnebled) cursor->object().SetActive(true);
    cursor->ShowMain();
  }
  // Later ships are tougher: survival wave 4 gives 4 * 1000 = 4000, while a waveCount of 4 in the
  // other modes gives 5 * 2000 = 10000.
  const int waves = GlobalVars::FightMode == FightMode::Survival
                        ? WaveManager::surviveWaveNum * kSurvivalLifePerWave
                        : (WaveManager::waveCount + 1) * kLifePerWave;
  ship->life = ship->totalLife = static_cast<float>(waves);
  ship->SetStartArmorAndDome();
  ship->tween = engine::Tweens::Move(ship->transform(), end, Doomsday::kSailSpeed)
                    .SetSpeedBased()
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(*ship)
                    .OnComplete([this, ship] { OnCompleteEndPoint(*ship); });
  ship->StartWave();
  // The demonstration's units carry no bars.
  if (PseudoFight::isPseudoFightEnebled) PseudoFight::RemoveLifeLine(*ship);
  if (fight) fight->AddEnemy(*ship);
  // Reached only once a ship exists, so after a failed build the same point is tried again. Three
  // points are used in the order 0, 1, 2, 0.
  currPointIndex = (currPointIndex + 1) % static_cast<int>(map->aDoomsdayPoints.size());
  AFX::PlayPos(SoundType::doomsdayStart, ship->transform().position());
  return ship;
}

void DoomsdayManager::OnCompleteEndPoint(Doomsday& ship) {
  if (ship.currDoomsdayTargetCursor) ship.currDoomsdayTargetCursor->object().SetActive(false);
  ship.StopWaterAnim();
  // The first charge begins only here, so a ship doesn't fire while it sails.
  if (DoomsdayAttackTimerLine* bar = ship.attackTimerLine.TryGet()) bar->StartCharge();
}
