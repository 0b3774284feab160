/*
 * Keeps the logic clock as two file-wide counters that are advanced together and reset together.
 */
#include "platform/scene/time.h"

namespace engine {
namespace {

float elapsed = 0;
long frames = 0;

}  // namespace

float Time::time() { return elapsed; }
long Time::frameCount() { return frames; }

void Time::AdvanceFrame() {
  elapsed += kFrameTime;
  ++frames;
}

void Time::Reset() {
  elapsed = 0;
  frames = 0;
}

}  // namespace engine
