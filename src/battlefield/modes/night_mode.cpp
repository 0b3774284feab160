/*
 * Fog hides the map as a grid of clouds, and light circles uncover it. SetParams lays the fog,
 * gathers the plates and sizes `opened`, then lights the start circles, which work on exactly that
 * data. A growing circle scans clouds on every tween update and plates once at its end, while a
 * quick circle does both in one pass. Both ways meet in OpenPlate, whose marks in `opened`
 * IsBuildingPossible reads back. The static functions reach the running mode through `instance`
 * and do nothing while it is null.
 */
#include "battlefield/modes/night_mode.h"

#include <cmath>

#include "battlefield/map.h"
#include "battlefield/modes/temporary_plate_block.h"
#include "battlefield/road_piece.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "enemies/baza.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/pool.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"
#include "towers/weapon.h"
#include "towers/weapon_teleport.h"

ENGINE_REGISTER(NightMode);

namespace {

// A base's light is centred a little right of and above its position.
constexpr glm::vec2 kBaseLightOffset{0.8f, 0.6f};
// A start circle reaches just past the centre of the plate nearest to it.
constexpr float kPastNearestPlate = 0.1f;
// The search in NearestPlate starts from this distance, so a plate as far away as this or farther
// is not found.
constexpr float kNoPlateYet = 100000;
// On this level every entry lights a wide field at once.
constexpr int kWideEntryLightLevel = 163;
constexpr float kWideEntryLight = 14.5f;
constexpr float kLevelTowerLight = 2.5f;
// This radius also stands in where none can be derived: on a map without plates, and for a tower
// whose range is zero.
constexpr float kNewTowerLight = 1;
// The doomsday gun lights a share of its reach; a radar a fixed field.
constexpr float kDoomsdayGunLightShare = 0.4f;
constexpr float kRadarLight = 4.5f;
constexpr std::string_view kOpenPlateLayer = "rangeLayer";

glm::vec2 Flat(glm::vec3 at) { return {at.x, at.y}; }

// Clouds sit on a grid with half the cell step, so i and j here count half cells, not road cells.
glm::vec2 HalfCell(int i, int j) {
  return Flat(Map::iMapToStage(static_cast<float>(i), static_cast<float>(j), NightMode::kHalfCell));
}

// A radius of zero or less contains no point, not even the centre itself.
bool Within(glm::vec2 centre, float radius, glm::vec2 point) {
  return radius > 0 && Logic::entryRangeXY(centre, radius, point);
}

}  // namespace

void NightMode::Destroyed() {
  // A newer fight's mode may already have taken `instance` over; only the current holder may clear
  // it.
  if (instance == this) instance = nullptr;
}

void NightMode::SetParams() {
  // This has to come first: the circles lit below go through the static functions, which return at
  // once without an instance.
  instance = this;
  if (!map) map = object().GetComponentInParent<Map>();
  LayFog();
  aPlates.clear();
  for (int x = 0; x < Map::aRoad.Width(); ++x)
    for (int y = 0; y < Map::aRoad.Height(); ++y)
      if (RoadPiece* tile = Map::aRoad(x, y); tile && tile->IsPlate()) aPlates.push_back(tile);
  // Marks from an earlier map are thrown away here, before a circle opens its first plate.
  opened = Grid<bool>(Map::aRoad.Width(), Map::aRoad.Height(), false);
  std::vector<RoadPiece*> nearest;
  auto light = [&](glm::vec2 centre, bool grow, float fixedRadius) {
    float radius = 0;
    RoadPiece* plate = NearestPlate(centre, radius);
    // A fixed radius replaces only the size. The nearest plate is still noted, so a block lying on
    // it is cleared in either case.
    if (fixedRadius > 0) radius = fixedRadius;
    if (plate) nearest.push_back(plate);
    if (grow)
      CreateRange(centre.x, centre.y, 0, radius, nullptr);
    else
      CreateRangeQuick(centre.x, centre.y, radius, nullptr);
  };
  if (map) {
    // Base circles grow, so their plates open when the growth ends; entry circles below are
    // complete at once.
    for (const Baza* baza : map->aBazaObj)
      light(Flat(baza->object().transform().position()) + kBaseLightOffset, true, 0);
    // Zero means no fixed size: `light` then keeps the radius that NearestPlate worked out.
    const float entryRadius = GlobalVars::CurrLevel == kWideEntryLightLevel ? kWideEntryLight : 0;
    for (const GraphNode& entry : map->aStartNodes)
      light(Flat(Map::iMapToStage(static_cast<float>(entry.x), static_cast<float>(entry.y), Map::ST)), false,
            entryRadius);
    LightLevelTowers();
  }
  // A block on a plate lit at the start would still keep its cell shut, so the nearest plates are
  // freed of theirs now, in one call for all circles.
  TemporaryPlateBlock::RemoveNightBlocks(nearest);
}

