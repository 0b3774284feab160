#include "platform/render/gpu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/base/log.h"
#include "platform/render/draw_list.h"

namespace engine::gpu {
namespace {

// The shaders' language: 3.00, or 3.20 where the textures are chosen by an index (see below).
constexpr const char* kLanguage = "#version 300 es\n";
constexpr const char* kIndexingLanguage = "#version 320 es\n";

constexpr const char* kVertexShader = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aEffects;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vEffects;
void main() {
  vUv = aUv;
  vColor = aColor;
  vEffects = aEffects;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Effects: x is the burn-away amount. The burn eats the picture where a value noise falls below
// the amount, with a hot rim just ahead of the edge.
constexpr const char* kFragmentHead = R"(precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec4 vEffects;
uniform sampler2D uTextures[8];
uniform float uAlphaCutoff;
out vec4 outColor;
)";

constexpr const char* kNoise = R"(float Hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x), u.y);
}
)";

constexpr const char* kMainHead = R"(void main() {
  int slot = int(vEffects.y * 255.0 + 0.5);
  vec4 color = Sample(slot, vUv, dFdx(vUv), dFdy(vUv)) * vColor;
)";

constexpr const char* kBurn = R"(  if (vEffects.x > 0.0) {
    float n = 0.65 * Noise(vUv * 96.0) + 0.35 * Noise(vUv * 260.0);
    if (n < vEffects.x * 1.05) discard;
    float rim = smoothstep(vEffects.x * 1.05 + 0.08, vEffects.x * 1.05, n);
    color.rgb = mix(color.rgb, vec3(1.0, 0.45, 0.1) * color.a, rim);
  }
)";

constexpr const char* kMainTail = R"(  if (color.a <= uAlphaCutoff) discard;
  outColor = color;
}
)";

// How a fragment shader picks the texture its vertices name.
enum class Choice : uint8_t {
  // A chain of branches, one for each texture of the draw.
  Branches,
  // The texture array indexed by the slot. The language allows this only where the index is the
  // same for all the pixels shaded together; a software renderer shades a block of pixels of one
  // triangle at a time, and a triangle's corners all name one texture, so there it holds.
  Index,
};

const char* LanguageOf(Choice choice) { return choice == Choice::Index ? kIndexingLanguage : kLanguage; }

// The fragment shader of a draw over `slots` textures. Each vertex names its texture among them;
// the gradients are taken outside the choice so that mipmapping holds where neighbouring pixels
// sample different textures. A software renderer samples every branch of a chain for every pixel,
// so each draw uses the chain with no more branches than it has textures (a chain of eight made
// the ground's bake and every frame four to five times slower), or the index where it may. For the
// same reason the burn-away is left out of the shaders of draws in which nothing burns.
std::string FragmentShader(Choice choice, int slots, bool burns) {
  std::string source = LanguageOf(choice);
  source += kFragmentHead;
  source += "vec4 Sample(int slot, vec2 uv, vec2 dx, vec2 dy) {\n";
  if (choice == Choice::Index) {
    source += "  return textureGrad(uTextures[slot], uv, dx, dy);\n}\n";
  } else {
    for (int slot = 0; slot + 1 < slots; ++slot)
      source += "  if (slot == " + std::to_string(slot) + ") return textureGrad(uTextures[" +
                std::to_string(slot) + "], uv, dx, dy);\n";
    source += "  return textureGrad(uTextures[" + std::to_string(slots - 1) + "], uv, dx, dy);\n}\n";
  }
  if (burns) source += kNoise;
  source += kMainHead;
  if (burns) source += kBurn;
  source += kMainTail;
  return source;
}

constexpr float kMaskAlphaCutoff = 0.1f;
constexpr float kNoCutoff = -1.0f;

// A linked sprite program: one for each number of textures a draw can use, with the burn-away and
// without.
struct Program {
  GLuint name = 0;
  GLint projection = -1;
  GLint alphaCutoff = -1;
};

struct State {
  bool ready = false;
  // By whether the draw burns, then by its number of textures less one.
  std::array<std::array<Program, DrawList::kTextureSlots>, 2> programs;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLuint white = 0;
  Counters counters;
  // The index buffer's contents being put together, kept for its capacity.
  std::vector<uint32_t> indices;
};

State& TheState() {
  static State state;
  return state;
}

GLuint Compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::array<char, 2048> text{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    error = std::string("a shader does not compile: ") + text.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// The software renderer's name begins so in the driver's renderer string.
constexpr std::string_view kSoftwareRenderer = "llvmpipe";
// The language version (times ten) that allows indexing the texture array.
constexpr int kIndexingVersion = 32;

// The index where the renderer shades one triangle at a time and the language allows it.
Choice ChoiceForDriver() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool software = renderer && std::string_view(renderer).starts_with(kSoftwareRenderer);
  return software && !epoxy_is_desktop_gl() && epoxy_gl_version() >= kIndexingVersion ? Choice::Index
                                                                                      : Choice::Branches;
}

