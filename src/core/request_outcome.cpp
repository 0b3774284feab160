/*
 * Posts forms to the current game server and sorts the requests that come back into success and
 * failure. Send hands the request its callback and time limits; Check turns the request's final
 * state into a yes or no and a log line, so callers need not tell the failures apart.
 */
#include "core/request_outcome.h"

#include "core/global_vars.h"
#include "core/server_manager.h"
#include "core/settings.h"
#include "platform/base/log.h"

namespace request_outcome {
namespace {

// A rubbish reply can be long; the log keeps its start.
constexpr size_t kLongestLoggedBody = 2000;

std::string ErrorDetail(const engine::HttpRequest& request) {
  return request.ErrorText().empty() ? "No Exception" : request.ErrorText();
}

}  // namespace

// Address and time limits are read at each call, so a change of either applies from the next
// request on.
void Send(const engine::FormFields& fields, engine::HttpCallback done) {
  const Settings& settings = Settings::Current();
  engine::HttpTimeouts timeouts;
  timeouts.connectSeconds = static_cast<float>(settings.connectTimeoutSeconds);
  timeouts.totalSeconds = static_cast<float>(settings.requestTimeoutSeconds);
  engine::Http::PostForm(GlobalVars::CurrServer, fields, std::move(done), timeouts);
}

bool Check(const engine::HttpRequest& request, std::string_view prefix) {
  using State = engine::HttpRequest::State;
  switch (request.GetState()) {
    case State::Finished:
      // Finished means only that a reply came; the status still decides whether it counts as
      // success.
      if (request.IsSuccess()) return true;
      // At most the first 2000 bytes of the reply go through MaskReply into the log.
      engine::log::Warning(
          "{}Request finished Successfully, but the server sent an error. Status Code: {}-{} Message: {}",
          prefix, request.Status(), request.StatusText(),
          ServerManager::MaskReply(std::string_view(request.Body()).substr(0, kLongestLoggedBody)));
      return false;
    case State::Error:
      engine::log::Error("{}Request Finished with Error! {}", prefix, ErrorDetail(request));
      break;
    case State::Aborted: engine::log::Warning("{}Request Aborted!", prefix); break;
    case State::ConnectionTimedOut: engine::log::Error("{}Connection Timed Out!", prefix); break;
    case State::TimedOut: engine::log::Error("{}Processing the request Timed Out!", prefix); break;
    // A request still under way gives false without a log line, since nothing has failed yet.
    case State::InProgress: break;
  }
  return false;
}

}  // namespace request_outcome
