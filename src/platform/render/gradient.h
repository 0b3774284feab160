#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/registry.h"

namespace engine {

// A colour changing over 0..1 (a particle's life, a line's length), straight alpha, interpolated
// linearly between keys. Scene data: "time:colour" items separated by ";", e.g.
// "0:#ffffff; 0.6:#ffc040; 1:#ff000000". An empty gradient is opaque white.
struct Gradient {
  struct Key {
    float time = 0;
    glm::vec4 color{1.0f};
  };
  std::vector<Key> keys;

  glm::vec4 Evaluate(float time) const;
  static Gradient Solid(glm::vec4 color) { return Gradient{{{0, color}}}; }
  friend bool operator==(const Gradient&, const Gradient&) = default;
};

// A number changing over 0..1, linear between keys: "0:1; 0.5:1.4; 1:0". Empty is 1 everywhere.
struct Curve {
  struct Key {
    float time = 0;
    float value = 1;
  };
  std::vector<Key> keys;

  float Evaluate(float time) const;
  friend bool operator==(const Curve&, const Curve&) = default;
};

template <>
struct FieldCodec<Gradient> {
  static bool Parse(std::string_view text, Gradient& value, LoadContext& context);
  static void Copy(const Gradient& from, Gradient& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<Curve> {
  static bool Parse(std::string_view text, Curve& value, LoadContext& context);
  static void Copy(const Curve& from, Curve& to, const CloneMap&) { to = from; }
};

}  // namespace engine
