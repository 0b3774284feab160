/*
 * Runs HTTP transfers on one background thread with curl's multi interface and hands their results
 * back to the main thread. Get and PostForm fill a Job; Send checks its address and either
 * delivers a refusal or submits it to the worker. The worker moves the job from incoming to
 * active, drives it and ends it through Finish. Outcomes travel through Deliver, which posts them
 * to the main thread, so the background thread never writes to a request. An atomic flag shared by
 * request and job carries an abort the other way.
 */
#include "platform/net/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"

namespace engine {

// Starts as Error, so a failing path only has to fill in the text. Callers build it with braces in
// field order, as in {Error, 0, "", "", why}, so moving a field breaks them.
struct HttpOutcome {
  HttpRequest::State state = HttpRequest::State::Error;
  int status = 0;
  std::string statusText;
  std::string body;
  std::string errorText;
};

// The request's private fields: its address when made, its outcome on the main thread.
struct HttpRequestAccess {
  static void Begin(HttpRequest& request, const std::string& url) { request.url = url; }
  static std::shared_ptr<std::atomic<bool>> AbortFlag(const HttpRequest& request) {
    // The background thread reads this shared flag instead of the request, whose other fields have
    // no lock.
    return request.abortWanted;
  }
  static void Complete(HttpRequest& request, HttpOutcome outcome) {
    request.state = outcome.state;
    request.status = outcome.status;
    request.statusText = std::move(outcome.statusText);
    request.body = std::move(outcome.body);
    request.errorText = std::move(outcome.errorText);
  }
};

namespace {

// A reply larger than this is refused rather than held in memory.
constexpr size_t kMaxReplyBytes = 16 * 1024 * 1024;
// How long the background thread sleeps when nothing wakes it (an abort does).
constexpr int kPollMilliseconds = 100;
constexpr const char* kUserAgent = "IronDetour/" IRON_VERSION;

// One transfer with the buffers curl points into. It must stay at one address from Prepare until
// its handle is cleaned up, which is why it is passed around as a unique_ptr.
struct Job {
  std::string url;
  bool post = false;
  std::string form;
  HttpTimeouts timeouts;
  std::shared_ptr<std::atomic<bool>> abortWanted;
  // Main-thread objects: the background thread only carries them back.
  std::shared_ptr<HttpRequest> request;
  HttpCallback done;

  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string statusText;
  // Set by KeepBody, because curl itself reports a refused chunk only as a write error.
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The handle goes first because curl does not copy the header list. It must already be out of
  // the multi handle. Both calls accept null, as in a job that was refused before Prepare.
  ~Job() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

// Uses up the job: the request and callback move into the posted closure, and the rest, curl
// handle included, is freed on the calling thread. An active job must leave the multi handle
// before this call.
void Deliver(std::unique_ptr<Job> job, HttpOutcome outcome) {
  MainThread::Post([request = std::move(job->request), done = std::move(job->done),
                    outcome = std::move(outcome)]() mutable {
    // The outcome is stored first, so the callback sees the final state.
    HttpRequestAccess::Complete(*request, std::move(outcome));
    if (done) done(*request);
  });
}

size_t KeepBody(char* data, size_t size, size_t count, void* user) {
  Job& job = *static_cast<Job*>(user);
  const size_t bytes = size * count;
  // Curl delivers a body in pieces. With 16777000 bytes held, a piece of 216 just fits and one of
  // 217 is refused; returning less than the piece's size makes curl fail the transfer.
  if (job.body.size() + bytes > kMaxReplyBytes) {
    job.tooLarge = true;
    return 0;
  }
  job.body.append(data, bytes);
  return bytes;
}

// Keeps the reason phrase of the last status line ("HTTP/1.1 404 Not Found").
size_t KeepStatusLine(char* data, size_t size, size_t count, void* user) {
  Job& job = *static_cast<Job*>(user);
  const size_t bytes = size * count;
  std::string_view line(data, bytes);
  // Curl passes one header line per call. A later status line, such as the final one after an
  // interim reply, replaces the earlier phrase.
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    const size_t codeStart = line.find(' ');
    // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the phrase starts at 13. Without
    // a second space the phrase is empty.
    const size_t textStart = codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
    job.statusText = textStart == std::string_view::npos ? "" : std::string(line.substr(textStart + 1));
  }
  // Any other count would make curl abort the transfer.
  return bytes;
}

// Needs the easy handle still alive, and moves the body out of the job. A 404 is also Finished,
// since curl's result tells only whether the transfer worked.
HttpOutcome OutcomeOf(Job& job, CURLcode result) {
  HttpOutcome outcome;
  if (result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
    outcome.state = HttpRequest::State::Finished;
    outcome.status = static_cast<int>(status);
    outcome.statusText = std::move(job.statusText);
    outcome.body = std::move(job.body);
    return outcome;
  }
  outcome.errorText = job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(result);
  // Tested before the time-out so that the real cause replaces curl's write error.
  if (job.tooLarge) {
    outcome.errorText = fmt::format("the reply is larger than {} bytes", kMaxReplyBytes);
  } else if (result == CURLE_OPERATION_TIMEDOUT) {
    curl_off_t connected = 0;
    curl_easy_getinfo(job.easy, CURLINFO_CONNECT_TIME_T, &connected);
    // Curl leaves the connect time at zero until a connection is made, which tells the two
    // time-outs apart.
    outcome.state = connected == 0 ? HttpRequest::State::ConnectionTimedOut : HttpRequest::State::TimedOut;
  }
  return outcome;
}

// At least 1, because curl reads 0 as "use the default" or "no limit". 0.25 gives 250, while 0 and
// negative values give 1.
long Milliseconds(float seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0f)); }

