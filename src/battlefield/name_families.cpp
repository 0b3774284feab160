/*
 * Splits an object name into a family prefix and a number by trying each family of a table in
 * turn. A name matches only when everything after the prefix is a number from 1 to the family's
 * count.
 */
#include "battlefield/name_families.h"

#include "battlefield/text_fields.h"

namespace {

// Prefixes may begin alike, as "tree" and "tree_broken" do. None contains a digit, so at most one
// family can match a name and the order of rows doesn't matter.
constexpr NameFamily kScenery[] = {
    {"bridge_dop", 4},   {"wire", 9},          {"wood", 8},           {"tube", 12},         {"street", 10},
    {"sport", 2},        {"rail", 9},          {"pilar", 12},         {"oil", 3},           {"garage", 10},
    {"fence_iron", 10},  {"fence_stone", 11},  {"fence_hf", 12},      {"dvor", 10},         {"car", 23},
    {"car_pack", 7},     {"billboard", 4},     {"bones", 4},          {"box", 19},          {"building", 15},
    {"ice_building", 2}, {"building_big", 35}, {"building_small", 9}, {"building_tent", 5}, {"tree", 35},
    {"tree_broken", 27}, {"tree_palm", 14},    {"tree_set", 10},      {"tree_small", 21},   {"ice_tree", 9},
    {"stone", 13},       {"ice_stone", 9},     {"volcano", 4},        {"city", 8},          {"field", 6},
    {"lake", 5},         {"mount", 6},         {"small_road", 24},    {"train", 16},        {"gastank", 2},
    {"oiltank", 4},      {"generator", 5},     {"tower", 10},         {"voronka", 17},      {"garbage", 16},
    {"lep", 6},          {"ice_obj", 5},       {"forestmap", 4},      {"waterob", 30},
};

constexpr NameFamily kRelief[] = {
    {"stone_wall", 16}, {"ice_stone_wall", 4}, {"ice", 15},          {"water", 13},
    {"icewater", 13},   {"sidewalk", 32},      {"earth", 16},        {"green", 6},
    {"rlava", 6},       {"lava", 13},          {"sand", 16},         {"hole", 6},
    {"flyland", 5},     {"waterland", 8},      {"waterplatform", 7}, {"scifiland", 7},
};

}  // namespace

std::optional<int> FamilyNumber(std::string_view name, std::span<const NameFamily> families) {
  for (const NameFamily& family : families) {
    if (!name.starts_with(family.prefix)) continue;
    const std::string_view digits = name.substr(family.prefix.size());
    // Turns away a bare "tree" as well as "tree0" and "tree01". For "tree_set3" the family "tree"
    // leaves "_set3" and is passed over here, and the search goes on to "tree_set".
    if (digits.empty() || digits.front() < '1' || digits.front() > '9') continue;
    bool allDigits = true;
    for (char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
    if (!allDigits) continue;
    const std::optional<int> number = ParseStrictInt(digits);
    // "tree35" yields 35, while "tree36" exceeds the count and ends as nullopt.
    if (number && *number <= family.count) return number;
  }
  return std::nullopt;
}

// The spans point into constant tables that last as long as the program, so callers may keep them.
std::span<const NameFamily> SceneryFamilies() { return kScenery; }
std::span<const NameFamily> ReliefFamilies() { return kRelief; }
