#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// HTTP requests made in the background. A request's state changes, and its completion callback
// runs, on the main thread (through MainThread, in the frame loop). Certificates are always
// verified; plain http:// is allowed only to this machine (127.0.0.0/8, localhost, ::1), for a
// server run next to the game.
namespace engine {

class HttpRequest {
 public:
  enum class State { InProgress, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

  State GetState() const { return state; }
  bool IsDone() const { return state != State::InProgress; }
  // Finished with a success status (2xx).
  bool IsSuccess() const { return state == State::Finished && status >= 200 && status < 300; }
  int Status() const { return status; }
  // The reason phrase of the status line ("Not Found"); empty when the server sends none.
  const std::string& StatusText() const { return statusText; }
  const std::string& Body() const { return body; }
  // What went wrong, for the states Error and the time-outs.
  const std::string& ErrorText() const { return errorText; }
  const std::string& Url() const { return url; }

  // Stops the request; it then completes as Aborted, unless it had already finished.
  void Abort();

 private:
  friend struct HttpRequestAccess;
  State state = State::InProgress;
  int status = 0;
  std::string statusText;
  std::string body;
  std::string errorText;
  std::string url;
  std::shared_ptr<std::atomic<bool>> abortWanted = std::make_shared<std::atomic<bool>>(false);
};

using HttpCallback = std::function<void(const HttpRequest&)>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpTimeouts {
  float connectSeconds = 10;
  // The whole request, connecting included.
  float totalSeconds = 30;
};

class Http {
 public:
  static std::shared_ptr<HttpRequest> Get(std::string url, HttpCallback done, HttpTimeouts timeouts = {});
  // Sends the fields as an application/x-www-form-urlencoded body.
  static std::shared_ptr<HttpRequest> PostForm(std::string url, const FormFields& fields, HttpCallback done,
                                               HttpTimeouts timeouts = {});
  // Whether a request to the address may be made; otherwise why not.
  static bool IsAllowed(std::string_view url, std::string* why = nullptr);
  // Whether the address names this machine.
  static bool IsLoopbackUrl(std::string_view url);
  // Aborts what is in flight and stops the background thread; completions still waiting are
  // delivered as Aborted by the next MainThread::RunPending.
  static void Shutdown();
};

}  // namespace engine
