/*
 * Builds moments by adding the local offset to the engine clock's UTC seconds, and converts
 * moments to and from second stamps.
 */
#include "core/time_manager.h"

#include <string>

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace {

constexpr size_t kLongestStampText = 10;

}  // namespace

void TimeManager::Init() {
  offset = engine::Clock::LocalOffsetSeconds(engine::Clock::UnixSeconds());
  engine::log::Debug("Time UTC offset: {}", offset);
}

Moment TimeManager::Now() {
  const int64_t utc = engine::Clock::UnixSeconds();
  return Moment{std::chrono::seconds(utc + engine::Clock::LocalOffsetSeconds(utc))};
}

int64_t TimeManager::TimeToStamp(Moment moment) {
  return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

Moment TimeManager::FromStamp(int64_t stamp) {
  // A minus sign counts as a character: 9999999999 is kept, while -1000000000 has eleven and is
  // replaced.
  if (std::to_string(stamp).size() > kLongestStampText) stamp = TimeToStamp(Now()) - kSecondsPerDay;
  return Moment{std::chrono::seconds(stamp)};
}
