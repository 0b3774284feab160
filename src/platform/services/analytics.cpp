/*
 * Writes each event as one JSON line at the end of a local file and moves that file aside when the
 * next line would take it past the cap. Callers reach the service through Current, which builds
 * the file-backed one on first use. The file is opened anew for each event, so no handle is held
 * between calls.
 */
#include "platform/services/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/base/paths.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "analytics.jsonl";

std::unique_ptr<Analytics>& Installed() {
  static std::unique_ptr<Analytics> analytics;
  return analytics;
}

std::string EventLine(std::string_view name, const std::vector<AnalyticsParam>& params) {
  // ordered_json keeps insertion order, where the plain json type would sort the keys.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const AnalyticsParam& param : params)
    std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
  nlohmann::ordered_json line;
  line["time"] = Clock::UnixSeconds();
  line["event"] = std::string(name);
  line["params"] = std::move(values);
  // Indent -1 keeps the record on one line, and the replace handler substitutes invalid UTF-8
  // where the default would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

Analytics& Analytics::Current() {
  auto& analytics = Installed();
  // Installing a null pointer brings the file service back at the next call.
  if (!analytics) analytics = std::make_unique<FileAnalytics>(Paths::User() / kFileName);
  return *analytics;
}

void Analytics::SetCurrent(std::unique_ptr<Analytics> analytics) { Installed() = std::move(analytics); }

FileAnalytics::FileAnalytics(std::filesystem::path file, std::uintmax_t capBytes)
    : file(std::move(file)), capBytes(capBytes) {}

void FileAnalytics::CheckDependencies(std::function<void(Status)> done) {
  std::error_code error;
  const auto folder = file.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  // Append mode tests for writing without cutting off events already there.
  const bool writable = !error && std::ofstream(file, std::ios::app).good();
  MainThread::Post(
      [done = std::move(done), writable] { done(writable ? Status::Available : Status::Unavailable); });
}

void FileAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
  const std::string line = EventLine(name, params);
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // With a cap of 1000, a file of 950 bytes and a line of 60 rotate first, since 1010 exceeds it.
  // A missing file sets the error and skips this.
  if (!error && size + line.size() > capBytes) {
    auto older = file;
    older += ".1";
    std::filesystem::rename(file, older, error);
    // If the file cannot be moved it is deleted, giving up its events to keep to the cap.
    if (error) std::filesystem::remove(file, error);
  }
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (!out || !(out << line)) log::Debug("analytics: could not keep the event {}", name);
}

}  // namespace engine
