/*
 * Keeps the object tree and decides when component hooks run. A parent owns its children and World
 * owns the roots, so moving an object means moving its unique_ptr between those lists. Creating,
 * attaching, reparenting and SetActive settle activation, which UpdateActivation carries down the
 * tree. Hooks run inside these calls and may change the same objects, so state is written before a
 * hook and checked again after it.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <deque>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), transform_(*this) {}

Object::~Object() {
  // Children first, then components, so that no component outlives the objects it manages.
  children_.clear();
  components_.clear();
}

Object* Object::Create(std::string name, Object* parent) {
  std::unique_ptr<Object> made(new Object(std::move(name)));
  Object* raw = made.get();
  if (parent) {
    made->parent_ = parent;
    parent->children_.push_back(std::move(made));
    // The object is linked to its parent first, so its path and activation are already those of
    // its final place.
    raw->UpdateActivation(parent->activeInHierarchy_);
  } else {
    World::AdoptRoot(std::move(made));
    raw->UpdateActivation(true);
  }
  return raw;
}

void Object::Destroy(Object* object) {
  if (!object || object->destroying_) return;
  // The mark keeps a second call from queueing the object again; the object itself is only queued
  // here, not freed.
  object->destroying_ = true;
  World::QueueDestroy(object);
}

void Object::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  component->destroying_ = true;
  World::QueueDestroy(component);
}

void Object::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  UpdateActivation(parent_ ? parent_->activeInHierarchy_ : true);
}

// An object is active when its parent is, its own flag is set and it is not suspended. If the
// result is unchanged, the subtree is left alone, since nothing below depends on anything else
// from above.
void Object::UpdateActivation(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !suspended_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Indexes, not iterators: hooks may add components and children as they run.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i].get();
    if (now) {
      if (!component->created_) {
        // Set before the hook, so that a hook which switches the object off and on again cannot
        // run Created twice.
        component->created_ = true;
        component->Created();
        // The hook switched the object off; that nested call has already dealt with the components
        // and children, so going on would enable them wrongly.
        if (!activeInHierarchy_) return;
      }
      if (component->enabled_ && !component->destroying_) {
        World::ListComponent(component);
        component->Enabled();
        if (!component->started_) World::QueueStart(component);
        if (!activeInHierarchy_) return;
      }
    } else {
      // Routines stop for disabled components too, because those can also start them.
      World::StopRoutines(component);
      // The list index tells whether the component was really enabled. One whose own Created
      // switched the object off was never listed and so gets no Disabled.
      if (component->created_ && component->enabled_ && component->listIndex_ != static_cast<size_t>(-1)) {
        World::UnlistComponent(component);
        component->Disabled();
      }
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    children_[i]->UpdateActivation(activeInHierarchy_);
    // A child's hook changed this object, and the nested call has already passed the newer state
    // to the children.
    if (activeInHierarchy_ != now) return;
  }
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(std::move(component));
  // On an inactive object Created waits for the first activation in UpdateActivation.
  if (!activeInHierarchy_) return;
  raw->created_ = true;
  raw->Created();
  // Created may have deactivated the object or disabled or destroyed the component, so all three
  // are checked again.
  if (activeInHierarchy_ && raw->enabled_ && !raw->destroying_) {
    World::ListComponent(raw);
    raw->Enabled();
    if (!raw->started_) World::QueueStart(raw);
  }
}

// Returns null for an unregistered name. On an active object Created, and Enabled if it applies,
// have run before this returns.
Component* Object::AddComponent(std::string_view typeName) {
  const ComponentType* type = ComponentRegistry::Find(typeName);
  if (!type) return nullptr;
  std::unique_ptr<Component> made = type->Make();
  Component* raw = made.get();
  Attach(std::move(made));
  return raw;
}

size_t Object::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

// The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C. Too
// large an index means the end, which SetAsLastSibling relies on. Roots are left alone.
void Object::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto at =
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
  // Taken out before the erase, which would otherwise destroy the object.
  std::unique_ptr<Object> self = std::move(*at);
  siblings.erase(at);
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

// Hands ownership to the caller, who must store the result or the object dies with it. Null when
// it is not a direct child.
std::unique_ptr<Object> Object::Detach(Object* child) {
  const auto at =
      std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
  if (at == children_.end()) return nullptr;
  std::unique_ptr<Object> taken = std::move(*at);
  children_.erase(at);
  taken->parent_ = nullptr;
  return taken;
}

bool Object::IsDescendantOf(const Object& ancestor) const {
  for (const Object* at = parent_; at; at = at->parent_)
    if (at == &ancestor) return true;
  return false;
}

void Object::SetParent(Object* parent, bool keepWorld) {
  // Moving an object under itself or a descendant would make a cycle, so such a call does nothing.
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(*this))) return;
  // World values depend on the old parent, so they are read before the object is detached.
  const glm::vec3 worldPosition = transform_.position();
  const glm::vec3 worldEuler = transform_.eulerAngles();
  const glm::vec3 worldScale = transform_.lossyScale();
  std::unique_ptr<Object> self = parent_ ? parent_->Detach(this) : World::TakeRoot(this);
  if (!self) return;
  if (parent) {
    self->parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    World::AdoptRoot(std::move(self));
  }
  if (keepWorld) {
    transform_.SetPosition(worldPosition);
    transform_.SetEulerAngles(worldEuler);
    const glm::vec3 parentScale = parent ? parent->transform().lossyScale() : glm::vec3(1.0f);
    // Divides by the size of the parent's scale and then restores its sign: world 2 under parent
    // -4 gives 2 / 4 * -1 = -0.5. The floor of 1e-6 avoids division by zero; a zero parent scale
    // gives a local scale of 0.
    transform_.SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                             glm::sign(parentScale));
  } else {
    transform_.MarkMoved();
  }
  // Comes last, so hooks see the new parent and the final transform.
  UpdateActivation(parent ? parent->activeInHierarchy_ : true);
}

// Walks one name at a time from this object. Empty parts and "." are skipped, so "A//B" equals
// "A/B" and an empty path returns this object. ".." goes up, and null comes back above the root or
// for an unknown name. Among children of the same name the first wins.
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent_;
      if (!at) return nullptr;
      continue;
    }
    const Object* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Object*>(at);
}

// Searches breadth first, so the match nearest to this object wins; the object itself is not
// tested.
Object* Object::FindDeep(std::string_view name) const {
  std::deque<const Object*> queue{this};
  while (!queue.empty()) {
    const Object* at = queue.front();
    queue.pop_front();
    for (const auto& child : at->children_) {
      if (child->name_ == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

// Leaves activation as it is, and reaches inactive children as well.
void Object::StopRoutinesInSubtree() {
  for (const auto& component : components_) World::StopRoutines(component.get());
  for (const auto& child : children_) child->StopRoutinesInSubtree();
}

}  // namespace engine
