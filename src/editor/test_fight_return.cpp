#include "editor/test_fight_return.h"

#include "battlefield/fight.h"
#include "core/global_vars.h"
#include "editor/map_canvas.h"
#include "enemies/baza.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/time.h"

ENGINE_REGISTER(TestFightReturn);

namespace {

constexpr std::string_view kFightScene = "1";

}  // namespace

void TestFightReturn::ArmForNextFight() {
  static bool isListening = false;
  if (isListening) return;
  isListening = true;
  engine::SceneManager::AddLoadedListener([](const std::string& scene) {
    if (scene != kFightScene || MapCanvas::testFightLevel.empty()) return;
    engine::Object::Create("TestFightReturn")->AddComponent<TestFightReturn>();
  });
}

void TestFightReturn::ReturnToEditor() {
  GlobalVars::isFight = false;
  engine::SceneManager::Load(std::string(MapCanvas::kScene));
}

void TestFightReturn::Frame() {
  if (engine::Input::GetKeyDown(engine::Key::Escape) || !GlobalVars::isFight) {
    ReturnToEditor();
    return;
  }
  // The bases' armour is 0 until the fight has set it up, so a loss counts only after it had some.
  if (Baza::armor > 0) hadArmour_ = true;
  const bool ended = Fight::instance && (Fight::instance->isWin || (hadArmour_ && Baza::armor <= 0));
  endedFor_ = ended ? endedFor_ + engine::Time::deltaTime() : 0;
  if (endedFor_ >= kSecondsAfterTheEnd) ReturnToEditor();
}
