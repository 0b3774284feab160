/*
 * Serves typed settings from two layers: activated values first, registered defaults beneath.
 * Fetch asks the source for a JSON record, keeps the members that fit the defaults' types in
 * `fetched`, and reports through the status fields; readers see nothing new until Activate copies
 * them to `active`. Defaults must therefore be set before a reply arrives, since a key without one
 * is dropped from it. All of this lives in one shared state with no lock.
 */
#include "platform/services/remote_config.h"

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/net/http.h"

namespace engine {
namespace {

constexpr int kTooManyRequests = 429;

struct State {
  // std::less<> lets the getters look up a string_view without building a string.
  std::map<std::string, RemoteConfig::Value, std::less<>> defaults;
  std::map<std::string, RemoteConfig::Value, std::less<>> fetched;
  std::map<std::string, RemoteConfig::Value, std::less<>> active;
  std::string source;
  RemoteConfig::FetchStatus status = RemoteConfig::FetchStatus::NoFetchYet;
  RemoteConfig::FailureReason reason = RemoteConfig::FailureReason::None;
  // Unix seconds; 0 means no pause.
  int64_t throttledUntil = 0;
  int64_t lastFetch = 0;
};

State& TheState() {
  static State state;
  return state;
}

// The member converted to the default's type; nothing when it does not fit.
std::optional<RemoteConfig::Value> Convert(const nlohmann::json& member, const RemoteConfig::Value& like) {
  // The default's type decides what is accepted, and booleans are strict: 1 does not pass for
  // true.
  if (std::holds_alternative<bool>(like)) {
    if (member.is_boolean()) return member.get<bool>();
    return std::nullopt;
  }
  if (std::holds_alternative<int64_t>(like)) {
    if (member.is_number_integer()) return member.get<int64_t>();
    // A member not stored as an integer gets a second chance through json::AsInt, and is refused
    // if that yields nothing.
    if (const auto whole = json::AsInt(member)) return static_cast<int64_t>(*whole);
    return std::nullopt;
  }
  if (std::holds_alternative<double>(like)) {
    // is_number also takes integers, so a default of 1.5 can be overridden by 2, which is held as
    // 2.0.
    if (member.is_number()) return member.get<double>();
    return std::nullopt;
  }
  // A text key takes a string as it is, and a nested record or list as its JSON text.
  if (member.is_string()) return member.get<std::string>();
  // Numbers, booleans and null are refused for a text key.
  if (member.is_object() || member.is_array()) return member.dump();
  return std::nullopt;
}

// The pointer leads into one of the state's maps, so it must not be kept across SetDefaults,
// Activate or Reset. The getters use it at once.
const RemoteConfig::Value* Find(std::string_view key) {
  const State& state = TheState();
  if (auto it = state.active.find(key); it != state.active.end()) return &it->second;
  if (auto it = state.defaults.find(key); it != state.defaults.end()) return &it->second;
  return nullptr;
}

void Finish(std::function<void()>& done) {
  // Callers may pass an empty function when they do not care about the end.
  if (done) done();
}

}  // namespace

void RemoteConfig::SetDefaults(std::map<std::string, Value> defaults) {
  // Rebuilt by range because the stored map has another comparator type. Earlier defaults are all
  // replaced, while activated values stay and still take precedence.
  TheState().defaults = {defaults.begin(), defaults.end()};
}

void RemoteConfig::SetSource(std::string url) { TheState().source = std::move(url); }

void RemoteConfig::Fetch(std::function<void()> done) {
  State& state = TheState();
  // Captures a copy of `done`, since the original is still needed for the request below. The
  // status changes in the posted task, together with the callback, so LastFetchStatus keeps its
  // old answer until then.
  auto fail = [done](FailureReason reason) mutable {
    MainThread::Post([done = std::move(done), reason]() mutable {
      TheState().status = FetchStatus::Failure;
      TheState().reason = reason;
      Finish(done);
    });
  };
  if (state.source.empty()) return fail(FailureReason::Error);
  // A 429 reply at second 1000 sets the end to 1060: a fetch at 1059 is refused here without a
  // request, and one at 1060 goes out.
  if (Clock::UnixSeconds() < state.throttledUntil) return fail(FailureReason::Throttled);
  std::string why;
  if (!Http::IsAllowed(state.source, &why)) {
    log::Warning("remote configuration: the address is refused: {}", why);
    return fail(FailureReason::Error);
  }
  state.status = FetchStatus::Pending;
  Http::Get(state.source, [done = std::move(done)](const HttpRequest& reply) mutable {
    State& state = TheState();
    // Failure is assumed first, so each path that does not reach the success branch ends with a
    // valid status and reason.
    state.status = FetchStatus::Failure;
    state.reason = FailureReason::Error;
    if (reply.Status() == kTooManyRequests) {
      state.reason = FailureReason::Throttled;
      state.throttledUntil = Clock::UnixSeconds() + kThrottleSeconds;
    } else if (reply.IsSuccess()) {
      // The defaults are read when the reply comes, not when the fetch began, and copied into the
      // map type that ParseRecord takes.
      const std::map<std::string, Value> defaults(state.defaults.begin(), state.defaults.end());
      if (auto values = ParseRecord(reply.Body(), defaults)) {
        // The whole set is replaced: a key absent from the new record returns to its default after
        // activation, not to the value of an earlier fetch.
        state.fetched = {values->begin(), values->end()};
        state.status = FetchStatus::Success;
        state.reason = FailureReason::None;
        state.lastFetch = Clock::UnixSeconds();
      } else {
        log::Warning("remote configuration: the record at {} is not a JSON object", reply.Url());
      }
    }
    Finish(done);
  });
}

void RemoteConfig::Activate() {
  State& state = TheState();
  // Acts only while the latest outcome is Success. During a pending fetch or after a failed one,
  // the active values stay as they were.
  if (state.status == FetchStatus::Success) state.active = state.fetched;
}

RemoteConfig::FetchStatus RemoteConfig::LastFetchStatus() { return TheState().status; }
RemoteConfig::FailureReason RemoteConfig::LastFailureReason() { return TheState().reason; }
int64_t RemoteConfig::ThrottledEndTime() { return TheState().throttledUntil; }
int64_t RemoteConfig::LastFetchTime() { return TheState().lastFetch; }

bool RemoteConfig::GetBool(std::string_view key) {
  const Value* value = Find(key);
  return value && std::holds_alternative<bool>(*value) && std::get<bool>(*value);
}

int64_t RemoteConfig::GetLong(std::string_view key) {
  const Value* value = Find(key);
  if (!value) return 0;
  if (const auto* whole = std::get_if<int64_t>(value)) return *whole;
  if (const auto* real = std::get_if<double>(value)) {
    // NaN, infinities and magnitudes from 2^63 up give 0, because converting them to int64_t is
    // undefined. Others lose their fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (std::isfinite(*real) && std::abs(*real) < static_cast<double>(std::numeric_limits<int64_t>::max()))
      return static_cast<int64_t>(*real);
  }
  return 0;
}

double RemoteConfig::GetDouble(std::string_view key) {
  const Value* value = Find(key);
  if (!value) return 0;
  if (const auto* real = std::get_if<double>(value)) return *real;
  // Whole numbers beyond 2^53 may be rounded here.
  if (const auto* whole = std::get_if<int64_t>(value)) return static_cast<double>(*whole);
  return 0;
}

std::string RemoteConfig::GetString(std::string_view key) {
  const Value* value = Find(key);
  if (!value) return "";
  // Text comes back unquoted and numbers in JSON form: 5 gives "5" and 2.0 gives "2.0".
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::string>)
          return held;
        else if constexpr (std::is_same_v<T, bool>)
          return held ? "true" : "false";
        else
          return nlohmann::json(held).dump();
      },
      *value);
}

std::optional<std::map<std::string, RemoteConfig::Value>> RemoteConfig::ParseRecord(
    std::string_view text, const std::map<std::string, Value>& defaults) {
  const auto root = json::Parse(text);
  if (!root || !root->is_object()) return std::nullopt;
  std::map<std::string, Value> values;
  for (const auto& [key, member] : root->items()) {
    const auto known = defaults.find(key);
    // Unknown keys are passed over without a warning; only a known key of the wrong type is
    // logged.
    if (known == defaults.end()) continue;
    if (auto value = Convert(member, known->second))
      values[key] = std::move(*value);
    else
      log::Warning("remote configuration: \"{}\" has the wrong type and keeps its value", key);
  }
  return values;
}

// The source address and any throttle pause go too, so fetches fail until SetSource is called
// again.
void RemoteConfig::Reset() { TheState() = State{}; }

}  // namespace engine
