#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "chapter_table.h"

class LevelEditor;
struct Layout;
struct LevelPlan;

// How much room a scenery object takes, in half cells: what it covers on the ground and how far
// up the screen it rises (a tall object hides what lies behind it, up the screen).
enum class Size { Tiny, Flat, Tree, House, Big };

// A family of scenery or relief names: the prefix and the numbers to draw from.
struct Kind {
  std::string_view prefix;
  std::vector<int> numbers;
  Size size = Size::Tiny;
  // Rows of it run along y unless mirrored (fences); rows along x mirror it.
  bool runsAlongY = false;
};

// How the objects of a group stand.
enum class Shape {
  Clump,     // round a centre, the first kind in the middle (a farmyard, a copse, a heap)
  Row,       // in a line along x or y (a fence, a tree line, parked cars, a train)
  Grid,      // in rows and columns (an orchard, a town block, a depot)
  Roadside,  // in a line beside a straight road, facing it (houses of a village, a street)
};

struct GroupRule {
  Shape shape = Shape::Clump;
  std::vector<Kind> kinds;
  int minItems = 1;
  int maxItems = 1;
  int spacing = 2;  // half cells between two objects of the group
  int weight = 1;
};

// The look of a chapter's place.
struct ThemeLook {
  std::vector<GroupRule> groups;
  std::vector<Kind> reliefPatches;          // ground patches scattered beside the road
  int patchEvery = 0;                       // one patch per this many free half cells; 0 for none
  int groupEvery = 40;                      // one group per this many free half cells
  Kind water{"water", {2, 8}, Size::Flat};  // water under bridges and at a coast
  std::vector<Kind> onWater;                // small things afloat
  Kind ground;                              // slabs under the road where the background is hidden
  int groundStep = 2;                       // road cells between two slabs
  bool coast = false;                       // a strip of water along one side of the map
  // With true, the ground's numbers are a 2 x 2 tiling of one texture (x, y) = (0, 0), (1, 0),
  // (0, 1), (1, 1), laid by position and never mirrored; otherwise slabs are drawn at random.
  bool groundTiling = false;
};

const ThemeLook& LookOf(Theme theme, bool winter, bool lava);

// The ground's colours as a chapter shows them: colour c of its background is painted as
// paint[c - 1]. The background is tiled in the chapter row's colours before the balance, whose draws
// follow the tiling's, so a chapter's ground is repainted here without moving its waves. Painting
// every corner the same way keeps the pieces edge-matched.
std::array<int, 3> GroundPaintOf(int chapter);

// Paints relief and places scenery for the level's theme with the editor's brushes. Nothing is
// put where it would cover a road, a plate, a base or a marker.
void Decorate(LevelEditor& editor, const LevelPlan& plan, const Layout& layout);
