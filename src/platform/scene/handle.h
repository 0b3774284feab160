#pragma once

#include <memory>
#include <type_traits>

#include "platform/base/log.h"

namespace engine {

// Shared by an object or component and every handle to it; cleared when it is destroyed.
struct Lifetime {
  bool alive = true;
};

// Base of everything a `Ref` can point at.
class Lived {
 public:
  Lived() : lifetime_(std::make_shared<Lifetime>()) {}
  Lived(const Lived&) = delete;
  Lived& operator=(const Lived&) = delete;
  virtual ~Lived() { lifetime_->alive = false; }

  const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

 private:
  std::shared_ptr<Lifetime> lifetime_;
};

// A weak handle to an object or component. It tests false once its target is destroyed, and
// following it then stops the program with a message: code that needs a fact about an object after
// its end copies the fact while the object lives.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), lifetime_(target ? target->lifetime() : nullptr) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : target_(other.TryGet()), lifetime_(target_ ? target_->lifetime() : nullptr) {}

  explicit operator bool() const { return target_ && lifetime_->alive; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  T* get() const { return Checked(); }
  // The target, or null once it is gone.
  T* TryGet() const { return *this ? target_ : nullptr; }
  void Reset() {
    target_ = nullptr;
    lifetime_.reset();
  }

  // Two handles are equal when they point at the same living target, or are both empty or dead.
  friend bool operator==(const Ref& a, const Ref& b) { return a.TryGet() == b.TryGet(); }
  friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

 private:
  T* Checked() const {
    if (!target_) log::Fatal("an empty handle was followed");
    if (!lifetime_->alive) log::Fatal("a handle to a destroyed object was followed");
    return target_;
  }

  T* target_ = nullptr;
  std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace engine
