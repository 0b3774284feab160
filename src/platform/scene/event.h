#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/registry.h"

// Events that controls raise (a button's click, a slider's new value). Scene data binds them to
// handlers of components by "Path:Type.Handler", with an optional fixed argument in brackets, and
// several bindings separated by ";":
//   <Button onClick="Windows/Pause:PauseWindow.Resume; Sound:Clicks.Play(2)"/>
// Code adds listeners at run time. A binding whose target is gone is skipped.
namespace engine {

struct BoundCall {
  Ref<Component> target;
  const HandlerInfo* handler = nullptr;
  HandlerArg fixed;
  bool hasFixed = false;
};

template <typename... Arg>
class Event {
  static_assert(sizeof...(Arg) <= 1, "an event carries at most one value");

 public:
  void AddListener(std::function<void(Arg...)> listener) { listeners_.push_back(std::move(listener)); }
  // Removes the listeners added by code; the bindings of scene data stay, as they were authored.
  void RemoveAllListeners() { listeners_.clear(); }
  bool empty() const { return listeners_.empty() && bound_.empty(); }

  void Invoke(Arg... value) const {
    const std::vector<BoundCall> bound = bound_;
    for (const BoundCall& call : bound) {
      Component* target = call.target.TryGet();
      if (!target) continue;
      if (call.hasFixed) {
        call.handler->call(*target, call.fixed);
      } else if constexpr (sizeof...(Arg) == 1) {
        call.handler->call(*target, ToArg(value...));
      } else {
        call.handler->call(*target, HandlerArg{});
      }
    }
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(value...);
  }

  std::vector<BoundCall>& bound() { return bound_; }
  const std::vector<BoundCall>& bound() const { return bound_; }

 private:
  template <typename V>
  static HandlerArg ToArg(const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
      return value;
    } else if constexpr (std::is_integral_v<V>) {
      return static_cast<int>(value);
    } else if constexpr (std::is_floating_point_v<V>) {
      return static_cast<float>(value);
    } else {
      return std::string(value);
    }
  }

  std::vector<BoundCall> bound_;
  std::vector<std::function<void(Arg...)>> listeners_;
};

// Parses the bindings of an event; shared by every event type.
bool ParseBindings(std::string_view text, std::vector<BoundCall>& bound, LoadContext& context);

template <typename... Arg>
struct FieldCodec<Event<Arg...>> {
  static bool Parse(std::string_view text, Event<Arg...>& value, LoadContext& context) {
    return ParseBindings(text, value.bound(), context);
  }
  static void Copy(const Event<Arg...>& from, Event<Arg...>& to, const CloneMap& map) {
    to.bound() = from.bound();
    for (BoundCall& call : to.bound()) {
      const auto mapped = map.find(call.target.TryGet());
      if (mapped != map.end()) call.target = Ref<Component>(static_cast<Component*>(mapped->second));
    }
  }
};

}  // namespace engine
