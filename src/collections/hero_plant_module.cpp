/*
 * Plants a hero on the selected tower or takes him off, through an icon that floats over the
 * tower. CheckHero picks the mode, Place sets up the control for it, and a press starts a short
 * move of the icon that ends in CompleteDrag, where the hero state flips. Weapon::HeroesIsPlace is
 * shared by the towers and holds one flag per kind, which limits a kind to one planted hero. Map
 * movement is locked from the press until the move completes.
 */
#include "collections/hero_plant_module.h"

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "collections/heroes.h"
#include "core/afx.h"
#include "core/prefs_m.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/tap_collider.h"
#include "towers/weapon.h"

ENGINE_REGISTER(HeroPlantModule);

namespace {

constexpr glm::vec3 kAboveTower{0, 2, -2};
constexpr float kUnplantIconY = -3.2237861f;
constexpr float kArrowY = -1.44f;
constexpr float kArrowBob = 0.3f;
constexpr float kArrowBobSeconds = 1;
constexpr float kDrop = 1.8f;

int KindOf(const Weapon& tower) { return static_cast<int>(tower.buildName); }

// Kinds count from 1 and the hero arrays from 0. The range test must come first, since it guards
// the index; a hero at level 0 counts as not available.
bool HasHero(const Weapon& tower) {
  const int kind = KindOf(tower);
  return kind >= 1 && kind <= Heroes::kHeroCount && Heroes::heroes[static_cast<size_t>(kind - 1)].level > 0;
}

}  // namespace

void HeroPlantModule::Created() {
  instance = this;
  object().SetActive(false);
}

void HeroPlantModule::Destroyed() {
  if (instance == this) instance = nullptr;
}

void HeroPlantModule::CheckHero(Weapon* tower) {
  if (!Heroes::IsBuilt()) return;
  if (!tower || !HasHero(*tower) || tower->isBase) {
    Hide();
    return;
  }
  const auto index = static_cast<size_t>(KindOf(*tower) - 1);
  // The kind's hero is already on some tower. Just the one carrying him gets the take-off control;
  // others of that kind show nothing.
  if (Weapon::HeroesIsPlace[index]) {
    if (tower->isHero)
      SetUnplant(tower);
    else
      Hide();
    return;
  }
  if (tower->isHero)
    SetUnplant(tower);
  else
    SetPlant(tower);
}

void HeroPlantModule::Hide() {
  object().SetActive(false);
  currWeap = {};
}

// Resets the whole control for one mode, undoing what an earlier press left: the icon's tween, its
// position and its disabled collider. A null tower keeps the current one.
void HeroPlantModule::Place(Weapon* tower, bool plant) {
  if (tower) currWeap = engine::Ref<Weapon>(tower);
  Weapon* weapon = currWeap.TryGet();
  if (!weapon) return;
  object().SetActive(true);
  object().transform().SetPosition(weapon->position() + kAboveTower);
  isPlantMode = plant;
  moving_ = false;
  if (engine::Object* icon = ico.TryGet()) {
    engine::Tweens::Kill(*icon);
    // In take-off mode the icon starts low, near the tower, because the press will lift it; in
    // plant mode it starts above and drops.
    icon->transform().SetLocalPosition({0, plant ? 0 : kUnplantIconY, 0});
    const auto kind = static_cast<size_t>(KindOf(*weapon) - 1);
    if (engine::Object* face = icon->Find("Face"))
      if (auto* picture = face->GetComponent<engine::SpriteRenderer>(); picture && kind < icoSprites.size())
        picture->sprite = icoSprites[kind];
    if (auto* collider = icon->GetComponent<engine::CircleTapCollider>()) collider->SetEnabled(true);
  }
  if (engine::Object* pointer = arrow.TryGet()) {
    engine::Tweens::Kill(*pointer);
    pointer->transform().SetLocalEulerAngles({0, 0, plant ? 90.0f : -90.0f});
    pointer->transform().SetLocalPosition({0, kArrowY, 0});
    // The arrow bobs down for planting and up for taking off. SetTarget ties the tween to the
    // object, so the Kill above can find it next time.
    engine::Tweens::MoveLocal(pointer->transform(), {0, plant ? -kArrowBob : kArrowBob, 0}, kArrowBobSeconds)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*pointer);
  }
  if (engine::Object* hint = finger.TryGet())
    hint->SetActive(plant && !PrefsM::CheckHelpStep(kPlantHelpStep));
}

void HeroPlantModule::SetPlant(Weapon* tower) { Place(tower, true); }

void HeroPlantModule::SetUnplant(Weapon* tower) { Place(tower, false); }

void HeroPlantModule::StartCursorMove() {
  engine::Object* icon = ico.TryGet();
  // A second press during the move is ignored; otherwise the hero state would flip twice.
  if (moving_ || !icon || !currWeap) return;
  moving_ = true;
  Map::IsLockMove = true;
  if (auto* collider = icon->GetComponent<engine::CircleTapCollider>()) collider->SetEnabled(false);
  startY_ = icon->transform().localPosition().y;
  if (isPlantMode) {
    PrefsM::SetHelpStep(kPlantHelpStep);
    if (engine::Object* hint = finger.TryGet()) hint->SetActive(false);
  }
  engine::Tweens::Kill(*icon);
  engine::Ref<HeroPlantModule> self(this);
  // The base time of 0.4 is scaled by Fight::kTime, so a factor of 2 would give 0.8.
  const float seconds = PLANT_DURATION * static_cast<float>(Fight::kTime);
  engine::Tweens::MoveY(icon->transform(), icon->transform().position().y + (isPlantMode ? -kDrop : kDrop),
                        seconds)
      .SetTarget(*icon)
      .OnComplete([self] {
        if (self) self->CompleteDrag();
      });
  AFX::PlayPos(SoundType::HeroPlant, {0, 0, 0});
}

void HeroPlantModule::CompleteDrag() {
  Weapon* tower = currWeap.TryGet();
  // Both locks are released before the tower is checked, so the map does not stay frozen if the
  // tower vanished during the move.
  moving_ = false;
  Map::IsLockMove = false;
  if (!tower) return;
  const auto index = static_cast<size_t>(KindOf(*tower) - 1);
  // The flag must be set before SetHero, as it is worked out from the tower's old state. A tower
  // without a hero gives true here, and Place then reads the state anew to choose the opposite
  // mode.
  if (index < Weapon::HeroesIsPlace.size()) Weapon::HeroesIsPlace[index] = !tower->isHero;
  tower->SetHero(!tower->isHero);
  Place(tower, !tower->isHero);
}
