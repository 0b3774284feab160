#pragma once

#include <filesystem>

// Keeps a second copy of the game off a user folder that one copy already uses: both would write
// the same preferences and each would overwrite the other's progress.
namespace engine {

class InstanceLock {
 public:
  enum class Result { Acquired, HeldByAnother, Failed };

  // Takes the folder's lock file (created if missing) for as long as the process lives or until
  // Release. Failed means the lock file could not be made, as on a read-only folder.
  static Result Acquire(const std::filesystem::path& folder);
  static void Release();
};

}  // namespace engine
