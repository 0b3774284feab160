#include "platform/audio/audio.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

// Hooks the mix into the frame loop once, when the program starts: sources without a device
// advance by the logic frame, so a fight run headless hears the same ends of its sounds.
const bool registered = [] {
  World::AddSystem(FramePhase::EndOfFrame, [] { Audio::Update(Time::kFrameTime); });
  return true;
}();

}  // namespace
}  // namespace engine
