#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace engine {

class Component;

// A named node of the scene tree, with a transform, components and children. The tree owns its
// objects; `Destroy` takes effect at the end of the frame.
class Object final : public Lived {
 public:
  // A new active object under `parent`, or a root of the current scene when there is none.
  static Object* Create(std::string name, Object* parent = nullptr);
  // A copy of `original` and its subtree: its registered fields are copied, and handles that point
  // inside the original subtree point at the copy's counterparts.
  static Object* Clone(const Object& original, Object* parent = nullptr);
  static void Destroy(Object* object);
  static void Destroy(Component* component);

  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs the enabled and disabled hooks of the subtree inside this call.
  void SetActive(bool active);
  bool isDestroying() const { return destroying_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  Object* child(size_t index) const { return children_[index].get(); }
  size_t siblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Moves this object under `parent` (null: a root of its scene). With `keepWorld` the world
  // position, rotation and scale stay as they are.
  void SetParent(Object* parent, bool keepWorld = true);
  // A descendant by a path of names such as "Panel/Button"; "" and "." are this object.
  Object* Find(std::string_view path) const;
  // The first descendant with this name at any depth, breadth first.
  Object* FindDeep(std::string_view name) const;
  bool IsDescendantOf(const Object& ancestor) const;
  // "Root/Panel/Button", for messages.
  std::string Path() const;

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = made.get();
    Attach(std::move(made));
    return raw;
  }
  // A component by its registered type name; null if no such type is registered.
  Component* AddComponent(std::string_view typeName);

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_)
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
      if (T* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Object* at = this; at; at = at->parent_)
      if (T* found = at->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Builder;
  friend struct TemplateActivation;
  friend struct CloneBuilder;
  friend class Component;

  explicit Object(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void UpdateActivation(bool parentActive);
  void StopRoutinesInSubtree();
  std::unique_ptr<Object> Detach(Object* child);
  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_)
      if (T* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  // Set while a template is being built, so that no hook runs before every field is in place.
  bool suspended_ = false;
  Transform transform_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
