#pragma once

#include <string>
#include <string_view>

// How a language writes a decimal and a percentage: "2.5" or "2,5"; "20%", "20 %" with a no-break
// space, or the Turkish "%20". A language is given as a catalog code ("fr", "zh_Hant").
namespace engine {

struct NumberStyle {
  std::string_view decimalMark;
  // Set before the digits (Turkish) or after them, with the language's space if it takes one.
  std::string_view percentBefore;
  std::string_view percentAfter;
};
NumberStyle NumberStyleOf(std::string_view languageCode);

// Whether an amount that is not negative carries a "+" ("+20%" for a bonus). A negative one
// always has its "-".
enum class PlusSign { Hidden, Shown };

// The value rounded to at most maxFractionDigits digits (halves away from zero), its trailing
// zeros dropped: 2.50 gives "2.5", 3.0 gives "3". A value that rounds to zero has no sign.
std::string DecimalText(double value, int maxFractionDigits, std::string_view languageCode,
                        PlusSign plus = PlusSign::Hidden);
// The same number as a percentage; a sign stands before the Turkish percent sign: "+%20".
std::string PercentText(double value, int maxFractionDigits, std::string_view languageCode,
                        PlusSign plus = PlusSign::Hidden);

}  // namespace engine
