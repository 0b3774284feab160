#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// Put into the fight scene while it fights a level handed over by the level editor: every way out
// of that fight (Escape, the fight's exit to the map, its end) goes back to the editor, which
// opens the level it handed over. A test fight plays on a copy of the preferences kept in memory
// and without the server's address and user id, so nothing it does is stored or sent.
class TestFightReturn : public engine::Component {
  ENGINE_COMPONENT(TestFightReturn)
 public:
  static constexpr float kSecondsAfterTheEnd = 3;

  static void Describe(auto&) {}
  // Makes the fight scene that opens next carry the return, and sets the progress aside.
  static void BeginTestFight();
  // The stored progress, server and user id back as they were before the test fight.
  static void EndTestFight();
  static void ReturnToEditor();

 protected:
  void Frame() override;

 private:
  static inline bool isTestFight_ = false;
  static inline std::string savedServer_;
  static inline std::string savedUserID_;
  float endedFor_ = 0;
  bool hadArmour_ = false;
};