bool Prepare(Job& job) {
  job.easy = curl_easy_init();
  if (!job.easy) return false;
  CURL* easy = job.easy;
  curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
  // Lets Run get from a finished curl handle back to its job.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.errorBuffer);
  // Keeps curl from using signals for time-outs, which do not mix with threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // No redirects: one could lead from https to plain http elsewhere.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to name the host; VERIFYPEER checks only who issued it.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(job.timeouts.connectSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(job.timeouts.totalSeconds));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, KeepStatusLine);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &job);
  if (job.post) {
    // Sent at once: waiting for a "100 Continue" that some servers never send costs a second.
    job.headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job.headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.form.size()));
    // Curl keeps this pointer without copying, so the form must not change until the transfer
    // ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.form.c_str());
  }
  return true;
}

// Owns the thread and the multi handle. The thread starts with the first Submit, and after Stop a
// further Submit starts a new one. While it runs, other threads use the multi handle only for
// wakeups, which curl allows.
class Worker {
 public:
  // Destroying a std::thread that was not joined would end the program with std::terminate.
  ~Worker() { Stop(false); }

  void Submit(std::unique_ptr<Job> job) {
    std::lock_guard<std::mutex> guard(lock);
    if (!thread.joinable()) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      // The multi handle and the flag are set before the thread starts, since Run uses both at
      // once.
      multi = curl_multi_init();
      stopping = false;
      thread = std::thread([this] { Run(); });
    }
    incoming.push_back(std::move(job));
    // Ends the current poll early; a wakeup sent between polls makes the next one return at once.
    curl_multi_wakeup(multi);
  }

  void Wake() {
    std::lock_guard<std::mutex> guard(lock);
    // There is no multi handle yet when, for example, a refused request is aborted before anything
    // was submitted.
    if (multi) curl_multi_wakeup(multi);
  }

  // With deliverAborts the requests still open complete as Aborted; at the program's end they
  // are dropped, since the main thread's queue may be gone.
  void Stop(bool deliverAborts) {
    {
      std::lock_guard<std::mutex> guard(lock);
      if (!thread.joinable()) return;
      stopping = true;
      curl_multi_wakeup(multi);
    }
    // Joined with the lock released, because the thread needs it in TakeIncoming to see the flag.
    thread.join();
    for (auto* list : {&active, &incoming})
      for (std::unique_ptr<Job>& job : *list) {
        // Jobs still in incoming were never prepared and have no handle. Active ones must be
        // removed before their handle or the multi handle is cleaned up.
        if (job->easy) curl_multi_remove_handle(multi, job->easy);
        if (deliverAborts) Deliver(std::move(job), {HttpRequest::State::Aborted});
      }
    active.clear();
    incoming.clear();
    curl_multi_cleanup(multi);
    multi = nullptr;
  }

 private:
  void Run() {
    while (true) {
      if (!TakeIncoming()) return;
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Job* job = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
        // The outcome is built before Finish runs, as removing the handle invalidates the message.
        Finish(job, OutcomeOf(*job, message->data.result));
      }
      // Counts down because Finish erases the entry. Finished transfers were collected above, so
      // one that ends in the same turn as its abort still counts as Finished.
      for (size_t i = active.size(); i-- > 0;)
        if (active[i]->abortWanted->load()) Finish(active[i].get(), {HttpRequest::State::Aborted});
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
  }

  // Starts the jobs handed over since the last turn; false when the thread is to stop.
  bool TakeIncoming() {
    // Swapped out under the lock and prepared without it, so Submit is not held up. When stopping,
    // the jobs stay in incoming for Stop to deal with.
    std::vector<std::unique_ptr<Job>> taken;
    {
      std::lock_guard<std::mutex> guard(lock);
      if (stopping) return false;
      taken.swap(incoming);
    }
    for (std::unique_ptr<Job>& job : taken) {
      if (!Prepare(*job)) {
        Deliver(std::move(job), {HttpRequest::State::Error, 0, "", "", "cannot start the request"});
        continue;
      }
      curl_multi_add_handle(multi, job->easy);
      active.push_back(std::move(job));
    }
    return true;
  }

  // Takes the job out of active by its address and ends it; the pointer is dangling afterwards.
  // The handle leaves the multi handle before Deliver destroys the job.
  void Finish(Job* job, HttpOutcome outcome) {
    const auto found = std::find_if(active.begin(), active.end(),
                                    [&](const std::unique_ptr<Job>& entry) { return entry.get() == job; });
    if (found == active.end()) return;
    std::unique_ptr<Job> owned = std::move(*found);
    active.erase(found);
    curl_multi_remove_handle(multi, owned->easy);
    Deliver(std::move(owned), std::move(outcome));
  }

  std::mutex lock;
  std::vector<std::unique_ptr<Job>> incoming;
  bool stopping = false;
  CURLM* multi = nullptr;
  std::thread thread;
  // Touched by the background thread only, and by Stop after it has ended.
  std::vector<std::unique_ptr<Job>> active;
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

