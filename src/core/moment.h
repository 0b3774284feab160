#pragma once

#include <chrono>

// A local date and time: the game stores every date as seconds of the device's wall clock, with no
// time-zone conversion (see TimeManager).
using Moment = std::chrono::local_time<std::chrono::microseconds>;

// The smallest moment, 0001-01-01 00:00: what a date field holds before it is loaded.
inline constexpr Moment kUnsetMoment{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};
