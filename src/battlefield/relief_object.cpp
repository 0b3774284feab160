/*
 * Gives a relief piece its picture, sorting layer, mirroring and scale. setObject picks the
 * picture by name and then calls SetLayer, which depends on whether a fight is running. Pieces
 * without a sprite renderer skip everything but the scale.
 */
#include "battlefield/relief_object.h"

#include <set>
#include <string>

#include "battlefield/name_families.h"
#include "core/global_vars.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/scene/layers.h"

ENGINE_REGISTER(ReliefObject);

namespace {

// Ice that units drive over is drawn on the range layer in a fight, above the other relief.
constexpr std::string_view kRangeIce[] = {"ice6", "ice7", "ice10", "ice11", "ice13", "ice14", "ice15"};

}  // namespace

bool ReliefObject::IsKnownName(std::string_view name) {
  return FamilyNumber(name, ReliefFamilies()).has_value();
}

// An unknown name or a missing picture leaves the old picture in place, but the layer is still set
// from the name.
void ReliefObject::setObject(std::string_view objName) {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (renderer && IsKnownName(objName)) {
    const std::string sprite = spritePrefix + std::string(objName);
    if (engine::SpriteRef picture = engine::SpriteRef::Named(sprite)) {
      renderer->sprite = picture;
    } else {
      // Shared by all pieces, so a picture missing from hundreds of them is reported once.
      static std::set<std::string> reported;
      if (reported.insert(sprite).second) engine::log::Warning("no picture '{}' for relief", sprite);
    }
  }
  SetLayer(objName);
}

void ReliefObject::SetLayer(std::string_view objName) {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  bool onRangeLayer = false;
  if (GlobalVars::isFight)
    for (std::string_view ice : kRangeIce) onRangeLayer = onRangeLayer || ice == objName;
  const int index = engine::Layers::SortingIndexOf(onRangeLayer ? "rangeLayer" : "relief");
  // A negative index leaves the renderer on its present layer.
  if (index >= 0) renderer->sortingLayer.index = index;
}

void ReliefObject::Flip(bool fX, bool fY) {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
    renderer->flipX = fX;
    renderer->flipY = fY;
  }
}

void ReliefObject::Scale05(float scale) { transform().SetLocalScale({scale, scale, 1}); }
