/*
 * Clones an object tree in three steps that must keep their order. Copy builds the new objects and
 * components and records each one's counterpart, CopyFields fills in the registered fields, and
 * Place links the copy to its parent or the world and activates it. Fields wait for the whole tree
 * because a handle may point at something copied later. Hooks wait for Place, so Created already
 * sees the copied fields.
 */
#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace engine {

// Copies an object tree the way a template copy is made: structure and registered fields, with
// handles inside the original subtree pointed at their counterparts in the copy.
struct CloneBuilder {
  // Keys are the originals, both objects and components; the values are raw pointers into the
  // copy, which owns them.
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;

  std::unique_ptr<Object> Copy(const Object& original) {
    std::unique_ptr<Object> copy(new Object(original.name_));
    // UpdateActivation cannot switch on a suspended object, which holds the hooks back until
    // Place.
    copy->suspended_ = true;
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.localPosition_ = original.transform_.localPosition_;
    copy->transform_.localEuler_ = original.transform_.localEuler_;
    copy->transform_.localScale_ = original.transform_.localScale_;
    map[&original] = copy.get();
    for (const auto& component : original.components_) {
      const ComponentType* type = ComponentRegistry::TypeOf(*component);
      if (!type) {
        log::Warning("{} on '{}' is not registered and is left out of the copy", component->TypeName(),
                     original.Path());
        continue;
      }
      std::unique_ptr<Component> made = type->Make();
      // Written directly instead of through SetEnabled, before the component has an object.
      made->enabled_ = component->enabled_;
      map[component.get()] = made.get();
      pairs.emplace_back(component.get(), made.get());
      copy->Attach(std::move(made));
    }
    for (const auto& child : original.children_) {
      std::unique_ptr<Object> childCopy = Copy(*child);
      childCopy->parent_ = copy.get();
      copy->children_.push_back(std::move(childCopy));
    }
    return copy;
  }

  void CopyFields() {
    for (const auto& [from, to] : pairs) {
      // Not null here, since Copy pairs up registered components only.
      const ComponentType* type = ComponentRegistry::TypeOf(*from);
      for (const FieldInfo& field : type->fields) field.copy(*from, *to, map);
    }
  }

  static void Unsuspend(Object& object) {
    object.suspended_ = false;
    for (const auto& child : object.children_) Unsuspend(*child);
  }

  static Object* Place(std::unique_ptr<Object> copy, Object* parent) {
    Object* raw = copy.get();
    if (parent) {
      raw->parent_ = parent;
      parent->children_.push_back(std::move(copy));
    } else {
      World::AdoptRoot(std::move(copy));
    }
    // The whole subtree must be released before UpdateActivation, which would otherwise still
    // count it as inactive and run no hooks.
    Unsuspend(*raw);
    raw->transform_.MarkMoved();
    raw->UpdateActivation(parent ? parent->activeInHierarchy_ : true);
    return raw;
  }
};

Object* Object::Clone(const Object& original, Object* parent) {
  CloneBuilder builder;
  std::unique_ptr<Object> copy = builder.Copy(original);
  builder.CopyFields();
  return CloneBuilder::Place(std::move(copy), parent);
}

}  // namespace engine
