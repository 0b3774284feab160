#pragma once

#include <epoxy/gl.h>

#include <string>

// The drawing code's shared GL state. Only sources of render/ and app/ include this header.
namespace engine::gpu {

// True once a GLES 3 context is current and the shaders are built.
bool Ready();
// Builds the shaders and buffers in the current context; false with `error` set when they fail.
bool Init(std::string& error);
void Shutdown();

// Marks a call into the graphics driver. The driver keeps allocations of its own for the life of
// the process and frees nothing when it is unloaded; in sanitised builds the leak checker looks
// away from what it allocates inside such a scope.
struct DriverScope {
  DriverScope();
  ~DriverScope();
  DriverScope(const DriverScope&) = delete;
  DriverScope& operator=(const DriverScope&) = delete;
};

// The framebuffer that drawing goes to when no render texture is the target (the window's).
inline constexpr GLuint kBackBuffer = 0;

}  // namespace engine::gpu

#include <glm/glm.hpp>

namespace engine {
class DrawList;
}

namespace engine::gpu {

// Where a draw list goes: a framebuffer, the pixel rectangle inside it, and the matrix from the
// list's space to clip space (render textures flip it so that their row 0 is the picture's top).
struct Pass {
  GLuint framebuffer = kBackBuffer;
  glm::ivec4 viewport{0};
  glm::mat4 projection{1.0f};
};

// Clears the pass's viewport: colour (premultiplied by the caller) when given, and the stencil.
void Clear(const Pass& pass, const glm::vec4* color);
void Submit(const DrawList& list, const Pass& pass);

struct Counters {
  int drawCalls = 0;
  int submissions = 0;
};
Counters& FrameCounters();

// For measuring the drawing's own cost: while recording, every clear and submission is kept as
// well as done, and Replay does exactly those again, without any scene walk or sorting.
void StartRecording();
void StopRecording();
// False when nothing was recorded.
bool Replay();

}  // namespace engine::gpu
