#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Analytics as the game sends it: named events with ordered text and integer parameters. The one
// implementation keeps them on this machine, as JSON lines in a size-capped file in the player's
// folder; nothing leaves the machine.
namespace engine {

struct AnalyticsParam {
  std::string name;
  std::variant<std::string, int64_t> value;
};

class Analytics {
 public:
  enum class Status { Available, Unavailable };

  virtual ~Analytics() = default;
  // Checks that events can be kept; the answer comes later, on the main thread.
  virtual void CheckDependencies(std::function<void(Status)> done) = 0;
  // Keeps one event. Never fails towards the caller: an event that cannot be kept is dropped.
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) = 0;

  // The service in use: a file in the player's folder unless another was installed.
  static Analytics& Current();
  static void SetCurrent(std::unique_ptr<Analytics> analytics);
};

// Events as JSON lines ({"time":..,"event":..,"params":{..}}, parameters in their order). When the
// file would grow past its cap it becomes the one older file (".1" appended), replacing the
// previous one, so at most twice the cap is kept.
class FileAnalytics : public Analytics {
 public:
  static constexpr std::uintmax_t kDefaultCapBytes = 1024 * 1024;

  explicit FileAnalytics(std::filesystem::path file, std::uintmax_t capBytes = kDefaultCapBytes);
  void CheckDependencies(std::function<void(Status)> done) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;
  const std::filesystem::path& File() const { return file; }

 private:
  std::filesystem::path file;
  std::uintmax_t capBytes;
};

}  // namespace engine
