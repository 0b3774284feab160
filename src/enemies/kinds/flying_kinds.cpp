/*
 * Holds the special rules of the flying kinds: a revival, a fading disguise, timed paratrooper
 * drops and rotor placement. The phoenix runs as a chain of tweens from FirstDead through
 * CompleteStop to Rebirth, with isPhonixRecovery set until the chain ends. The chameleon and
 * galaxy checks add Fight::kTime on each call, so their waits depend on how often they are called
 * and shrink as kTime grows.
 */
#include "enemies/kinds/flying_kinds.h"

#include <array>

#include "battlefield/arr.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "towers/kinds/ghouse.h"
#include "towers/weapon.h"

ENGINE_REGISTER(Phoenix);
ENGINE_REGISTER(Chameleon);
ENGINE_REGISTER(Galaxy);
ENGINE_REGISTER(Rotorcraft);
ENGINE_REGISTER(Tribola);
ENGINE_REGISTER(Skydiver);

namespace {

// Tweens the time scale of the unit's path tween to `scale` over `seconds`.
void ScaleTimeOf(Enemy& enemy, float scale, float seconds, std::function<void()> done) {
  // The handle is copied, so the change keeps acting on the path tween that was current at the
  // call, even if enemy.tween is replaced later.
  engine::Tween path = enemy.tween;
  engine::Tween change = engine::Tweens::To([path] { return path.timeScale(); },
                                            [path](float s) mutable { path.SetTimeScale(s); }, scale, seconds)
                             .SetEase(engine::Ease::Linear)
                             .SetTarget(enemy);
  // An empty callback is allowed: Rebirth passes nullptr because nothing has to follow the
  // speeding up.
  if (done) change.OnComplete(std::move(done));
}

constexpr std::array<glm::vec2, 8> kVint1 = {{{-0.456f, 0.178f},
                                              {-0.125f, 0.058f},
                                              {0.253f, 0.071f},
                                              {0.497f, 0.228f},
                                              {0.454f, 0.428f},
                                              {0.13f, 0.552f},
                                              {-0.26f, 0.537f},
                                              {-0.504f, 0.39f}}};
constexpr std::array<glm::vec2, 8> kVint2 = {{{0.262f, 0.543f},
                                              {-0.125f, 0.555f},
                                              {-0.464f, 0.434f},
                                              {-0.506f, 0.228f},
                                              {-0.267f, 0.073f},
                                              {0.13f, 0.04f},
                                              {0.443f, 0.171f},
                                              {0.504f, 0.39f}}};
constexpr float kRotorDepth = -0.001f;

}  // namespace

void Phoenix::SetPhenix() {
  isFirstState = true;
  isPhonixRecovery = false;
  isArrivalPending = false;
  if (engine::Object* flames = recoveryAnimation.TryGet()) flames->SetActive(false);
}

// Starts the revival. Towers must let go of the phoenix first, and a GHouse can hold it in three
// extra slots besides currTarget.
void Phoenix::FirstDead() {
  if (fight) {
    const Fight::EnemyRef self(this);
    const auto towers = fight->aWeap;
    for (const auto& handle : *towers) {
      Weapon* tower = handle.TryGet();
      if (!tower) continue;
      if (tower->currTarget == self) tower->currTarget.Reset();
      if (auto* house = dynamic_cast<GHouse*>(tower))
        for (auto* extra : {&house->dopTarget1, &house->dopTarget2, &house->dopTarget3})
          if (*extra == self) extra->Reset();
    }
  }
  if (sprR && deadSprite) sprR->sprite = deadSprite;
  if (engine::Object* flames = recoveryAnimation.TryGet()) flames->SetActive(true);
  // Rebirth erases this entry again, so the two calls must stay paired.
  Fight::aNotVisibleEnemies.emplace_back(this);
  isPhonixRecovery = true;
  // The refill waits for the path to come to a halt, so Rebirth runs 0.3 + 7 = 7.3 s of tween time
  // after this call.
  ScaleTimeOf(*this, 0, kStopTime, [this] { CompleteStop(); });
}

// Raises life from its present value to 70 % of the total, redrawing the bars at each step: a
// phoenix with a full life of 200 comes back with 140.
void Phoenix::CompleteStop() {
  engine::Tweens::To([this] { return life; },
                     [this](float value) {
                       life = value;
                       RedrawBars();
                     },
                     kRefillShare * totalLife, kRefillTime)
      .SetEase(engine::Ease::OutQuad)
      .SetTarget(*this)
      .OnComplete([this] { Rebirth(); });
}

