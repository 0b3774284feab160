#pragma once

#include <optional>
#include <span>
#include <string_view>

// A family of object names: the prefix followed by 1, 2, ... up to the count, in decimal without
// leading zeros ("tree1" to "tree35").
struct NameFamily {
  std::string_view prefix;
  int count = 0;
};

// The number n of a name in one of the families, matched exactly and case-sensitively.
std::optional<int> FamilyNumber(std::string_view name, std::span<const NameFamily> families);

// The scenery and the relief families of the level format.
std::span<const NameFamily> SceneryFamilies();
std::span<const NameFamily> ReliefFamilies();
