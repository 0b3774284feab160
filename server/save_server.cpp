/*
 * Turns a form POST to "/" into a call on the store and a JSON reply. The constructor prepares an
 * HTTP or HTTPS server whose handler gathers the body up to the limit and hands it to Answer.
 * Answer checks the request, picks a branch by `type` and throws a Refusal where a check fails;
 * one catch turns that into the reply's status and `error`. Workers may run Answer at the same
 * time, sharing the store, which does its own locking. Bind has to succeed before Listen, which
 * serves on the address Bind took.
 */
#include "save_server.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

#include "form.h"
#include "ids.h"

namespace {

constexpr int kWorkerThreads = 48;
constexpr time_t kReadTimeoutSeconds = 10;
// The game's platform achievements are numbered 3 to 93.
constexpr int kFirstAchievement = 3;
constexpr int kLastAchievement = 93;
constexpr size_t kLongestFriendId = 128;
constexpr size_t kLongestPlatformId = 256;

// A refusal: the status and what the reply's `error` member says.
struct Refusal {
  int status;
  std::string why;
};

// Starts as a success with an empty object, so a branch that has nothing to tell, such as "save",
// still answers 200 with `ct` alone.
struct Reply {
  int status = 200;
  nlohmann::json body = nlohmann::json::object();
};

Reply Refuse(const Refusal& refusal) {
  Reply reply{refusal.status};
  reply.body["error"] = refusal.why;
  return reply;
}

// The field's value, which must be there and not be empty.
const std::string& Required(const form::Fields& fields, const char* name) {
  const auto found = fields.find(name);
  if (found == fields.end() || found->second.empty())
    throw Refusal{400, std::string("missing field ") + name};
  // The reference points into `fields`, so it is good only while that map lives.
  return found->second;
}

// A text that is not in the form of an id cannot belong to a user, so it gets the same 404 as an
// unknown id, without asking the store.
const std::string& RequiredUser(const form::Fields& fields) {
  const std::string& userId = Required(fields, "user_id");
  if (!ids::IsUserIdForm(userId)) throw Refusal{404, "unknown user"};
  return userId;
}

int64_t SystemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// `this->options` is the member; the parameter of the same name has already been moved from. The
// member must stay declared before `store`, which is built from its path.
SaveServer::SaveServer(ServerOptions options)
    : now(SystemNow), options(std::move(options)), store(this->options.db) {
  const bool hasCert = !this->options.cert.empty();
  const bool hasKey = !this->options.key.empty();
  // One file without the other is an error, not a quiet fall back to plain HTTP.
  if (hasCert != hasKey) throw std::runtime_error("a certificate needs its key, and a key its certificate");
  tls = hasCert;
  if (tls) {
    auto secure = std::make_unique<httplib::SSLServer>(this->options.cert.c_str(), this->options.key.c_str());
    if (!secure->is_valid()) throw std::runtime_error("the certificate or its key could not be used");
    http = std::move(secure);
  } else {
    http = std::make_unique<httplib::Server>();
  }
  http->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  http->set_payload_max_length(this->options.maxBodyBytes);
  http->set_read_timeout(kReadTimeoutSeconds, 0);
  // The body is read here rather than by the library, whose own form reading stops at 8 KiB.
  http->Post("/", [this](const httplib::Request& request, httplib::Response& reply,
                         const httplib::ContentReader& reader) {
    std::string body;
    const size_t limit = this->options.maxBodyBytes;
    // Returning false ends the reading. The chunk is added before the check, so `body` can pass
    // the limit by up to one chunk, while a body of exactly the limit is accepted.
    const bool complete = reader([&body, limit](const char* data, size_t length) {
      body.append(data, length);
      return body.size() <= limit;
    });
    // A body is cut short only by the limit, or by a client that went away and hears nothing.
    Answer(request, complete ? body : std::optional<std::string>(), reply);
  });
}

// `http` is declared last and so destroyed first, before the store that its handler uses.
SaveServer::~SaveServer() { Stop(); }

int SaveServer::Bind() {
  if (options.port == 0) return http->bind_to_any_port(options.host);
  return http->bind_to_port(options.host, options.port) ? options.port : -1;
}

bool SaveServer::Listen() { return http->listen_after_bind(); }

void SaveServer::Stop() {
  if (http) http->stop();
}

bool SaveServer::IsRunning() const { return http->is_running(); }

void SaveServer::Answer(const httplib::Request& request, const std::optional<std::string>& body,
                        httplib::Response& response) {
  Reply reply;
  // Placeholders for the log: a request refused before its type and user are known is logged as "?
  // for -".
  std::string type = "?";
  std::string who = "-";
  try {
    // Only the start is compared, so a parameter after the type, such as "; charset=UTF-8", is
    // accepted.
    if (!request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
      throw Refusal{415, "expected a form"};
    if (!body) throw Refusal{413, "too large"};
    const auto parsed = form::Parse(*body);
    if (!parsed) throw Refusal{400, "malformed form"};
    // From here `request` is the form and hides the HTTP request. `type` is copied out of it
    // because the log lines after the try still need it when `parsed` is gone.
    const form::Fields& request = *parsed;
    type = Required(request, "type");
    // Read once, so the time stored with a record and the `ct` in the reply are the same.
    const int64_t moment = now();
    if (type == "get_id") {
      const std::string& platformId = Required(request, "android_id");
      if (platformId.size() > kLongestPlatformId) throw Refusal{400, "platform id too long"};
      const std::string platformHash = ids::HashPlatformId(platformId);
      // Even part of a platform id stays out of the log; part of its hash tells requests apart.
      who = "platform " + ids::Mask(platformHash);
      const SaveStore::Identity identity = store.UserIdFor(platformHash, moment);
      reply.body["uid"] = identity.userId;
      reply.body["new_user"] = identity.isNew ? "1" : "0";
    } else if (type == "load") {
      const std::string& userId = RequiredUser(request);
      who = ids::Mask(userId);
      const auto save = store.LoadSave(userId);
      // Only an unknown user is refused. A known one without a save gets 200 and an empty
      // `save_str`.
      if (!save) throw Refusal{404, "unknown user"};
      reply.body["save_str"] = *save;
    } else if (type == "save") {
      const std::string& userId = RequiredUser(request);
      who = ids::Mask(userId);
      // Required also refuses an empty value, so an empty `save_str` cannot overwrite a stored
      // save.
      const std::string& saveText = Required(request, "save_str");
      if (!store.StoreSave(userId, saveText, moment)) throw Refusal{404, "unknown user"};
    } else if (type == "achiev") {
      const std::string& userId = RequiredUser(request);
      who = ids::Mask(userId);
      const std::string& numberText = Required(request, "achiev_num");
      int number = 0;
      const auto [end, error] =
          std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
      // The number must be the whole text: "12a" stops at the "a" and is refused, as are "+5",
      // which from_chars does not read, and a number too big for an int.
      if (error != std::errc() || end != numberText.data() + numberText.size() ||
          number < kFirstAchievement || number > kLastAchievement)
        throw Refusal{400, "bad achiev_num"};
      if (!store.RecordAchievement(userId, number, moment)) throw Refusal{404, "unknown user"};
    } else if (type == "fb_use") {
      const std::string& userId = RequiredUser(request);
      who = ids::Mask(userId);
      const std::string& friendId = Required(request, "fid");
      if (friendId.size() > kLongestFriendId) throw Refusal{400, "friend id too long"};
      if (!store.RecordFriendBoost(userId, friendId, moment)) throw Refusal{404, "unknown user"};
    } else {
      throw Refusal{400, "unknown type"};
    }
    reply.body["ct"] = std::to_string(moment);
  } catch (const Refusal& refusal) {
    reply = Refuse(refusal);
  } catch (const std::exception& failure) {
    // The cause goes to the log only; the client gets a general message with status 500.
    spdlog::error("{} for {} failed: {}", type, who, failure.what());
    reply = Refuse({500, "the server could not do it"});
  }
  if (reply.status == 200)
    spdlog::info("{} for {}", type, who);
  else
    spdlog::warn("{} for {} refused ({}): {}", type, who, reply.status, reply.body.value("error", ""));
  response.status = reply.status;
  response.set_content(reply.body.dump(), "application/json");
}