void NightMode::LayFog() {
  // Half cells double both sides: a map 20 cells wide gets 40 columns of clouds.
  WIDTH = 2 * Map::WIDTH;
  HEIGHT = 2 * Map::HEIGHT;
  grid = Grid<engine::SpriteRenderer*>(WIDTH, HEIGHT, nullptr);
  cloudCount = 0;
  for (int i = 0; i < WIDTH; ++i)
    for (int j = 0; j < HEIGHT; ++j) {
      const glm::vec2 at = HalfCell(i, j);
      const glm::vec3 depth = Map::iMapToStage(static_cast<float>(i), static_cast<float>(j), kHalfCell);
      engine::Object* made = engine::Templates::Instantiate(cloudOr.path, {at.x, at.y, depth.z}, &object());
      auto* cloud = made ? made->GetComponent<engine::SpriteRenderer>() : nullptr;
      // The grid keeps null where no cloud could be made, which is why every pass over it tests
      // the pointer first.
      if (!cloud) continue;
      // With no pictures listed the cloud keeps the one from its template.
      if (!cloudSprites.empty())
        cloud->sprite = cloudSprites[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(cloudSprites.size())))];
      grid(i, j) = cloud;
    }
}

void NightMode::LightLevelTowers() {
  for (const MarkerPoint& cell : map->aAgerichons) {
    if (!Map::aWeaponPlace.Contains(cell.x, cell.y)) continue;
    // The cell is marked directly if a tower stands on it, whether or not the circle finds a plate
    // there. The circle below is lit even when the cell has no tower.
    if (Map::aWeaponPlace(cell.x, cell.y) && opened.Contains(cell.x, cell.y)) opened(cell.x, cell.y) = true;
    const glm::vec3 at = Map::iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), Map::ST);
    CreateRangeQuick(at.x, at.y, kLevelTowerLight, nullptr);
  }
}

// The nearest plate is chosen by plain distance, but the radius is isometric, so the vertical
// offset counts double. A plate 0.6 across and 0.4 up gives sqrt(0.36 + 4 * 0.16) = 1, and the
// margin makes it 1.1. Without plates it returns null and sets the radius to kNewTowerLight.
RoadPiece* NightMode::NearestPlate(glm::vec2 centre, float& radius) const {
  RoadPiece* nearest = nullptr;
  float best = kNoPlateYet;
  glm::vec2 at{0.0f};
  for (RoadPiece* plate : aPlates) {
    const glm::vec2 position = Flat(plate->object().transform().position());
    const float distance = glm::length(position - centre);
    if (distance < best) {
      best = distance;
      nearest = plate;
      at = position;
    }
  }
  radius =
      nearest ? std::sqrt((at.x - centre.x) * (at.x - centre.x) + 4 * (at.y - centre.y) * (at.y - centre.y)) +
                    kPastNearestPlate
              : kNewTowerLight;
  return nearest;
}

engine::Object* NightMode::SpawnCircle(glm::vec2 at, float scale) {
  engine::Object* circle = engine::Pool::Spawn(rangeOriginal.path, {at.x, at.y, 0}, &object());
  if (circle) circle->transform().SetLocalScale({scale, scale, 1});
  return circle;
}

// The circle starts at scale 0, and its current scale serves as the lit radius, so the clouds
// clear in step with the picture. The callbacks test `instance` and the handle again because the
// mode or the circle may be gone by the time they run.
void NightMode::CreateRange(float x, float y, float z, float radius, Weapon* weap) {
  if (!instance) return;
  engine::Object* circle = instance->SpawnCircle({x, y}, 0);
  if (!circle) return;
  // The tower keeps the circle so that UpdateRangeWeap can later enlarge this one instead of
  // adding a second.
  if (weap) weap->nightMask = circle;
  engine::Ref<engine::Object> handle = circle;
  engine::Tweens::Scale(circle->transform(), {radius, radius, 1}, kGrowSeconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*circle)
      .OnUpdate([handle, x, y, z] {
        if (instance && handle)
          instance->ScanClouds(x, y, z, handle->transform().localScale().x * kScanReach);
      })
      .OnComplete([x, y, z, radius] {
        if (instance) instance->ScanPlates(x, y, z, radius * kScanReach);
      });
}

// Clouds are switched off without a fade. The plate test adds half a cell before the reach factor:
// radius 1 hides clouds within 1.05 and opens plates within 1.28 * 1.05 = 1.344.
void NightMode::CreateRangeQuick(float x, float y, float radius, Weapon* weap) {
  if (!instance) return;
  engine::Object* circle = instance->SpawnCircle({x, y}, radius);
  if (weap && circle) weap->nightMask = circle;
  const glm::vec2 centre{x, y};
  for (engine::SpriteRenderer* cloud : instance->grid.Cells())
    if (cloud && Within(centre, radius * kScanReach, Flat(cloud->object().transform().position())))
      cloud->object().SetActive(false);
  for (RoadPiece* plate : instance->aPlates)
    if (Within(centre, (radius + kHalfCell) * kScanReach, Flat(plate->object().transform().position())))
      instance->OpenPlate(*plate);
}

