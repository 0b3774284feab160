/*
 * Sells randomly drawn towers at a rising price and merges matching ones. Created publishes the
 * instance only in craft fights, and the static icon methods do nothing without it. A purchase
 * runs through BuildWeapon, which checks money and paths before it builds, raises the price and
 * draws the next tower. SetLines and CheckMatch both rely on CanMerge, so the lines shown and the
 * merges accepted follow one rule.
 */
#include "battlefield/modes/craft_mode.h"

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "battlefield/wave_manager.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "fight_ui/ui_manager.h"
#include "platform/base/random.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "towers/building_manager.h"
#include "towers/range_radius.h"
#include "towers/weapon.h"

ENGINE_REGISTER(CraftModeTutorWindow);
ENGINE_REGISTER(CraftMode);

namespace {
constexpr float kPulseScale = 1.3f;
constexpr float kIconPulseTime = 0.3f;
constexpr float kBackPulseTime = 0.6f;
// Out and back, so a pulse ends at the scale it began with.
constexpr int kPulseLegs = 2;
constexpr float kMergeMoveTime = 0.5f;
}  // namespace

void CraftModeTutorWindow::SetStart(Fight* owner) {
  fight = owner;
  object().SetActive(true);
}

void CraftModeTutorWindow::OnFadeClick() {
  object().SetActive(false);
  if (fight) fight->SetPause(false);
}

void CraftMode::Created() {
  const bool isCraftFight = GlobalVars::FightMode == FightMode::Craft;
  if (panel) panel->SetActive(isCraftFight);
  // The fight scene carries the mode in every fight; outside craft fights it stays out of the way
  // and draws nothing from the fight's random numbers.
  if (!isCraftFight) return;
  instance = this;
  SetRandomTower();
  currNewTowerPrice = kStartPrice;
  aPlatesPos.clear();
  map = GetComponent<Map>();
  // May be null when the map has not found its fight yet; ShowTutor looks again.
  fight = map ? map->fight : nullptr;
  ShowPrice();
  if (tutorWindow) tutorWindow->object().SetActive(false);
}

void CraftMode::Destroyed() {
  HideLines();
  if (instance == this) instance = nullptr;
}

void CraftMode::ShowPrice() {
  if (btnTxt) btnTxt->SetText(std::to_string(currNewTowerPrice));
}

void CraftMode::ShowTutor() {
  if (!fight) fight = map ? map->fight : Fight::instance;
  if (fight) fight->SetPause(true);
  if (tutorWindow) tutorWindow->SetStart(fight);
}

void CraftMode::SetRandomTower() {
  // The upper bound is exclusive, so this draws 1 to 6. A hologram then survives 30 times in 100
  // and otherwise becomes a minigun, which leaves it about 5% of all draws and gives the minigun
  // about 28%. The second number is drawn only after a hologram, so the count of random numbers
  // used varies.
  int kind = engine::Random::Range(1, kAttackKinds + 1);
  if (kind == kHologram && engine::Random::Range(0, 100) >= kHologramKeptPercent) kind = kMinigun;
  currTowerNum = kind;
  const auto index = static_cast<size_t>(kind - 1);
  // A kind without a picture leaves the icons as they were.
  if (index < towerIcos.size()) {
    if (ico) ico->sprite = towerIcos[index];
    if (icoBG) icoBG->sprite = towerIcos[index];
  }
}

// Refusals for money or for a blocked path return before the new draw, so the player keeps the
// tower on offer.
void CraftMode::BuildWeapon(MapCell cell) {
  if (Fight::money < currNewTowerPrice) {
    AFX::Play(SoundType::Error);
    return;
  }
  if (!PathIsAvailable(cell)) {
    BuildError(cell);
    return;
  }
  if (Map::aMap.Contains(cell.x, cell.y) && Map::aMap(cell.x, cell.y) == MapObjType::Plate && map) {
    // Build takes no cell, so the target plate is handed over through the map and must be set
    // first. The price is charged only if Build reports success.
    map->currIMapClick = {static_cast<float>(cell.x), static_cast<float>(cell.y)};
    if (BuildingManager::Build(currTowerNum, "", nullptr, 0, false, false)) PricePlus();
  }
  SetRandomTower();
}

// Closes the cell in the shared road graph, looks for a path from each start, and opens it again.
// It is put back as true whatever it held before, so the cell must be open on entry. With no start
// nodes the answer is true.
bool CraftMode::PathIsAvailable(MapCell cell) const {
  if (!map || !Map::roadGraph.Contains(cell.x, cell.y)) return false;
  Map::roadGraph(cell.x, cell.y) = false;
  bool every = true;
  for (const GraphNode& start : map->aStartNodes) {
    if (PathLogic::PathSelect(start).empty()) {
      every = false;
      // Leaves the loop, not the method, so that the cell is still reopened below.
      break;
    }
  }
  Map::roadGraph(cell.x, cell.y) = true;
  return every;
}

