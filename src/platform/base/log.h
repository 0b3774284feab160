#pragma once

#include <fmt/format.h>

#include <string_view>

// The debug log. Silent unless verbose logging was switched on (the game's --verbose option);
// warnings and errors always reach standard error.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void SetVerbose(bool verbose);
bool IsVerbose();
void Write(Level level, std::string_view text);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  if (IsVerbose()) Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsVerbose()) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Errors written since the start: the playtest tour counts a screen that logged one as failed.
int ErrorCount();

// Stops the program with a message: for broken promises of the engine (a dead handle followed),
// never for bad input, which is reported and survived.
[[noreturn]] void Fatal(std::string_view text);

}  // namespace engine::log
