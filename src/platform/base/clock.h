#pragma once

#include <cstdint>
#include <functional>

// The wall clock, injected so that tests and tools can set the date.
namespace engine {

class Clock {
 public:
  // Seconds since the Unix epoch, UTC.
  static int64_t UnixSeconds();
  // The local clock's offset from UTC in seconds at the given moment.
  static int64_t LocalOffsetSeconds(int64_t unixSeconds);
  // Replaces the clock; an empty function restores the system clock.
  static void Override(std::function<int64_t()> unixSeconds);
  // Monotonic seconds since the process started, for measuring durations.
  static double Monotonic();
};

}  // namespace engine
