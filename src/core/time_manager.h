#pragma once

#include <cstdint>

#include "core/moment.h"

// Converts between moments and second stamps, the stored form of every date: whole seconds from
// 1970-01-01 00:00 of the device's wall clock, with no time-zone conversion (the "_utc" in the key
// names is historical).
class TimeManager {
 public:
  static constexpr int64_t kSecondsPerDay = 86400;

  // The server's time as last reported.
  static inline Moment ServerTime = kUnsetMoment;
  // The device's offset from UTC in seconds, taken at boot.
  static inline int64_t offset = 0;

  static void Init();
  // The current local moment, from the engine's injectable clock.
  static Moment Now();
  static int64_t TimeToStamp(Moment moment);
  // A stamp longer than ten characters (such as that of an unset moment) reads as now minus a day.
  static Moment FromStamp(int64_t stamp);
};
