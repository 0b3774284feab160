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
  std::array<std::vector<std::string>, 8> lists;       // marker entries, "x|y" or "x|y|dir"

  std::string MapSection() const {
    std::vector<std::string> tokens = {std::to_string(w), std::to_string(h)};
    for (int i = 0; i < w * h; ++i) tokens.push_back(std::to_string(i + 1));
    for (int i = 0; i < w * h; ++i) tokens.push_back("1");
    AppendGrid(tokens, 8 * w, 8 * h, {});
    AppendGrid(tokens, 8 * w, 8 * h, scenery);
    AppendGrid(tokens, 4 * w, 4 * h, road);
    for (const auto& list : lists) {
      tokens.push_back(std::to_string(list.size()));
      tokens.insert(tokens.end(), list.begin(), list.end());
    }
    return fmt::format("{}", fmt::join(tokens, " "));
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
