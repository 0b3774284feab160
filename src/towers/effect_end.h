#pragma once

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// A pooled picture effect (an explosion, a smoke puff) that gives itself back to the pool when its
// clip raises the "Despawn" event at its end.
class EffectEnd : public engine::Component {
  ENGINE_COMPONENT(EffectEnd)

 public:
  static void Describe(auto& type) { type.Handler("Despawn", &EffectEnd::Despawn); }
  void Despawn();
};