void CraftMode::BuildError(MapCell cell) {
  BuildingManager::BlinkPlate(cell.x, cell.y);
  AFX::Play(SoundType::Error);
}

void CraftMode::PricePlus() {
  // The price is paid before it is raised, so the player is charged the figure on the button. With
  // waveCount at 3, a price of 200 then becomes 200 + 6 + 10 = 216.
  Fight::money -= currNewTowerPrice;
  UIManager::SetMoney(0);
  currNewTowerPrice += WaveManager::waveCount * kPriceRisePerWave + STEP_PRICE;
  ShowPrice();
}

void CraftMode::SetIco() {
  if (!instance) return;
  CraftMode& mode = *instance;
  const bool covered = Fight::money >= currNewTowerPrice;
  // The icon fills with the share of the price at hand: 50 of 200 gives 0.25.
  if (mode.ico)
    mode.ico->SetFillAmount(
        covered ? 1 : static_cast<float>(Fight::money) / static_cast<float>(currNewTowerPrice));
  if (mode.ready) mode.ready->SetActive(covered);
  // Falling short rearms the pulse. While the money suffices, isScale keeps repeated calls from
  // starting it again.
  if (!covered) {
    mode.isScale = false;
  } else if (!mode.isScale) {
    ScaleIcos();
    mode.isScale = true;
  }
}

void CraftMode::ScaleIcos() {
  if (!instance) return;
  const auto pulse = [](engine::Image* image, float duration, engine::Ease ease) {
    if (!image) return;
    // A pulse cut off midway would leave the image enlarged, and the next one would return to that
    // size. Stopping it and resetting the scale avoids this; SetTarget below is what lets Kill
    // find the tween.
    engine::Tweens::Kill(*image);
    image->transform().SetLocalScale(glm::vec3(1.0f));
    engine::Tweens::Scale(image->transform(), glm::vec3(kPulseScale), duration)
        .SetEase(ease)
        .SetLoops(kPulseLegs, engine::LoopType::Yoyo)
        .SetTarget(*image);
  };
  pulse(instance->ico.TryGet(), kIconPulseTime, engine::Ease::OutQuad);
  pulse(instance->icoBG.TryGet(), kBackPulseTime, engine::Ease::OutQuad);
}

bool CraftMode::CanMerge(const Weapon& a, const Weapon& b) {
  return &a != &b && a.buildName == b.buildName && a.level == b.level &&
         a.level < GlobalVars::WeaponCurrLevel;
}

void CraftMode::SetLines(const Weapon& currWeap) {
  HideLines();
  if (!fight || !lineOr) return;
  const auto towers = fight->aWeap;
  for (const auto& handle : *towers) {
    const Weapon* other = handle.TryGet();
    if (!other || other->isBase || other->isBuilding || other->isRemoving || !CanMerge(currWeap, *other))
      continue;
    // The original line serves as a template and the copy is switched on separately. Its ends are
    // set once and do not follow the towers.
    engine::Object* copy = engine::Object::Clone(lineOr->object(), lineOr->object().parent());
    auto* line = copy->GetComponent<engine::LineRenderer>();
    copy->SetActive(true);
    line->SetPositions({currWeap.transform().position(), other->transform().position()});
    aArrows.emplace_back(line);
  }
}

void CraftMode::HideLines() {
  for (const auto& line : aArrows)
    if (line) engine::Object::Destroy(&line->object());
  aArrows.clear();
}

bool CraftMode::CheckMatch(Weapon& weap, Weapon& currSelected) {
  if (!CanMerge(weap, currSelected)) return false;
  // The selected tower is about to disappear, so its hero passes to the one that stays, unless
  // that one already has a hero.
  if (currSelected.isHero) {
    currSelected.SetHero(false);
    if (!weap.isHero) weap.SetHero(true);
  }
  engine::Tweens::Kill(currSelected);
  // The move ends half a second later, when either tower may be gone. The handles are checked
  // then, and the merge is dropped if one is missing.
  engine::Ref<Weapon> staying(&weap);
  engine::Ref<Weapon> moving(&currSelected);
  engine::Tweens::Move(currSelected.transform(), weap.transform().position(), kMergeMoveTime)
      .SetTarget(currSelected)
      .OnComplete([this, staying, moving] {
        if (Weapon* kept = staying.TryGet())
          if (Weapon* gone = moving.TryGet()) OnCompleteMatchMove(*kept, *gone);
      });
  if (UIManager::instance) UIManager::instance->OpenPanel("close_all");
  if (fight) fight->SetPause(false);
  return true;
}

// Runs when the move ends, so the level rises only then. LevelUp comes before Show, so the radius
// is shown for the raised tower.
void CraftMode::OnCompleteMatchMove(Weapon& weap, Weapon& currSelected) {
  currSelected.StartRemoving();
  weap.LevelUp();
  if (map && map->rangeRadius) map->rangeRadius->Show(weap);
}
