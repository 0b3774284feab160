#include "platform/scene/scene_manager.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace engine {
namespace {

// Hooks the tween manager into the frame loop once, when the program starts.
const bool registered = [] {
  World::AddSystem(FramePhase::Tweens, [] { Tweens::Update(Time::kFrameTime); });
  return true;
}();

}  // namespace
}  // namespace engine