// Ends the revival. The flags and the invisible list are put right before the arrival check, so a
// phoenix that goes straight to the base does so as a normal living enemy.
void Phoenix::Rebirth() {
  isFirstState = false;
  isPhonixRecovery = false;
  life = kRefillShare * totalLife;
  std::erase(Fight::aNotVisibleEnemies, Fight::EnemyRef(this));
  if (engine::Object* flames = recoveryAnimation.TryGet()) flames->SetActive(false);
  // Its path ran out while it revived: now it reaches the base, and not before.
  if (isArrivalPending) {
    isArrivalPending = false;
    ComeToBase();
    return;
  }
  if (fight) fight->AddEnemy(*this);
  // Replaces the dead picture at once with the second-state picture for the current direction.
  Set2StateFrame(currFrame);
  ScaleTimeOf(*this, 1, kResumeTime, nullptr);
}

void Phoenix::Set2StateFrame(int num) {
  // Frames count from 1. A num of 0 or less wraps to a huge index here, and the num >= 1 test
  // rejects it.
  const auto picture = static_cast<size_t>(num - 1);
  if (num >= 1 && sprR && picture < state2Sprites.size()) sprR->sprite = state2Sprites[picture];
}

// A visible craft draws one number per call and hides on 0 to 4, about 5 calls in 1000. A hidden
// one counts up to totalTime: 200 calls at a kTime of 1, 100 calls at 2.
void Chameleon::CheckForHidden() {
  if (isHidden) {
    time += Fight::kTime;
    if (time >= totalTime) Show();
  } else if (engine::Random::Range(0, kHideDraws) <= kHideBelowOrAt) {
    Hide();
  }
}

void Chameleon::Hide() {
  isHidden = true;
  time = 0;
  FadeTo(kHiddenAlpha);
}

void Chameleon::Show() {
  isHidden = false;
  FadeTo(1);
}

void Chameleon::StopTween() { colorTween_.Kill(); }

void Chameleon::FadeTo(float alpha) {
  // Ends the previous fade so that two tweens never write the same alpha.
  colorTween_.Kill();
  engine::SpriteRenderer* copy = shadow.TryGet();
  if (!copy) return;
  // Resets the tint to white but keeps the present alpha, so a fade cut short continues from where
  // it stood without a jump.
  copy->color.rgba = {1, 1, 1, copy->alpha()};
  colorTween_ = engine::Tweens::To([copy] { return copy->alpha(); }, [copy](float a) { copy->SetAlpha(a); },
                                   alpha, kFadeTime)
                    .SetTarget(*copy);
}

// Drops a paratrooper once the timer is full and the cell below suits. The timer returns to zero
// only after a drop, so over a bridge or a cell without a path the craft tries again at the next
// cell instead of waiting another 0.8 s.
void Galaxy::CheckSkyDiver() {
  galaxyDiverTimer += engine::Time::kFrameTime * static_cast<float>(Fight::kTime);
  if (galaxyDiverTimer < galaxyDiverTotalTime) return;
  const glm::vec3 here = transform().position();
  const MapCell cell = Map::stageToIMap(here.x, here.y, Map::ST);
  if (cell.x < 0 || cell.y < 0 || cell.x >= Map::WIDTH || cell.y >= Map::HEIGHT) return;
  // A cell already tried is skipped until another one has been recorded, which prevents two drops
  // in a row on the same cell and repeated path searches.
  if (cell.x == lastPointDropX && cell.y == lastPointDropY) return;
  const RoadPiece* tile = Map::aRoad(cell.x, cell.y);
  if (tile && tile->isTeleport) return;
  mapX = cell.x;
  mapY = cell.y;
  if (!PathLogic::IsBridge(cell.x, cell.y)) {
    if (const auto path = PathLogic::CheckPathForSkyDiver(cell.x, cell.y)) {
      StartSkyDiver(&*path);
      galaxyDiverTimer = 0;
    }
  }
  // Recorded whether or not a drop took place. The early returns above leave the old cell in
  // place.
  lastPointDropX = cell.x;
  lastPointDropY = cell.y;
}

void Rotorcraft::SetVintFrame(int num) {
  // Frame 1 puts vint1 at (-0.456, 0.178) and vint2 at (0.262, 0.543). A frame outside 1 to 8
  // leaves both where they are.
  if (num >= 1 && num <= static_cast<int>(kVint1.size())) {
    const auto i = static_cast<size_t>(num - 1);
    if (engine::Object* rotor = vint1.TryGet()) rotor->transform().SetLocalPosition({kVint1[i], kRotorDepth});
    if (engine::Object* rotor = vint2.TryGet()) rotor->transform().SetLocalPosition({kVint2[i], kRotorDepth});
  }
  // Runs after the placing above, so the second pair of rotors takes this frame's positions and
  // not those of the previous one.
  if (engine::Object* rotor = sVint1.TryGet(); rotor && vint1)
    rotor->transform().SetLocalPosition(vint1->transform().localPosition());
  if (engine::Object* rotor = sVint2.TryGet(); rotor && vint2)
    rotor->transform().SetLocalPosition(vint2->transform().localPosition());
}
