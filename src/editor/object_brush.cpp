/*
 * Keeps a layer of placed objects as a grid of text tokens, where the token is the whole state of
 * a cell and an empty string means no object. Palette calls set the current name, flips and scale,
 * CurrentToken joins them, and Draw writes the result into a cell. Loading runs the other way:
 * LoadConstruct passes filled cells to reconstructObject, which splits a token back into the same
 * fields. When a history is set, edits made with history report their steps to it.
 */
#include "editor/object_brush.h"

#include <fmt/format.h>

#include "battlefield/text_fields.h"
#include "core/logic.h"
#include "editor/history.h"

namespace {

// Flips are bits, so the sums 0 to 3 stay distinct and reconstructObject can mask them apart
// again: 3 is both flips.
constexpr int kFlipX = 1;
constexpr int kFlipY = 2;

const std::vector<BrushPage> kReliefPages = {
    {"relief", "stone_wall", "stone_wall1"},
    {"relief", "water", "water1"},
    {"relief", "sidewalk", "sidewalk1"},
    {"relief", "terra", "earth1"},
};

const std::vector<BrushPage> kSceneryPages = {
    {"trees", "simple_trees", "tree1"},
    {"trees", "broken_trees", "tree_broken1"},
    {"trees", "palm_trees", "tree_palm1"},
    {"trees", "small_trees", "tree_small1"},
    {"trees", "sets_trees", "tree_set1"},
    {"rocks", "main_rocks", "stone1"},
    {"buildings", "big_buildings", "building_big1"},
    {"buildings", "middle_buildings", "building1"},
    {"buildings", "small_buildings", "building_tent1"},
    {"buildings", "towers", "tower1"},
    {"other", "billboards", "billboard1"},
    {"other", "trash", "bones1"},
    {"other", "boxes", "box1"},
    {"other", "cars", "car1"},
    {"other", "street", "street1"},
    {"other", "fences", "fence_iron1"},
    {"other", "rails", "rail1"},
    {"other", "woods&tubes", "wood1"},
    {"other", "pilars", "pilar1"},
    {"other", "trains", "train1"},
    {"other", "voronki", "voronka1"},
    {"other", "water", "waterob1"},
    {"global", "cities", "city1"},
    {"global", "fields", "field1"},
    {"global", "lakes", "lake1"},
    {"global", "mounts", "mount1"},
    {"global", "small_roads", "small_road1"},
};

}  // namespace

ObjectBrush::ObjectBrush(Kind kind) : kind_(kind) {
  currMapObj = kind == Kind::Relief ? "stone_wall1" : "tree1";
}

const std::vector<BrushPage>& ObjectBrush::Pages(Kind kind) {
  return kind == Kind::Relief ? kReliefPages : kSceneryPages;
}

void ObjectBrush::SetFirst(int sectorsWide, int sectorsHigh) {
  aMapStr = Grid<std::string>(sectorsWide * 8, sectorsHigh * 8);
}

std::string ObjectBrush::CurrentToken() const {
  const int flip = (currFlipX ? kFlipX : 0) + (currFlipY ? kFlipY : 0);
  return fmt::format("{}|{}|{}", currMapObj, flip, currScale05);
}

void ObjectBrush::Draw(int x, int y, bool withHistory) {
  if (!aMapStr.Contains(x, y)) return;
  aMapStr(x, y) = CurrentToken();
  if (withHistory && history) history->DoStep(owner(), "draw", x, y, aMapStr(x, y));
}

void ObjectBrush::Erase(int x, int y, bool withHistory) {
  if (!aMapStr.Contains(x, y) || aMapStr(x, y).empty()) return;
  // The step must be recorded before the clear, since it carries the token being removed.
  if (withHistory && history) history->DoStep(owner(), "erase", x, y, aMapStr(x, y));
  aMapStr(x, y).clear();
}

void ObjectBrush::clearAll() {
  for (int x = 0; x < bWIDTH(); ++x)
    for (int y = 0; y < bHEIGHT(); ++y) Erase(x, y, true);
}

// A name can occur in more than one category, as "water" does in relief and other, so both must
// match.
bool ObjectBrush::SwitchPage(std::string_view page) {
  const std::string_view category = kind_ == Kind::Relief ? std::string_view("relief") : currCategory;
  for (const BrushPage& candidate : Pages(kind_))
    if (candidate.name == page && candidate.category == category) {
      currPage = candidate.name;
      SetCursor(candidate.firstObject);
      return true;
    }
  return false;
}

// Flips start afresh with a new object, while the scale carries over.
void ObjectBrush::SetCursor(std::string_view name) {
  currMapObj = std::string(name);
  currFlipX = false;
  currFlipY = false;
}

// The equality tests are reliable because 1, 0.5 and 0.25 are exact in a float; any other value
// steps to 1.
void ObjectBrush::CursorScale05() {
  if (currScale05 == 1.0f)
    currScale05 = 0.5f;
  else if (currScale05 == 0.5f)
    currScale05 = 0.25f;
  else
    currScale05 = 1.0f;
}

// The loops run over the old size and the new grid is moved in last, because Erase needs the old
// cells to record them. Going from 2 sectors wide to 1 copies columns 0 to 7 and erases 8 to 15.
void ObjectBrush::reBuildRefresh(int sectorsWide, int sectorsHigh) {
  if (aMapStr.Width() == 0) return;
  Grid<std::string> grid(sectorsWide * 8, sectorsHigh * 8);
  for (int x = 0; x < bWIDTH(); ++x)
    for (int y = 0; y < bHEIGHT(); ++y) {
      if (aMapStr(x, y).empty()) continue;
      if (grid.Contains(x, y))
        grid(x, y) = aMapStr(x, y);
      else
        Erase(x, y, true);
    }
  aMapStr = std::move(grid);
}

bool ObjectBrush::reconstructObject(int x, int y) {
  const std::string token = aMapStr(x, y);
  const auto parts = SplitKeepEmpty(token, "|");
  // Checked before currMapObj is touched, so a refused token leaves the brush as it was.
  if (parts.size() < 2) return false;
  currMapObj = std::string(parts[0]);
  if (parts[1] == "0" || parts[1] == "1" || parts[1] == "2" || parts[1] == "3") {
    const int flip = parts[1][0] - '0';
    currFlipX = (flip & kFlipX) != 0;
    currFlipY = (flip & kFlipY) != 0;
  }
  // A token with only a name and a flip gets scale 1.
  currScale05 = parts.size() > 2 ? Logic::scaleFromStr(parts[2]) : 1.0f;
  // The cell keeps the token as written, so that opening and saving a level changes no byte.
  aMapStr(x, y) = token;
  return true;
}

bool ObjectBrush::LoadConstruct() {
  for (int x = 0; x < bWIDTH(); ++x)
    for (int y = 0; y < bHEIGHT(); ++y)
      if (!aMapStr(x, y).empty() && !reconstructObject(x, y)) return false;
  return true;
}
