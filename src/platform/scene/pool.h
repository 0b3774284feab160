#pragma once

#include <glm/glm.hpp>

#include <string_view>

namespace engine {

class Object;

// Copies of templates kept for reuse: a despawned copy is deactivated and parked, and the next
// spawn of the same template wakes it up. Pooled copies keep their fields between uses; their
// enabled and disabled hooks run at each spawn and despawn. The pool forgets everything when the
// scene changes.
class Pool {
 public:
  static Object* Spawn(std::string_view templatePath, glm::vec3 position, Object* parent = nullptr);
  static void Despawn(Object* object);
  static bool IsSpawned(const Object* object);
  static size_t ParkedCount(std::string_view templatePath);
  // Makes copies ahead of time, so that the first wave does not stall.
  static void Prewarm(std::string_view templatePath, int count);
};

}  // namespace engine
