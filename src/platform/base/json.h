#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

// Reading the small JSON records of the game's settings and its server. Settings written by hand
// or by remote tools often quote their numbers ("5"), so an integer reads from either form.
namespace engine::json {

// The parsed text; nothing, without throwing, when it is not JSON.
std::optional<nlohmann::json> Parse(std::string_view text);

// A whole number, bare (5, also 5.0) or quoted ("5", "-3"), in the range of int; nothing for
// anything else.
std::optional<int> AsInt(const nlohmann::json& value);
// The member's text: a string as it is, a number in its shortest form; nothing otherwise.
std::optional<std::string> AsString(const nlohmann::json& value);

// The members of an object, by name; the fallback when the member is missing or of another kind.
int IntOf(const nlohmann::json& object, std::string_view key, int fallback = 0);
std::string StringOf(const nlohmann::json& object, std::string_view key, std::string_view fallback = "");
// An array of whole numbers, each bare or quoted; nothing when any entry is not one.
std::optional<std::vector<int>> IntsOf(const nlohmann::json& object, std::string_view key);

}  // namespace engine::json
