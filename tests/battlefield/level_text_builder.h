#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "battlefield/grid.h"

// Writes the map section of a level text the way the editor does, from a few cells set by hand.
struct LevelTextBuilder {
  int w = 1;
  int h = 1;
  std::map<std::pair<int, int>, std::string> road;     // (x, y) -> token
  std::map<std::pair<int, int>, std::string> scenery;  // half cells
  std::map<std::pair<int, int>, std::string> relief;   // half cells
  std::map<std::pair<int, int>, int> pieces;           // background piece numbers; i + 1 by default
  std::map<std::pair<int, int>, bool> shown;           // shown flags; shown by default
  std::array<std::vector<std::string>, 8> lists;       // marker entries, "x|y" or "x|y|dir"
  enum List {
    kEntries,
    kAccCells,
    kTeleports,
    kAgerichons,
    kDoomsday,
    kWeaponTeleports,
    kTempBlocks,
    kShields
  };

  std::string MapSection() const {
    std::vector<std::string> tokens = {std::to_string(w), std::to_string(h)};
    for (int i = 0; i < w * h; ++i) {
      const auto piece = pieces.find({i / h, i % h});
      tokens.push_back(std::to_string(piece == pieces.end() ? i + 1 : piece->second));
    }
    for (int i = 0; i < w * h; ++i) {
      const auto flag = shown.find({i / h, i % h});
      tokens.push_back(flag == shown.end() || flag->second ? "1" : "0");
    }
    AppendGrid(tokens, 8 * w, 8 * h, relief);
    AppendGrid(tokens, 8 * w, 8 * h, scenery);
    AppendGrid(tokens, 4 * w, 4 * h, road);
    for (const auto& list : lists) {
      tokens.push_back(std::to_string(list.size()));
      tokens.insert(tokens.end(), list.begin(), list.end());
    }
    return fmt::format("{}", fmt::join(tokens, " "));
  }

  // The whole level text with its weather flags and picture numbers; no waves.
  std::string Text(bool winter = false, bool lava = false, int backdrop = 0, int border = 0) const {
    return fmt::format("{}&&&&&&0&&&100&&&&&&{}&&&0&&&{}&&&100&&&{}&&&{}&&&", MapSection(), winter ? 1 : 0,
                       lava ? 1 : 0, backdrop, border);
  }

  static void AppendGrid(std::vector<std::string>& tokens, int width, int height,
                         const std::map<std::pair<int, int>, std::string>& cells) {
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) {
        const auto found = cells.find({x, y});
        tokens.push_back(found == cells.end() ? std::string() : found->second);
      }
  }
};
