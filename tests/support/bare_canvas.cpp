/*
 * Builds and takes down a minimal stage for window tests. The world, tweens, event system and
 * preferences are shared by the whole process, so they are cleared before the application opens;
 * otherwise an earlier test's leftovers would reach the new canvas.
 */
#include "support/bare_canvas.h"

#include "platform/app/app_loop.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"

bool OpenBareCanvas(std::string& error) {
  engine::World::Reset();
  engine::Tweens::Reset();
  engine::EventSystem::Reset();
  engine::Preferences::DeleteAll();
  engine::AppOptions options;
  options.headless = true;
  if (!engine::AppLoop::Open(options, error)) return false;
  if (!engine::Templates::BuildSceneText(R"(<scene><object name="Canvas"><Canvas/></object></scene>)")) {
    error = engine::Templates::LastError();
    return false;
  }
  engine::Localization::SetCurrentLanguage("English");
  return true;
}

void CloseBareCanvas() {
  engine::World::Reset();
  engine::Tweens::Reset();
  engine::AppLoop::Close();
}
