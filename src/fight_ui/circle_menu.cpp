/*
 * Runs the round build menu: resets it, flips its two pages, and turns two taps on the same kind
 * into a build order. Handlers get a kind counted from 1, while checks, infos, prices and unlock
 * flags are indexed by kind - 1. currSelectedIndex remembers the first tap, so SetStartParams has
 * to clear it before the menu serves another plate, or a single tap there could build at once.
 */
#include "fight_ui/circle_menu.h"

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "collections/glu_cards.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "fight_ui/ui_manager.h"
#include "platform/tween/tween.h"
#include "towers/range_radius.h"
#include "towers/weapon.h"

ENGINE_REGISTER(CircleMenuBtn);
ENGINE_REGISTER(CircleMenu);

namespace {

constexpr float kTumblerPulseScale = 1.1f;
constexpr float kTumblerPulseSeconds = 0.4f;
// Unlocking one of these kinds makes the tumbler pulse until it is first tapped.
constexpr int kFirstPulsingKind = 8;

bool AnyOpen(int firstKind) {
  for (int kind = firstKind; kind <= CircleMenu::kKinds; ++kind)
    if (GlobalVars::aOpenWeapon[kind - 1]) return true;
  return false;
}

void SetShown(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

void CircleMenuBtn::Block() {
  object().SetActive(false);
  SetInteractable(false);
}

void CircleMenuBtn::Unblock() {
  object().SetActive(true);
  SetInteractable(true);
}

void CircleMenu::SetStartParams() {
  currSelectedIndex = 0;
  ShowSelection(0);
  SetShown(attackTowers, true);
  SetShown(otherTowers, false);
  SetTumblerPosition(0);
  const bool hasSupport = AnyOpen(kFirstSupportKind);
  if (tumbler) tumbler->object().SetActive(hasSupport);
  SetShown(helpArrow, false);
  if (tumbler && hasSupport && AnyOpen(kFirstPulsingKind) && !PrefsM::CheckHelpStep(kTumblerHelpStep)) {
    engine::Transform& transform = tumbler->object().transform();
    // A pulse left from an earlier opening is ended and the scale put back to 1, so the new one
    // swings between 1 and 1.1 and does not start from wherever the old one was.
    engine::Tweens::Kill(transform.object());
    transform.SetLocalScale(glm::vec3(1.0f));
    engine::Tweens::Scale(transform, glm::vec3(kTumblerPulseScale, kTumblerPulseScale, 1),
                          kTumblerPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void CircleMenu::SetTumblerPosition(int num) {
  if (tumbler && num < static_cast<int>(tumblerPosSprites.size())) tumbler->sprite = tumblerPosSprites[num];
}

void CircleMenu::OnTumblerClick() {
  AFX::Play(SoundType::Click);
  // The shown page itself is the state: if the attack page is up, the other one comes next. The
  // chosen kind stays chosen across the flip.
  const bool toOther = attackTowers && attackTowers->activeSelf();
  SetShown(attackTowers, !toOther);
  SetShown(otherTowers, toOther);
  SetTumblerPosition(toOther ? 1 : 0);
  if (!PrefsM::CheckHelpStep(kTumblerHelpStep)) {
    if (tumbler) {
      engine::Tweens::Kill(tumbler->object());
      tumbler->object().transform().SetLocalScale(glm::vec3(1.0f));
    }
    PrefsM::SetHelpStep(kTumblerHelpStep);
  }
}

void CircleMenu::OnTowerButton(int num) {
  if (num < 1 || num > kKinds || !UIM) return;
  // Tested on both taps, as money may have gone between them. A kind that costs too much leaves
  // the earlier choice and its preview as they were; money equal to the price is enough.
  if (Fight::money < Weapon::aCurrPrices[num - 1]) {
    UIM->WrongMoney();
    return;
  }
  if (num == currSelectedIndex) {
    UIM->BuildWeapon(num);
    return;
  }
  ShowSelection(num);
  currSelectedIndex = num;
  PreviewRangeRadius(num);
  AFX::Play(SoundType::Click);
}

void CircleMenu::PreviewRangeRadius(int weapNum) {
  Map* map = Map::instance;
  if (!map || !map->rangeRadius) return;
  struct Reach {
    float radius = 0;
    float deadZone = 0;
  };
  Reach reach;
  // Each radius is the base value times its card factor, while the tank's blind zone is taken
  // unscaled. Kinds 7 to 10 keep radius 0.
  switch (weapNum) {
    case 1: reach = {GLU::ghouse_Radius * GLUCards::gh_radius}; break;
    case 2: reach = {GLU::minigun_Radius * GLUCards::minig_radius}; break;
    case 3: reach = {GLU::holo_Radius * GLUCards::holo_radius}; break;
    case 4: reach = {GLU::tank_Radius * GLUCards::tank_radius, GLU::tank_Dead_zone}; break;
    case 5: reach = {GLU::pvo_Radius * GLUCards::pvo_radius}; break;
    case 6: reach = {GLU::azs_Radius * GLUCards::azs_radius}; break;
    default: break;
  }
  // Support buildings reach nothing: what an earlier choice showed goes.
  if (reach.radius <= 0) {
    map->rangeRadius->Hide();
    return;
  }
  const glm::vec2 cell = map->currIMapClick;
  map->rangeRadius->ShowPreview(reach.radius, reach.deadZone, Map::iMapToStage(cell.x, cell.y, Map::ST));
}

// 0 matches no entry, so all marks go and the hint shows; 3 shows index 2 alone.
void CircleMenu::ShowSelection(int num) {
  for (int i = 0; i < kKinds; ++i) {
    if (i < static_cast<int>(checks.size())) SetShown(checks[i], i == num - 1);
    if (i < static_cast<int>(infos.size())) SetShown(infos[i], i == num - 1);
  }
  SetShown(hint, num == 0);
}
