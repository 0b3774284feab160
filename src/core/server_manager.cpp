/*
 * Reads the server's JSON replies into a PlayerSave, takes the server's time from a reply's text,
 * and masks ids in texts meant for the log. The functions keep no state of their own; the time
 * goes to TimeManager::ServerTime. Masking parses the text anew, so it never alters a record
 * already read.
 */
#include "core/server_manager.h"

#include <array>
#include <chrono>

#include "core/logic.h"
#include "core/time_manager.h"
#include "platform/base/json.h"
#include "platform/base/log.h"

namespace {

constexpr size_t kShownIdCharacters = 4;
constexpr size_t kShortestShownId = 16;
constexpr std::array<const char*, 4> kIdMembers = {"uid", "id", "user_id", "android_id"};

std::string Member(const nlohmann::json& record, const char* name) {
  // A member that is missing and one that AsString cannot turn into text both come out as "", so a
  // caller cannot tell either from an empty value.
  const auto found = record.find(name);
  if (found == record.end()) return "";
  return engine::json::AsString(*found).value_or("");
}

}  // namespace

std::optional<PlayerSave> ServerManager::GetPSFromJson(std::string_view text) {
  const auto parsed = engine::json::Parse(text);
  if (!parsed || !parsed->is_object()) {
    engine::log::Warning("Server Exception!");
    return std::nullopt;
  }
  const nlohmann::json& record = *parsed;
  // Values are matched to the fields by position and all arrive as strings, so the order here must
  // follow PlayerSave's.
  return PlayerSave{
      Member(record, "id"),         Member(record, "save_str"),     Member(record, "new_save_str"),
      Member(record, "new_user"),   Member(record, "uid"),          Member(record, "ct"),
      Member(record, "sub_enable"), Member(record, "sub_trial"),    Member(record, "sub_price"),
      Member(record, "nfig"),       Member(record, "crystal_bonus")};
}

void ServerManager::SetServerTime(std::string_view ct) {
  if (ct.empty()) return;
  const int64_t seconds = Logic::LongParse(ct);
  // Beyond what a moment holds the reply is ignored (a wrapped value may be negative too).
  constexpr int64_t kLatestSeconds = int64_t{9'000'000'000'000};
  if (seconds < 0 || seconds > kLatestSeconds) return;
  TimeManager::ServerTime = Moment{std::chrono::seconds{seconds}};
}

std::string ServerManager::MaskId(std::string_view id) {
  // Four characters would give away too much of a short id, so below 16 none are shown;
  // "abcdefghijklmnop" becomes "abcd***".
  if (id.size() < kShortestShownId) return "***";
  return std::string(id.substr(0, kShownIdCharacters)) + "***";
}

std::string ServerManager::MaskReply(std::string_view text) {
  auto parsed = engine::json::Parse(text);
  if (!parsed || !parsed->is_object()) return std::string(text);
  for (const char* name : kIdMembers) {
    const auto found = parsed->find(name);
    if (found != parsed->end() && found->is_string()) *found = MaskId(found->get<std::string>());
  }
  return parsed->dump();
}
