#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/pointer_events.h"

// The quest drive of a fight: shown when the level's unfound drive lies in the fight's mode, it
// bobs over the map until tapped; a tap picks it up. Only a won fight turns the pickup into a found
// drive; a lost, retried or abandoned fight drops it.
class USBInFight : public engine::Component, public engine::PointerClickHandler {
  ENGINE_COMPONENT(USBInFight)

 public:
  // The pickup lies within this distance of the map's centre on both axes, where every level has
  // ground.
  static constexpr float kSpread = 2;
  static constexpr float kDepth = -5;

  static inline bool isGet = false;
  static inline USBInFight* instance = nullptr;

  // The pickup with its tap area, the drive picture that bobs, its shadow and its coloured part.
  engine::Ref<engine::Object> pickup;
  engine::Ref<engine::Object> usb;
  engine::Ref<engine::Object> shadow;
  engine::Ref<engine::SpriteRenderer> colorSpr;
  // The words left where the drive lay once it is taken: the win keeps it.
  engine::Ref<engine::Object> takenNote;
  static constexpr float kNoteSeconds = 3;
  static constexpr float kNoteRise = 0.9f;

  static void Describe(auto& type) {
    type.Field("pickup", &USBInFight::pickup)
        .Field("usb", &USBInFight::usb)
        .Field("shadow", &USBInFight::shadow)
        .Field("colorSpr", &USBInFight::colorSpr)
        .Field("takenNote", &USBInFight::takenNote);
  }

  // At every fight start: drops what an earlier fight picked up, and lays the level's drive out
  // when it belongs to the fight's mode.
  void SetForFight();
  // Starts the bobbing and paints the drive in its detail's colour.
  void SetStartParams();
  // Whether the pickup is out on the map, waiting for its tap.
  bool IsWaiting() const;
  void PickUp();
  // The note over the place where the drive was taken, for a few seconds.
  void ShowTakenNote(const engine::Object& field);
  void OnPointerClick(engine::PointerEvent& event) override { PickUp(); }

 protected:
  void Created() override;
  void Destroyed() override;
};
