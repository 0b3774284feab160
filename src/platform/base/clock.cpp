/*
 * Supplies wall time and monotonic time. Only UnixSeconds consults the replacement function,
 * calling it anew each time; the local offset and the monotonic clock ignore it.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::function<int64_t()>& Overridden() {
  static std::function<int64_t()> override;
  return override;
}

const auto processStart = std::chrono::steady_clock::now();

}  // namespace

int64_t Clock::UnixSeconds() {
  if (Overridden()) return Overridden()();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int64_t Clock::LocalOffsetSeconds(int64_t unixSeconds) {
  const std::time_t moment = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&moment, &local);
  // Includes daylight saving at that moment: one hour east of UTC gives 3600.
  return local.tm_gmtoff;
}

void Clock::Override(std::function<int64_t()> unixSeconds) { Overridden() = std::move(unixSeconds); }

double Clock::Monotonic() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

}  // namespace engine
