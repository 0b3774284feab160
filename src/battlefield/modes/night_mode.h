#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "battlefield/grid.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Map;
class RoadPiece;
class Weapon;
namespace engine {
class SpriteRenderer;
}

// Night mode: a fog of clouds over the whole map, one per half cell. Only what is lit can be seen
// and built on: a circle round every base, entry and fixed level tower from the start, and one
// round every tower built later, which grows to the tower's reach once it stands. Clouds only ever
// clear and plates only ever open; a sold tower's light stays. Radii are isometric: a radius r
// reaches r across and r / 2 up and down.
class NightMode : public engine::Component {
  ENGINE_COMPONENT(NightMode)

 public:
  static inline NightMode* instance = nullptr;  // the running fight's, once set up

  // A light circle grows over this long.
  static constexpr float kGrowSeconds = 1;
  // Scans reach a little past a circle's drawn edge, and a cell's half beyond that.
  static constexpr float kScanReach = 1.05f;
  static constexpr float kHalfCell = 0.28f;
  // At most this many clouds fade at once; the others vanish at once.
  static constexpr float kMostFadingClouds = 10;
  static constexpr float kCloudFadeSeconds = 0.3f;

  engine::TemplateRef rangeOriginal;  // a light circle of radius 1
  engine::TemplateRef cloudOr;        // one fog cloud
  std::vector<engine::SpriteRef> cloudSprites;
  engine::SpriteRef plateMaskSprite;  // the picture of an opened plain plate
  Map* map = nullptr;
  std::vector<RoadPiece*> aPlates;  // every plate of the map
  // The plates the light has reached, by road cell. An unopened plate stays where the map drew it,
  // under the fog; an opened one is lifted above the fog with its light picture.
  Grid<bool> opened;
  Grid<engine::SpriteRenderer*> grid;
  int WIDTH = 0;
  int HEIGHT = 0;
  float cloudCount = 0;  // clouds fading now

  static void Describe(auto& type) {
    type.Field("rangeOriginal", &NightMode::rangeOriginal)
        .Field("cloudOr", &NightMode::cloudOr)
        .Field("cloudSprites", &NightMode::cloudSprites)
        .Field("plateMaskSprite", &NightMode::plateMaskSprite);
  }

  // Lays the fog and lights the start circles; once, when the map of a night fight is built.
  void SetParams();

  // A small circle at a tower just placed, and its growth to the tower's reach once it stands.
  static void CreateRangeWeap(Weapon& weap);
  static void UpdateRangeWeap(Weapon& weap);
  // A circle growing from nothing to `radius`, clearing clouds as it grows and opening plates at
  // its end; the tower, when given, keeps it.
  static void CreateRange(float x, float y, float z, float radius, Weapon* weap);
  // A circle of `radius` at once: its clouds vanish and its plates open.
  static void CreateRangeQuick(float x, float y, float radius, Weapon* weap);
  static void Stop();

  void ScanPlates(float x, float y, float z, float radius);
  void ScanClouds(float x, float y, float z, float radius);
  void OpenPlate(RoadPiece& plate);
  void CloudFadeOut(engine::SpriteRenderer& cloud);
  void OnCompleteCloudAlpha(engine::SpriteRenderer& cloud);
  // Whether the plate on the cell has been opened; false where there is no plate.
  bool IsBuildingPossible(int x, int y) const;

 protected:
  void Destroyed() override;

 private:
  void LayFog();
  void LightBases();
  void LightEntries();
  void LightLevelTowers();
  // The plate nearest to a point and the isometric radius that just reaches its centre.
  RoadPiece* NearestPlate(glm::vec2 centre, float& radius) const;
  engine::Object* SpawnCircle(glm::vec2 at, float scale);
};
