#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/moment.h"

class Enemy;
class Weapon;
namespace engine {
class Object;
}

// Static helpers used all over the game: isometric geometry, whole-save string tests, joins,
// tolerant parsing, short number texts and the save-text scrambler.
class Logic {
 public:
  static constexpr int kDirectionFrames = 24;

  // Isometric range: an ellipse with half-axes range across and range / 2 up and down.
  static bool entryRangeXY(glm::vec2 centre, float range, glm::vec2 point);
  // Whether the enemy (its sprite child when it has one) lies in the tower's range ellipse; range 0
  // means the tower's own range.
  static bool entryRange(const Weapon& weapon, const Enemy& enemy, float range);
  // The turret frame 1..24 of a tower aiming at the enemy's sprite child, from the turret pivot.
  static int gradToFrame(const Weapon& weapon, const Enemy& enemy);
  // Sprite frame 1..24 of the direction from one point to another (z ignored): 1 faces -x,
  // 7 faces -y, 13 faces +x, 19 faces +y; the vertical difference counts double.
  static int gradToFrameFlyXY(glm::vec3 from, glm::vec3 to);
  // The same between the world positions of two objects.
  static int gradToFrameFly(const engine::Object& from, const engine::Object& to);

  // A whole-save string too short to be one: missing, blank, or fewer than 20 "!" fields.
  static bool IsErrorGPGSStr(std::string_view text);
  // Of two whole-save strings, the sound one with the larger save counter (a on a tie).
  static std::string CompareLevels(const std::string& a, const std::string& b);

  static std::string aIntJoin(std::span<const int> items, std::string_view separator);
  static std::string aIntListJoin(std::span<const int> items, std::string_view separator);
  static std::string aBoolToIntJoin(std::span<const bool> items, std::string_view separator);
  static std::string aCharToIntJoin(std::string_view characters, std::string_view separator);
  static std::string aStringListJoin(std::span<const std::string> items, std::string_view separator);
  static std::string FillStringSymbols(std::string_view text, int count);

  // Splits at every separator, keeping empty pieces ("" gives one empty piece).
  static std::vector<std::string> Split(std::string_view text, char separator);
  // Splits at every separator and drops the empty pieces.
  static std::vector<std::string> SplitDropEmpty(std::string_view text, char separator);

  // The text as a 32-bit integer; a text that does not parse, or parses to 0, gives the fallback.
  static int TryParseInt(std::string_view text, int fallback);
  static int64_t TryParseLong(std::string_view text, int64_t fallback);
  // Digits only, as an unsigned number that wraps beyond 64 bits; anything else gives 0.
  static int64_t LongParse(std::string_view text);
  static int ZeroCount(std::string_view text);
  static std::string RemoveSymbols(std::string_view text, char symbol);
  static std::string ReplaceSymbols(std::string_view text, char symbol, char replacement);
  // The scale word of a level object: 0.5, 0.25 or 1.
  static float scaleFromStr(std::string_view text);
  // 1000 -> "1k", 1000000 -> "1M", without rounding.
  static std::string kilo(int64_t number);

  // The scrambled form of a text for the server: Base64 with its length digits and key
  // characters mixed in, reversed.
  static std::string ShifrStr(std::string_view text);
  // The text that ShifrStr scrambled; nullopt when the text is too short or does not decode.
  static std::optional<std::string> UnShifrStr(std::string_view text);
  // Consecutive pieces of `num` characters, the last one holding the rest.
  static std::vector<std::string> StringSplitBy(std::string_view text, int num);
  // The characters in reverse order.
  static std::string RevertString(std::string_view text);
  // The length of a UTF-8 text in UTF-16 code units.
  static int64_t Utf16Length(std::string_view text);
};
