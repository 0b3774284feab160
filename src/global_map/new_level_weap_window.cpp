/*
 * Shows the entry for one tower level and brings the window in with a short growth. Enabling it
 * parks the window far out of view and starts a routine that waits, moves it to its place and
 * scales it up. SetStartParams separately picks which entry is visible.
 */
#include "global_map/new_level_weap_window.h"

#include "platform/base/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

ENGINE_REGISTER(NewLevelWeapWindow);

namespace {

// The first tower level an entry announces.
constexpr int kFirstAnnouncedLevel = 2;
constexpr float kOutOfSight = 500000;

}  // namespace

void NewLevelWeapWindow::SetStartParams(int weapLevel, GlobalManager* obj) {
  engine::log::Debug("NewLevelWeapW SetStart");
  GM = obj;
  announcedLevel = weapLevel;
  // Level 3 lights entry 1; a level with no entry, such as 1, hides them all.
  for (size_t i = 0; i < levelsObj.size(); ++i)
    if (levelsObj[i]) levelsObj[i]->SetActive(weapLevel == static_cast<int>(i) + kFirstAnnouncedLevel);
}

void NewLevelWeapWindow::Enabled() {
  SmallWindowsClass::Enabled();
  StartDo();
}

void NewLevelWeapWindow::StartDo() {
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, kOutOfSight});
  StartRoutine(Appear());
}

engine::Routine NewLevelWeapWindow::Appear() {
  co_await engine::WaitSeconds{kAppearDelay};
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) co_return;
  rect->SetAnchoredPosition({0, 0});
  // Read before the shrink, because this scale is the one the tween grows back to.
  const glm::vec3 normal = transform().localScale();
  transform().SetLocalScale(normal * kStartScale);
  engine::Tweens::Scale(transform(), normal, kGrowSeconds).SetTarget(*this);
}
