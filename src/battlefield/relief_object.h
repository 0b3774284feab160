#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// One piece of ground relief on the half-cell grid (stone walls, water, ice, pavements, earth,
// sand, lava, holes, floating land, platforms). The picture of a name is the atlas sprite
// `spritePrefix` + name ("relief/ice15").
class ReliefObject : public engine::Component {
  ENGINE_COMPONENT(ReliefObject)
 public:
  std::string spritePrefix = "relief/";

  static void Describe(auto& type) { type.Field("spritePrefix", &ReliefObject::spritePrefix); }

  // Whether the name is one of the 183 relief names.
  static bool IsKnownName(std::string_view name);

  void setObject(std::string_view objName);
  void Flip(bool fX, bool fY);
  void Scale05(float scale);
  void SetLayer(std::string_view objName);
};