// The fields {"name", "a b"} and {"q", "x&y"} become name=a%20b&q=x%26y.
std::string FormEncode(const FormFields& fields) {
  std::string encoded;
  auto append = [&](const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    encoded += escaped ? escaped : "";
    curl_free(escaped);
  };
  for (const auto& [name, value] : fields) {
    // After the first field there is at least a '=', so the separator is right even for an empty
    // name and value.
    if (!encoded.empty()) encoded += '&';
    append(name);
    encoded += '=';
    append(value);
  }
  return encoded;
}

struct UrlParts {
  std::string scheme;
  std::string host;
};

// Uses curl's own parser, so the address is checked the way it will be requested. An address
// without a scheme gives no parts.
std::optional<UrlParts> SplitUrl(std::string_view url) {
  CURLU* handle = curl_url();
  std::optional<UrlParts> parts;
  char* scheme = nullptr;
  char* host = nullptr;
  if (curl_url_set(handle, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK &&
      curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK)
    parts = UrlParts{scheme, host};
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(handle);
  return parts;
}

// Returns the request at once, even when refused: the refusal takes the same posted route as other
// outcomes, so callers handle one kind of completion.
std::shared_ptr<HttpRequest> Send(std::unique_ptr<Job> job) {
  auto request = std::make_shared<HttpRequest>();
  HttpRequestAccess::Begin(*request, job->url);
  job->request = request;
  job->abortWanted = HttpRequestAccess::AbortFlag(*request);
  std::string why;
  if (!Http::IsAllowed(job->url, &why)) {
    log::Warning("HTTP request to {} refused: {}", job->url, why);
    Deliver(std::move(job), {HttpRequest::State::Error, 0, "", "", why});
    return request;
  }
  TheWorker().Submit(std::move(job));
  return request;
}

}  // namespace

// Only raises the flag, so the state stays InProgress until the posted outcome arrives. The flag
// is set before the wakeup so that the woken thread finds it.
void HttpRequest::Abort() {
  abortWanted->store(true);
  TheWorker().Wake();
}

bool Http::IsLoopbackUrl(std::string_view url) {
  const std::optional<UrlParts> parts = SplitUrl(url);
  if (!parts) return false;
  std::string host = parts->host;
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  // Curl returns an IPv6 host with its brackets.
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

bool Http::IsAllowed(std::string_view url, std::string* why) {
  const std::optional<UrlParts> parts = SplitUrl(url);
  std::string reason;
  if (!parts)
    reason = "not a valid address";
  else if (parts->scheme == "https")
    return true;
  else if (parts->scheme != "http")
    reason = "only http and https addresses are used";
  else if (!IsLoopbackUrl(url))
    reason = "plain http is allowed only to this machine; use https";
  else
    return true;
  // Written only on refusal; an allowed address leaves the caller's string as it was.
  if (why) *why = reason;
  return false;
}

std::shared_ptr<HttpRequest> Http::Get(std::string url, HttpCallback done, HttpTimeouts timeouts) {
  auto job = std::make_unique<Job>();
  job->url = std::move(url);
  job->timeouts = timeouts;
  job->done = std::move(done);
  return Send(std::move(job));
}

std::shared_ptr<HttpRequest> Http::PostForm(std::string url, const FormFields& fields, HttpCallback done,
                                            HttpTimeouts timeouts) {
  auto job = std::make_unique<Job>();
  job->url = std::move(url);
  job->post = true;
  // Encoded here, so the caller's fields need not outlive the call.
  job->form = FormEncode(fields);
  job->timeouts = timeouts;
  job->done = std::move(done);
  return Send(std::move(job));
}

// Blocks until the background thread has ended.
void Http::Shutdown() { TheWorker().Stop(true); }

}  // namespace engine
