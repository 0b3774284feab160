#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// One item of scenery on the half-cell grid (houses, trees, fences, cars, craters...). Its name
// chooses its picture, its sorting layer and, for two names, an animated overlay. The picture of a
// family name is the atlas sprite `spritePrefix` + name ("scenery/tree35"); the names are fixed
// by the level format, so the table of families lives here and the pictures in the atlases.
class MapObject : public engine::Component {
  ENGINE_COMPONENT(MapObject)
 public:
  engine::SpriteRef plate;                // shown for the name "plate"
  engine::TemplateRef baza;               // the base, whose headquarters "baza" shows
  std::string spritePrefix = "scenery/";  // where the family pictures are found
  engine::TemplateRef tower10anim;        // overlays of "tower10" and "ice_tree9"
  engine::TemplateRef ice_tree9anim;
  bool isAnimation = false;
  engine::Ref<engine::Object> anim;  // the overlay made for this object, if any

  static void Describe(auto& type) {
    type.Field("plate", &MapObject::plate)
        .Field("baza", &MapObject::baza)
        .Field("spritePrefix", &MapObject::spritePrefix)
        .Field("tower10anim", &MapObject::tower10anim)
        .Field("ice_tree9anim", &MapObject::ice_tree9anim);
  }

  // Whether the name is one of the 553 scenery names.
  static bool IsKnownName(std::string_view name);

  void setObject(std::string_view objName);
  void Flip(bool fX, bool fY);
  void Scale05(float scale);
  void SetLayer(std::string_view objName);
  void AddAnimation(std::string_view objName);

  const std::string& objName() const { return name_; }

 private:
  engine::SpriteRenderer* Renderer() const;
  std::string name_;
};
