#pragma once

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// Put into the fight scene while it fights a level handed over by the level editor: every way out
// of that fight (Escape, the fight's exit to the map, its end) goes back to the editor, which
// opens the level it handed over.
class TestFightReturn : public engine::Component {
  ENGINE_COMPONENT(TestFightReturn)
 public:
  static constexpr float kSecondsAfterTheEnd = 3;

  static void Describe(auto&) {}
  // Makes the fight scene that opens next carry the return.
  static void ArmForNextFight();
  static void ReturnToEditor();

 protected:
  void Frame() override;

 private:
  float endedFor_ = 0;
  bool hadArmour_ = false;
};
