#pragma once

#include <vector>

#include "core/small_windows_class.h"

class GlobalManager;

// The announcement that towers can now be upgraded one level higher; a window of the queue.
class NewLevelWeapWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(NewLevelWeapWindow)
 public:
  static constexpr float kAppearDelay = 0.2f;
  static constexpr float kGrowSeconds = 1;
  static constexpr float kStartScale = 0.6f;

  // Entry i announces tower level i + 2.
  std::vector<engine::Ref<engine::Object>> levelsObj;
  GlobalManager* GM = nullptr;
  int announcedLevel = 0;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("levelsObj", &NewLevelWeapWindow::levelsObj);
  }

  void SetStartParams(int weapLevel, GlobalManager* obj);
  void StartDo();

 protected:
  void Enabled() override;

 private:
  engine::Routine Appear();
};
