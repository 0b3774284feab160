#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's requests to its own server: form POSTs to GlobalVars::CurrServer with a `type` field,
// answered by a JSON record (PlayerSave). Completions and every callback run on the main thread.
// Each holder keeps static state only.

// Asks for the player's server user id, which belongs to the player's id at the game service.
class HTTPGetID {
 public:
  using Complete = std::function<void(const std::string& uid)>;
  using Error = std::function<void()>;

  // Callbacks of the latest call; every reply goes to them.
  static inline Complete OnComplete;
  static inline Error OnError;

  // No busy flag: a second call sends a second request.
  static void GetID(const std::string& platformId, Complete onComplete, Error onError);
};

// Fetches the save stored on the server.
class HTTPLoad {
 public:
  using Complete = std::function<void(const std::string& save)>;
  using Error = std::function<void()>;

  static inline Complete OnComplete;
  static inline Error OnError;
  static inline bool isBusy = false;

  // Completes with the unscrambled whole-save string, or "" when the server holds none. A stored
  // text that does not unscramble into a whole save is a failure, never "no save".
  static void Load(Complete onComplete, Error onError, bool isGetTime);
};

// Stores the current whole save on the server. The caller learns nothing of the outcome.
class HTTPSave {
 public:
  static inline bool isBusy = false;
  // Set while the player chooses between this device's progress and the server's: until then
  // nothing may overwrite the server's copy.
  static inline bool isHeldForChoice = false;

  static void Save();
};

// The action log's entry point. Notable actions (an upgrade bought, an achievement taken, a win)
// are reported here. They go to the debug log only: nothing is stored or sent to the server.
class HTTPLog {
 public:
  // Writes "action TYPE: a, b, c" to the debug log.
  static void Log(std::string_view actionType, const std::vector<std::string>& parameters);
};
