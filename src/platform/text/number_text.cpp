#include "platform/text/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// More digits than a float holds would only show its noise.
constexpr int kMostFractionDigits = 6;

// NO-BREAK SPACE: the percent sign never starts a line of its own.
constexpr NumberStyle kPointStyle = {".", "", "%"};
constexpr NumberStyle kCommaStyle = {",", "", "%"};
constexpr NumberStyle kCommaSpacedStyle = {",", "", "\u00A0%"};
constexpr NumberStyle kTurkishStyle = {",", "%", ""};

struct LanguageStyle {
  std::string_view language;
  const NumberStyle* style;
};
// Russian writes "20%" as its catalogue does; Arabic keeps the Western digits and the point that
// its catalogue uses. Every language not listed writes as English.
constexpr LanguageStyle kStyles[] = {
    {"fr", &kCommaSpacedStyle}, {"de", &kCommaSpacedStyle}, {"es", &kCommaSpacedStyle},
    {"ru", &kCommaStyle},       {"tr", &kTurkishStyle},
};

std::string_view LanguageOf(std::string_view code) { return code.substr(0, code.find_first_of("_-")); }

struct Parts {
  bool negative = false;
  std::string digits;  // whole part, then the decimal mark and the fraction when there is one
};

Parts Split(double value, int maxFractionDigits, std::string_view mark) {
  Parts parts;
  if (!std::isfinite(value)) {
    parts.digits = "0";
    return parts;
  }
  const int fractionDigits = maxFractionDigits < 0 ? 0 : std::min(maxFractionDigits, kMostFractionDigits);
  int64_t scale = 1;
  for (int i = 0; i < fractionDigits; ++i) scale *= 10;
  const double scaled = std::round(std::fabs(value) * static_cast<double>(scale));
  // Beyond this a double has no fraction left to show; the game never shows such numbers.
  constexpr double kLargest = 9.0e15;
  const auto units = static_cast<int64_t>(std::min(scaled, kLargest));
  parts.negative = value < 0 && units != 0;
  parts.digits = std::to_string(units / scale);
  std::string fraction = std::to_string(units % scale + scale).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) parts.digits += std::string(mark) + fraction;
  return parts;
}

std::string_view SignOf(const Parts& parts, PlusSign plus) {
  if (parts.negative) return "-";
  return plus == PlusSign::Shown ? "+" : "";
}

}  // namespace

NumberStyle NumberStyleOf(std::string_view languageCode) {
  const std::string_view language = LanguageOf(languageCode);
  for (const LanguageStyle& entry : kStyles)
    if (entry.language == language) return *entry.style;
  return kPointStyle;
}

std::string DecimalText(double value, int maxFractionDigits, std::string_view languageCode, PlusSign plus) {
  const Parts parts = Split(value, maxFractionDigits, NumberStyleOf(languageCode).decimalMark);
  return std::string(SignOf(parts, plus)) + parts.digits;
}

std::string PercentText(double value, int maxFractionDigits, std::string_view languageCode, PlusSign plus) {
  const NumberStyle style = NumberStyleOf(languageCode);
  const Parts parts = Split(value, maxFractionDigits, style.decimalMark);
  return std::string(SignOf(parts, plus)) + std::string(style.percentBefore) + parts.digits +
         std::string(style.percentAfter);
}

}  // namespace engine