// Links the vertex shader with the fragment shader for `slots` textures and leaves it in use.
bool Link(GLuint vertex, Choice choice, int slots, bool burns, Program& program, std::string& error) {
  const std::string source = FragmentShader(choice, slots, burns);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, source.c_str(), error);
  if (!fragment) return false;
  program.name = glCreateProgram();
  glAttachShader(program.name, vertex);
  glAttachShader(program.name, fragment);
  glLinkProgram(program.name);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
  if (!linked) {
    error = "the sprite shader does not link";
    return false;
  }
  program.projection = glGetUniformLocation(program.name, "uProjection");
  program.alphaCutoff = glGetUniformLocation(program.name, "uAlphaCutoff");
  glUseProgram(program.name);
  return true;
}

void ApplyState(DrawState state, const Program& program) {
  if (state.blend == BlendMode::Additive) {
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glUniform1f(program.alphaCutoff, state.stencil == StencilMode::WriteMask ? kMaskAlphaCutoff : kNoCutoff);
  switch (state.stencil) {
    case StencilMode::Off:
      glDisable(GL_STENCIL_TEST);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      break;
    case StencilMode::WriteMask:
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(GL_ALWAYS, 1, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      break;
    case StencilMode::InsideMask:
    case StencilMode::OutsideMask:
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(state.stencil == StencilMode::InsideMask ? GL_EQUAL : GL_NOTEQUAL, 1, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      break;
  }
}

// The clip rectangle, given in the list's space, as a scissor box of the framebuffer.
glm::ivec4 ScissorOf(glm::vec4 clip, const Pass& pass) {
  glm::vec2 low(1e9f), high(-1e9f);
  for (const glm::vec2 corner : {glm::vec2(clip.x, clip.y), glm::vec2(clip.x + clip.z, clip.y + clip.w)}) {
    const glm::vec4 ndc = pass.projection * glm::vec4(corner, 0.0f, 1.0f);
    const glm::vec2 pixel(pass.viewport.x + (ndc.x * 0.5f + 0.5f) * static_cast<float>(pass.viewport.z),
                          pass.viewport.y + (ndc.y * 0.5f + 0.5f) * static_cast<float>(pass.viewport.w));
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  const glm::ivec2 from(static_cast<int>(std::lround(low.x)), static_cast<int>(std::lround(low.y)));
  const glm::ivec2 to(static_cast<int>(std::lround(high.x)), static_cast<int>(std::lround(high.y)));
  return {from.x, from.y, std::max(0, to.x - from.x), std::max(0, to.y - from.y)};
}

void BindPass(const Pass& pass) {
  glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
  glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
}

// Builds the sprite programs for `choice`; on failure deletes what was made and sets `error`.
bool BuildPrograms(Choice choice, State& s, std::string& error) {
  std::string vertexSource = LanguageOf(choice);
  vertexSource += kVertexShader;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource.c_str(), error);
  if (!vertex) return false;
  static_assert(DrawList::kTextureSlots == 8, "the fragment shader declares eight textures");
  constexpr std::array<GLint, DrawList::kTextureSlots> kUnits = {0, 1, 2, 3, 4, 5, 6, 7};
  bool built = true;
  for (const bool burns : {false, true})
    for (int slots = 1; built && slots <= DrawList::kTextureSlots; ++slots) {
      Program& program = s.programs[burns ? 1 : 0][static_cast<size_t>(slots - 1)];
      built = Link(vertex, choice, slots, burns, program, error);
      if (built)
        glUniform1iv(glGetUniformLocation(program.name, "uTextures"), DrawList::kTextureSlots, kUnits.data());
    }
  glDeleteShader(vertex);
  if (!built) {
    for (auto& programs : s.programs)
      for (Program& program : programs) {
        if (program.name) glDeleteProgram(program.name);
        program = {};
      }
  }
  return built;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
DriverScope::DriverScope() { __lsan_disable(); }
DriverScope::~DriverScope() { __lsan_enable(); }
#else
DriverScope::DriverScope() = default;
DriverScope::~DriverScope() = default;
#endif

bool Ready() { return TheState().ready; }

bool Init(std::string& error) {
  const DriverScope driver;
  State& s = TheState();
  if (s.ready) return true;
  // The index where it may be used; should its shaders fail to build, the chains.
  const Choice choice = ChoiceForDriver();
  if (!(choice == Choice::Index && BuildPrograms(choice, s, error)) &&
      !BuildPrograms(Choice::Branches, s, error))
    return false;
  error.clear();

  glGenVertexArrays(1, &s.vertexArray);
  glBindVertexArray(s.vertexArray);
  glGenBuffers(1, &s.vertexBuffer);
  glGenBuffers(1, &s.indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, s.vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, effects)));

  const std::array<uint8_t, 4> white{255, 255, 255, 255};
  glGenTextures(1, &s.white);
  glBindTexture(GL_TEXTURE_2D, s.white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  s.ready = true;
  return true;
}

void Shutdown() {
  const DriverScope driver;
  State& s = TheState();
  if (!s.ready) return;
  for (const auto& programs : s.programs)
    for (const Program& program : programs) glDeleteProgram(program.name);
  glDeleteBuffers(1, &s.vertexBuffer);
  glDeleteBuffers(1, &s.indexBuffer);
  glDeleteVertexArrays(1, &s.vertexArray);
  glDeleteTextures(1, &s.white);
  s = State{};
}

namespace {

// One recorded call: a clear (with its colour, if any) or a submission of a copy of the list.
struct RecordedStep {
  Pass pass;
  std::optional<glm::vec4> clearColor;
  bool isClear = false;
  DrawList list;
};

struct Recording {
  bool on = false;
  std::vector<RecordedStep> steps;
};

Recording& TheRecording() {
  static Recording recording;
  return recording;
}

}  // namespace

void StartRecording() {
  TheRecording().steps.clear();
  TheRecording().on = true;
}

void StopRecording() { TheRecording().on = false; }

bool Replay() {
  Recording& recording = TheRecording();
  if (recording.steps.empty()) return false;
  const bool wasOn = std::exchange(recording.on, false);
  for (const RecordedStep& step : recording.steps) {
    if (step.isClear)
      Clear(step.pass, step.clearColor ? &*step.clearColor : nullptr);
    else
      Submit(step.list, step.pass);
  }
  recording.on = wasOn;
  return true;
}

void Clear(const Pass& pass, const glm::vec4* color) {
  if (TheRecording().on)
    TheRecording().steps.push_back({pass, color ? std::optional(*color) : std::nullopt, true, {}});
  const DriverScope driver;
  BindPass(pass);
  glEnable(GL_SCISSOR_TEST);
  glScissor(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xff);
  glClearStencil(0);
  GLbitfield bits = GL_STENCIL_BUFFER_BIT;
  if (color) {
    glClearColor(color->r, color->g, color->b, color->a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  glClear(bits);
  glDisable(GL_SCISSOR_TEST);
}

void Submit(const DrawList& list, const Pass& pass) {
  if (TheRecording().on) TheRecording().steps.push_back({pass, std::nullopt, false, list});
  State& s = TheState();
  s.counters.submissions += list.submissions();
  if (!s.ready || list.empty()) return;
  const DriverScope driver;
  BindPass(pass);
  glBindVertexArray(s.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, s.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex)),
               list.vertices().data(), GL_STREAM_DRAW);
  // The batches' indices one after another, each drawn from its own offset.
  s.indices.clear();
  for (const DrawList::Batch& batch : list.batches())
    s.indices.insert(s.indices.end(), batch.indices.begin(), batch.indices.end());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.indices.size() * sizeof(uint32_t)),
               s.indices.data(), GL_STREAM_DRAW);
  GLuint current = 0;
  size_t nextIndex = 0;
  for (const DrawList::Batch& batch : list.batches()) {
    const size_t firstIndex = std::exchange(nextIndex, nextIndex + batch.indices.size());
    if (batch.clip) {
      const glm::ivec4 box = ScissorOf(*batch.clip, pass);
      if (box.z == 0 || box.w == 0) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(box.x, box.y, box.z, box.w);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    const Program& program =
        s.programs[batch.burns ? 1 : 0]
                  [static_cast<size_t>(std::clamp(batch.textureCount, 1, DrawList::kTextureSlots) - 1)];
    if (program.name != current) {
      current = program.name;
      glUseProgram(program.name);
      glUniformMatrix4fv(program.projection, 1, GL_FALSE, &pass.projection[0][0]);
    }
    ApplyState(batch.state, program);
    for (int slot = 0; slot < batch.textureCount; ++slot) {
      const Texture& texture = batch.textures[static_cast<size_t>(slot)];
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
      glBindTexture(GL_TEXTURE_2D, texture.glName() ? texture.glName() : s.white);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    ++s.counters.drawCalls;
  }
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

Counters& FrameCounters() { return TheState().counters; }

}  // namespace engine::gpu
