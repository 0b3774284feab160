#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Enemy;
namespace engine {
class Animator;
class Text;
class Transform;
}  // namespace engine

// The bars over an enemy: life, armour and shield dome, each a fraction shown by its x scale.
class LifeLine : public engine::Component {
  ENGINE_COMPONENT(LifeLine)
 public:
  engine::Ref<Enemy> enemy;  // linked by the enemy pool
  engine::Ref<engine::Object> redLine;
  engine::Ref<engine::Object> blueLine;
  engine::Ref<engine::Object> greenLine;
  engine::Ref<engine::Object> greenShield;

  static void Describe(auto& type) {
    type.Field("redLine", &LifeLine::redLine)
        .Field("blueLine", &LifeLine::blueLine)
        .Field("greenLine", &LifeLine::greenLine)
        .Field("greenShield", &LifeLine::greenShield);
  }

  // Redraws the bars from the enemy's values, unclamped.
  void SetLines();
};

// A floating text over its owner: money earned or a critical hit. Its clip plays when the object is
// activated and ends it through `RemoveThis`.
class MoneyPlus : public engine::Component {
  ENGINE_COMPONENT(MoneyPlus)
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Animator> anim;

  static void Describe(auto& type) {
    type.Field("text", &MoneyPlus::text)
        .Field("anim", &MoneyPlus::anim)
        .Handler("RemoveThis", &MoneyPlus::RemoveThis);
  }

  void setText(const std::string& txt);
  // Shows the text and plays the clip from its start, also over a popup that is still rising.
  void Pop(const std::string& txt);
  void RemoveThis();

 protected:
  // A popup hidden with its owner stays hidden until the owner activates it anew.
  void Disabled() override;
};
