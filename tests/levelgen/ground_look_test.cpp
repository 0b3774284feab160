#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/level_text.h"
#include "chapter_table.h"
#include "decorate.h"
#include "editor/editor_pieces.h"

// The lava cliffs' ground is a 2 x 2 set of slabs cut from one rock texture (art/relief). A slab
// a whole block off its place, or of the wrong corner of the set, shows a seam across the rock; a
// gap shows the lava lake through the ground.
namespace {

constexpr int kLavaCliffs = 15;
constexpr int kBlock = 12;  // half cells a slab covers, from its centre - 6 to its centre + 5
constexpr std::array<std::string_view, 4> kTiles = {"rlava2", "rlava3", "rlava4", "rlava6"};

struct Tile {
  int x;
  int y;
  int column;  // which corner of the set: column and row of the texture, 0 or 1
  int row;
};

std::vector<Tile> TilesOf(const LevelText& level, std::vector<std::string>& faults) {
  std::vector<Tile> tiles;
  for (int x = 0; x < level.aReliefStr.Width(); ++x)
    for (int y = 0; y < level.aReliefStr.Height(); ++y) {
      const std::string& token = level.aReliefStr(x, y);
      const std::string name = token.substr(0, token.find('|'));
      for (size_t k = 0; k < kTiles.size(); ++k)
        if (name == kTiles[k]) {
          if (token != name + "|0" && token != name + "|0|1")
            faults.push_back("mirrored or scaled tile " + token);
          tiles.push_back({x, y, static_cast<int>(k % 2), static_cast<int>(k / 2)});
        }
    }
  return tiles;
}

// Each slab must sit a whole number of blocks from the first, on the corner of the set that
// the number of blocks between them gives.
void CheckLattice(const std::vector<Tile>& tiles, std::vector<std::string>& faults) {
  if (tiles.empty()) return;
  const Tile& first = tiles.front();
  for (const Tile& tile : tiles) {
    const int dx = tile.x - first.x;
    const int dy = tile.y - first.y;
    const bool onGrid = dx % kBlock == 0 && dy % kBlock == 0;
    if (!onGrid || std::abs(dx / kBlock + tile.column - first.column) % 2 != 0 ||
        std::abs(dy / kBlock + tile.row - first.row) % 2 != 0)
      faults.push_back("tile at " + std::to_string(tile.x) + "," + std::to_string(tile.y) +
                       " breaks the texture");
  }
}

bool Covered(const std::vector<Tile>& tiles, int hx, int hy) {
  for (const Tile& tile : tiles)
    if (hx >= tile.x - kBlock / 2 && hx < tile.x + kBlock / 2 && hy >= tile.y - kBlock / 2 &&
        hy < tile.y + kBlock / 2)
      return true;
  return false;
}

std::vector<std::string> FaultsOfLevel(const LevelText& level) {
  std::vector<std::string> faults;
  const std::vector<Tile> tiles = TilesOf(level, faults);
  if (tiles.empty()) faults.push_back("no ground tiles");
  CheckLattice(tiles, faults);
  // Every road, plate and base cell stands on rock.
  for (int x = 0; x < level.RoadWidth(); ++x)
    for (int y = 0; y < level.RoadHeight(); ++y)
      if (!level.aRoadStr(x, y).empty() && !Covered(tiles, 2 * x, 2 * y))
        faults.push_back("road cell " + std::to_string(x) + "," + std::to_string(y) + " has no ground");
  return faults;
}

}  // namespace

TEST(LavaCliffsGround, EveryLevelLaysItsSlabsAsOneTextureUnderAllItsRoad) {
  for (int level = FirstLevelOfChapter(kLavaCliffs); level <= LastLevelOfChapter(kLavaCliffs); ++level) {
    const auto read = LoadLevelResource(LevelResourceName(level));
    ASSERT_TRUE(read.value) << read.error;
    const std::vector<std::string> faults = FaultsOfLevel(*read.value);
    EXPECT_TRUE(faults.empty()) << "level " << level << ": " << faults.front();
  }
}

TEST(LavaCliffsGround, TheChapterMapCoversEverySectorWithTheSameTiling) {
  const auto read = LoadLevelResource(ChapterResourceName(kLavaCliffs));
  ASSERT_TRUE(read.value) << read.error;
  const LevelText& map = *read.value;
  std::vector<std::string> faults;
  const std::vector<Tile> tiles = TilesOf(map, faults);
  CheckLattice(tiles, faults);
  constexpr int kHalfCellsPerSector = 8;
  for (int sx = 0; sx < map.bgWidth; ++sx)
    for (int sy = 0; sy < map.bgHeight; ++sy)
      for (int i = 0; i < kHalfCellsPerSector && map.BGGraph(sx, sy); ++i)
        for (int j = 0; j < kHalfCellsPerSector; ++j)
          if (!Covered(tiles, sx * kHalfCellsPerSector + i, sy * kHalfCellsPerSector + j)) {
            faults.push_back("sector " + std::to_string(sx) + "," + std::to_string(sy) + " has a gap");
            j = i = kHalfCellsPerSector;
          }
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// A chapter whose ground is repainted keeps every piece fitting its neighbours, and shows only the
// colours of its paint.
TEST(ChapterGround, RepaintedLevelsStayEdgeMatchedInTheirPaint) {
  const std::vector<PieceCodes>& pieces = EditorPieces::Shared().background;
  ASSERT_FALSE(pieces.empty());
  int repainted = 0;
  for (const ChapterPlan& chapter : ChapterPlans()) {
    const std::array<int, 3> paint = GroundPaintOf(chapter.chapter);
    if (paint == std::array<int, 3>{1, 2, 3} || chapter.hideBackground) continue;
    ++repainted;
    const int level = std::max(FirstLevelOfChapter(chapter.chapter), kFirstGeneratedLevel);
    const auto read = LoadLevelResource(LevelResourceName(level));
    ASSERT_TRUE(read.value) << read.error;
    const LevelText& text = *read.value;
    const auto codes = [&](int i, int j) {
      const int number = std::stoi(text.aBGStr(i, j));
      EXPECT_TRUE(number >= 1 && number <= static_cast<int>(pieces.size())) << "level " << level;
      return pieces[static_cast<size_t>(std::clamp(number, 1, static_cast<int>(pieces.size())) - 1)].tiles;
    };
    for (int i = 0; i < text.bgWidth; ++i)
      for (int j = 0; j < text.bgHeight; ++j) {
        const std::array<int, 4> own = codes(i, j);
        for (int code : own)
          for (int colour : {code / 10, code % 10})
            EXPECT_NE(std::find(paint.begin(), paint.end(), colour), paint.end())
                << "level " << level << " shows colour " << colour << " at " << i << "," << j;
        if (i + 1 < text.bgWidth) {
          EXPECT_EQ(own[1], codes(i + 1, j)[0]) << "level " << level << " at " << i << "," << j;
        }
        if (j + 1 < text.bgHeight) {
          EXPECT_EQ(own[3], codes(i, j + 1)[2]) << "level " << level << " at " << i << "," << j;
        }
      }
  }
  EXPECT_GT(repainted, 0);
}
