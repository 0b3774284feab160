/*
 * Installs a recorder as the current analytics and renders each caught event as one line of text,
 * so tests can compare it whole.
 */
#include "store/recording_analytics.h"

std::string RecordingAnalytics::Event::Line() const {
  std::string line = name + ":";
  for (const auto& param : params) {
    line += " " + param.name + "=";
    // A value that is not text must be an int64_t; std::get throws otherwise.
    if (const auto* text = std::get_if<std::string>(&param.value))
      line += *text;
    else
      line += std::to_string(std::get<int64_t>(param.value));
  }
  return line;
}

std::shared_ptr<std::vector<RecordingAnalytics::Event>> RecordingAnalytics::Install() {
  auto recorder = std::make_unique<RecordingAnalytics>();
  // Shared before the recorder is moved away, so the list outlives it.
  auto events = recorder->events;
  engine::Analytics::SetCurrent(std::move(recorder));
  return events;
}
