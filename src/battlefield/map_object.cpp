/*
 * Gives a piece of scenery its look from its name alone. setObject chooses the picture, then calls
 * SetLayer for the sorting layer and AddAnimation for the overlay that two names have. Flip and
 * Scale05 are independent of the name and can be applied afterwards. Missing pictures and layers
 * are logged, and the object keeps what it had.
 */
#include "battlefield/map_object.h"

#include <set>
#include <string>

#include "battlefield/name_families.h"
#include "enemies/baza.h"
#include "platform/base/log.h"
#include "platform/scene/layers.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

ENGINE_REGISTER(MapObject);

namespace {

// The overlay sits a hair in front of the object it animates.
constexpr glm::vec3 kOverlayOffset{0, 0, -0.001f};

// Pairs a name with a pointer to a member, so one constant table can serve all objects while each
// supplies its own template.
struct Overlay {
  std::string_view name;
  engine::TemplateRef MapObject::*original;
};
constexpr Overlay kOverlays[] = {{"tower10", &MapObject::tower10anim},
                                 {"ice_tree9", &MapObject::ice_tree9anim}};

void SetSortingLayer(engine::SpriteRenderer& renderer, std::string_view layer) {
  const int index = engine::Layers::SortingIndexOf(layer);
  if (index < 0) {
    engine::log::Warning("no sorting layer named '{}'", layer);
    return;
  }
  renderer.sortingLayer.index = index;
}

bool SceneHasComponent(std::string_view typeName) {
  for (engine::Object* root : engine::World::Roots())
    for (engine::Component* component : root->GetComponentsInChildren<engine::Component>(true))
      if (component->TypeName() == typeName) return true;
  return false;
}

// A family picture the atlases do not have yet is reported once per name, not once per cell.
void WarnMissingPicture(const std::string& sprite) {
  static std::set<std::string> reported;
  // insert(...).second is true only the first time a name is added, which limits the warning to
  // once per name.
  if (reported.insert(sprite).second) engine::log::Warning("no picture '{}' for scenery", sprite);
}

}  // namespace

bool MapObject::IsKnownName(std::string_view name) {
  return name == "plate" || name == "baza" || FamilyNumber(name, SceneryFamilies()).has_value();
}

engine::SpriteRenderer* MapObject::Renderer() const { return GetComponent<engine::SpriteRenderer>(); }

// A name that is neither special nor in a family leaves the current picture in place, yet is still
// stored and still gets a layer.
void MapObject::setObject(std::string_view objName) {
  name_ = std::string(objName);
  engine::SpriteRenderer* renderer = Renderer();
  if (renderer) {
    if (objName == "plate") {
      renderer->sprite = plate;
    } else if (objName == "baza") {
      // The copy is made only to read the headquarters' picture and is destroyed right after, so
      // no base remains in the scene.
      if (engine::Object* copy = engine::Templates::Instantiate(baza.path)) {
        const auto* base = copy->GetComponent<Baza>();
        if (const auto* shown =
                base && base->mainBaza ? base->mainBaza->GetComponent<engine::SpriteRenderer>() : nullptr)
          renderer->sprite = shown->sprite;
        engine::Object::Destroy(copy);
      }
    } else if (FamilyNumber(objName, SceneryFamilies())) {
      const std::string sprite = spritePrefix + name_;
      if (engine::SpriteRef picture = engine::SpriteRef::Named(sprite))
        renderer->sprite = picture;
      else
        WarnMissingPicture(sprite);
    }
  }
  SetLayer(objName);
  AddAnimation(objName);
}

void MapObject::SetLayer(std::string_view objName) {
  engine::SpriteRenderer* renderer = Renderer();
  if (!renderer) return;
  // The prefix alone is not enough: the whole name has to belong to a family, otherwise the object
  // is sorted with the buildings.
  const bool isCrater = objName.starts_with("voronka") && FamilyNumber(objName, SceneryFamilies());
  SetSortingLayer(*renderer, isCrater ? "rangeLayer" : "buildingLayer");
}

void MapObject::AddAnimation(std::string_view objName) {
  // Cleared first, so a name without an overlay, or a failed instantiation, leaves no reference to
  // an earlier one.
  anim = nullptr;
  const Overlay* overlay = nullptr;
  for (const Overlay& candidate : kOverlays)
    if (candidate.name == objName) overlay = &candidate;
  if (!overlay) return;
  engine::Object* made = engine::Templates::Instantiate((this->*overlay->original).path, &object());
  if (!made) return;
  made->transform().SetLocalPosition(kOverlayOffset);
  anim = made;
  // Set although the overlay starts inactive: Map::ConstructObject reads this flag to collect
  // animated objects.
  isAnimation = true;
  made->SetActive(false);
  // In the level editor the overlay shows at once; on a map it waits until the map is built.
  if (SceneHasComponent("MapCanvas")) {
    if (auto* renderer = made->GetComponentInChildren<engine::SpriteRenderer>(true))
      SetSortingLayer(*renderer, "azsFire");
    made->SetActive(true);
  }
}

void MapObject::Flip(bool fX, bool fY) {
  if (engine::SpriteRenderer* renderer = Renderer()) {
    renderer->flipX = fX;
    renderer->flipY = fY;
  }
}

void MapObject::Scale05(float scale) { transform().SetLocalScale({scale, scale, 1}); }