void NightMode::CreateRangeWeap(Weapon& weap) {
  const glm::vec3 at = weap.position();
  CreateRange(at.x, at.y, at.z, kNewTowerLight, &weap);
}

// Enlarges the circle the tower already has, from its present size to the final radius. A tower
// that has none first gets a small quick one, which also opens the plates close to it at once.
void NightMode::UpdateRangeWeap(Weapon& weap) {
  if (!instance) return;
  const glm::vec3 at = weap.position();
  float radius = weap.range;
  if (!weap.nightMask) CreateRangeQuick(at.x, at.y, kNewTowerLight, &weap);
  // A doomsday gun with range 10 lights 4. The zero test follows, so a range of 0 still ends up as
  // kNewTowerLight, while a radar ignores its range altogether.
  if (weap.buildName == Weapon::WName::Agerichon) radius *= kDoomsdayGunLightShare;
  if (radius == 0) radius = kNewTowerLight;
  if (weap.buildName == Weapon::WName::Radar) radius = kRadarLight;
  engine::Object* circle = weap.nightMask.TryGet();
  if (!circle) return;
  // The first growth may still be running; two tweens must not set the scale of one circle against
  // each other.
  engine::Tweens::Kill(*circle);
  engine::Ref<engine::Object> handle = circle;
  engine::Tweens::Scale(circle->transform(), {radius, radius, 1}, kGrowSeconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*circle)
      .OnUpdate([handle, at] {
        if (instance && handle)
          instance->ScanClouds(at.x, at.y, at.z, handle->transform().localScale().x * kScanReach);
      })
      .OnComplete([at, radius] {
        if (instance) instance->ScanPlates(at.x, at.y, at.z, radius * kScanReach);
      });
}

void NightMode::Stop() {
  // `instance` stays set after this; only Destroyed clears it.
  if (instance) instance->object().SetActive(false);
}

void NightMode::ScanClouds(float x, float y, float, float radius) {
  const glm::vec2 centre{x, y};
  for (engine::SpriteRenderer* cloud : grid.Cells())
    if (cloud && cloud->object().activeSelf() &&
        Within(centre, radius + kHalfCell, Flat(cloud->object().transform().position())))
      CloudFadeOut(*cloud);
}

void NightMode::ScanPlates(float x, float y, float, float radius) {
  const glm::vec2 centre{x, y};
  // Plates already open are passed over, so overlapping circles don't set their picture and parent
  // anew.
  for (RoadPiece* plate : aPlates)
    if (!IsBuildingPossible(plate->x, plate->y) &&
        Within(centre, radius + kHalfCell, Flat(plate->object().transform().position())))
      OpenPlate(*plate);
}

void NightMode::CloudFadeOut(engine::SpriteRenderer& cloud) {
  // A growing circle finds the same cloud on update after update; without this test each pass
  // would count it and start its fade again.
  if (engine::Tweens::IsTweening(cloud) || !cloud.object().activeSelf()) return;
  engine::Tweens::Kill(cloud);
  // With too many fades running the cloud is switched off directly and never enters the count.
  if (cloudCount > kMostFadingClouds) {
    cloud.object().SetActive(false);
    return;
  }
  // Every count taken here is given back by OnCompleteCloudAlpha when the fade ends.
  cloudCount += 1;
  engine::SpriteRenderer* fading = &cloud;
  engine::Tweens::To([fading] { return fading->alpha(); }, [fading](float alpha) { fading->SetAlpha(alpha); },
                     0.0f, kCloudFadeSeconds)
      .SetTarget(cloud)
      .OnComplete([this, fading] { OnCompleteCloudAlpha(*fading); });
}

void NightMode::OnCompleteCloudAlpha(engine::SpriteRenderer& cloud) {
  cloud.object().SetActive(false);
  cloudCount -= 1;
}

void NightMode::OpenPlate(RoadPiece& plate) {
  // Building depends on this mark alone, not on the picture changes below.
  if (opened.Contains(plate.x, plate.y)) opened(plate.x, plate.y) = true;
  engine::Object& tile = plate.object();
  tile.SetActive(true);
  tile.SetParent(&object(), true);
  if (auto* picture = tile.GetComponent<engine::SpriteRenderer>()) {
    // A plate with a plus or minus marker keeps its marked picture, one under a hatch the plain one
    // that the hatch covers; only a plain plate takes the light's picture.
    const bool plain = plate.platePlusMinusKoef == 0 && !WeaponTeleport::IsExist(plate.x, plate.y);
    if (plain) picture->sprite = plateMaskSprite;
    if (const int layer = engine::Layers::SortingIndexOf(kOpenPlateLayer); layer >= 0)
      picture->sortingLayer.index = layer;
  }
}

// Light alone is not enough: the cell must still hold a plate at the time of asking. The bounds
// tests come before each grid access, so a cell off the map gives false.
bool NightMode::IsBuildingPossible(int x, int y) const {
  return opened.Contains(x, y) && opened(x, y) && Map::aRoad.Contains(x, y) && Map::aRoad(x, y) &&
         Map::aRoad(x, y)->IsPlate();
}
