#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Tuning values that the game's operators may change without a new build: registered defaults,
// overridden by a JSON record fetched from an address in the settings (none by default). Fetched
// values count only once activated. A record that is not a JSON object changes nothing; within
// one, a member of another type than its key's default is left out.
namespace engine {

class RemoteConfig {
 public:
  using Value = std::variant<bool, int64_t, double, std::string>;
  enum class FetchStatus { NoFetchYet, Pending, Success, Failure };
  enum class FailureReason { None, Throttled, Error };

  // How long the source may ask us to wait (a 429 reply) before the next fetch goes out.
  static constexpr int64_t kThrottleSeconds = 60;

  // The defaults fix each key's type; keys without one are never read from a fetch.
  static void SetDefaults(std::map<std::string, Value> defaults);
  // "" means no remote source: every fetch fails and the defaults stay.
  static void SetSource(std::string url);
  // Fetches the record; `done` runs on the main thread once the status is known.
  static void Fetch(std::function<void()> done);
  // Makes the last successful fetch's values the ones that reads see.
  static void Activate();

  static FetchStatus LastFetchStatus();
  static FailureReason LastFailureReason();
  // Unix seconds until which fetches are refused, after the source asked for a pause.
  static int64_t ThrottledEndTime();
  // Unix seconds of the last successful fetch; 0 for none.
  static int64_t LastFetchTime();

  // The activated value, else the default; a key without either reads as false, 0 or "".
  static bool GetBool(std::string_view key);
  static int64_t GetLong(std::string_view key);
  static double GetDouble(std::string_view key);
  static std::string GetString(std::string_view key);

  // The values a JSON record gives to the keys of `defaults`; nothing when it is not an object.
  static std::optional<std::map<std::string, Value>> ParseRecord(
      std::string_view text, const std::map<std::string, Value>& defaults);
  // Forgets defaults, fetched and activated values and the fetch state.
  static void Reset();
};

}  // namespace engine
