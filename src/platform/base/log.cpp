/*
 * Sends messages to one shared spdlog logger on standard error. The verbose flag is only stored
 * here: the header's templates test it before they call Write, which itself filters nothing.
 */
#include "platform/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

namespace engine::log {
namespace {

bool verbose = false;
int errors = 0;

// spdlog refuses a second registered logger of the same name, so the static makes it once, on
// first use.
spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto made = spdlog::stderr_color_st("iron-detour");
    made->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    made->set_level(spdlog::level::debug);
    return made;
  }();
  return *logger;
}

}  // namespace

void SetVerbose(bool on) { verbose = on; }
bool IsVerbose() { return verbose; }
int ErrorCount() { return errors; }

void Write(Level level, std::string_view text) {
  switch (level) {
    case Level::Debug: Logger().debug("{}", text); break;
    case Level::Info: Logger().info("{}", text); break;
    case Level::Warning: Logger().warn("{}", text); break;
    case Level::Error:
      ++errors;
      Logger().error("{}", text);
      break;
  }
}

void Fatal(std::string_view text) {
  Logger().critical("{}", text);
  // abort does no normal exit cleanup, so buffered text has to go out first.
  Logger().flush();
  std::abort();
}

}  // namespace engine::log
