#pragma once

#include <string>
#include <vector>

#include "battlefield/level_text_builder.h"
#include "editor/level_editor.h"

// Loads a road drawn as rows of cells into an editor: '.' road, 'P' plate, '|' a bridge whose
// deck runs along y, '-' one along x, 'A' a base's first anchor (its block drawn as 'b'), 'S' a
// start on road, 'T' a teleport mouth on road (paired in reading order, row by row), ' ' nothing.
// The rows are padded to whole sectors.
inline bool LoadRoadRows(LevelEditor& editor, const std::vector<std::string>& rows) {
  LevelTextBuilder builder;
  const int height = static_cast<int>(rows.size());
  int width = 0;
  for (const std::string& row : rows) width = std::max(width, static_cast<int>(row.size()));
  builder.w = (width + 3) / 4;
  builder.h = (height + 3) / 4;
  for (int x = 0; x < builder.w; ++x)
    for (int y = 0; y < builder.h; ++y) builder.pieces[{x, y}] = 1;
  std::vector<std::pair<int, int>> teleports;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x) {
      const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      std::string token;
      switch (c) {
        case '.': token = "26|1"; break;
        case 'S':
          token = "26|1";
          builder.lists[LevelTextBuilder::kEntries].push_back(fmt::format("{}|{}", x, y));
          break;
        case 'T':
          token = "13|1";
          teleports.push_back({x, y});
          break;
        case 'P': token = "1001|1"; break;
        case '|': token = "1077|1"; break;
        case '-': token = "1076|1"; break;
        case 'A': token = "baza|1"; break;
        case 'b': token = "b"; break;
        default: continue;
      }
      builder.road[{x, y}] = token;
    }
  for (auto [x, y] : teleports)
    builder.lists[LevelTextBuilder::kTeleports].push_back(fmt::format("{}|{}", x, y));
  return editor.ParseForMapEditor(builder.MapSection());
}
