#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/pointer_events.h"

// The capsule of a fight: it may drop once from a dying enemy past the fight's middle; a tap takes
// it and it flies into the interface. Only a won fight turns it into the capsule waiting to be
// opened; a lost or abandoned fight drops it.
class CapsuleInFight : public engine::Component, public engine::PointerClickHandler {
  ENGINE_COMPONENT(CapsuleInFight)

 public:
  static constexpr const char* kTemplate = "collections/capsule_in_fight";
  static inline bool isAvailable = false;
  static inline bool isActive = false;
  static inline bool isGet = false;
  static inline CapsuleInFight* instance = nullptr;

  // The capsule on the field (with its tap collider), its spinning model, and the capsule as the
  // interface shows it once taken.
  engine::Ref<engine::Object> capsule;
  engine::Ref<engine::Object> card3d;
  engine::Ref<engine::Object> capsuleInUI;

  static void Describe(auto& type) {
    type.Field("capsule", &CapsuleInFight::capsule)
        .Field("card3d", &CapsuleInFight::card3d)
        .Field("capsuleInUI", &CapsuleInFight::capsuleInUI);
  }

  // At every fight start: whether a capsule may drop in this fight.
  void SetStartParams();
  // The drop rule, asked at every enemy death handled in full.
  static bool MayDropNow();
  // Drops the capsule at a world position when the rule allows it.
  static void TryDropAt(glm::vec3 position);
  void Activation(float x, float y, float z);
  void StopCapsule();
  // A tap on the capsule: taken, it flies into the interface.
  void Take();
  void OnPointerClick(engine::PointerEvent& event) override { Take(); }
  // The rarity (1 to 3) a win awards for the taken capsule; sets Capsules::IsForced for a forced
  // level won for the first time.
  static int AwardedRarity();

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  void Spin();
};
