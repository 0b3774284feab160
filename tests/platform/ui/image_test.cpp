/*
 * Checks the triangles that BuildFillMesh makes for partly filled images, both straight and
 * radial. The tests do not depend on how a shape is split into triangles: they compare the total
 * area, probe single points inside and outside the filled part, and look at texture coordinates
 * where the picture must stay in place. Area and Covers do this from the index list, three indices
 * to a triangle.
 */
#include <gtest/gtest.h>

#include "platform/ui/image.h"

namespace {

using engine::FillMethod;
using engine::UiRect;

// Sums half the cross product of two edges for each triangle. The absolute value makes the winding
// irrelevant, and overlapping triangles count twice, so an overlap shows up as too large an area.
// An empty mesh gives 0.
float Area(const engine::FillMesh& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec2 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                    c = mesh.positions[mesh.indices[i + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// A point is inside a triangle when its three edge products do not have mixed signs, which works
// for either winding. A product of zero counts as neither sign, so points on an edge are covered;
// keep the points expected outside off the cut edges.
bool Covers(const engine::FillMesh& mesh, glm::vec2 p) {
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec2 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                    c = mesh.positions[mesh.indices[i + 2]];
    const float d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
    const float d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
    const float d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
    if (!((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0))) return true;
  }
  return false;
}

// The rectangle is only a part of the texture, so a mesh that used 0 to 1 instead would miss the
// expected coordinates.
constexpr glm::vec4 kUv{0.25f, 0.5f, 0.75f, 1.0f};  // top-left u, v, bottom-right u, v

TEST(FillMeshTest, StraightFillsCutFromTheirOriginAndKeepThePictureInPlace) {
  const UiRect bar{{0, 0}, {200, 20}};
  // Origin 0 fills from the left, so 30 % of 200 puts the cut at x 60.
  const auto left = engine::BuildFillMesh(bar, kUv, FillMethod::Horizontal, 0, true, 0.3f);
  EXPECT_FLOAT_EQ(Area(left), 200 * 20 * 0.3f);
  EXPECT_TRUE(Covers(left, {10, 10}));
  EXPECT_FALSE(Covers(left, {100, 10}));
  // The cut end shows the picture's column at 30 %, not a squeezed picture.
  float rightmostU = 0;
  // Only the vertices on the cut at x 60 pass this test. Their u must be 0.25 + 0.15 = 0.40; a
  // squeezed picture would show 0.75 there.
  for (size_t i = 0; i < left.positions.size(); ++i)
    if (left.positions[i].x > 59) rightmostU = left.uvs[i].x;
  EXPECT_FLOAT_EQ(rightmostU, 0.25f + 0.5f * 0.3f);

  const auto fromRight = engine::BuildFillMesh(bar, kUv, FillMethod::Horizontal, 1, true, 0.3f);
  EXPECT_TRUE(Covers(fromRight, {190, 10}));
  EXPECT_FALSE(Covers(fromRight, {100, 10}));
  const auto up = engine::BuildFillMesh({{0, 0}, {20, 100}}, kUv, FillMethod::Vertical, 0, true, 0.5f);
  EXPECT_TRUE(Covers(up, {10, 10}));
  EXPECT_FALSE(Covers(up, {10, 90}));
  // Positions grow upwards while v grows downwards, so the lowest vertices carry the larger v,
  // 1.0.
  for (size_t i = 0; i < up.positions.size(); ++i) {
    if (up.positions[i].y < 1) {
      EXPECT_FLOAT_EQ(up.uvs[i].y, 1.0f) << "the bottom shows the picture's bottom";
    }
  }

  EXPECT_TRUE(engine::BuildFillMesh(bar, kUv, FillMethod::Horizontal, 0, true, 0).indices.empty());
  EXPECT_FLOAT_EQ(Area(engine::BuildFillMesh(bar, kUv, FillMethod::Horizontal, 0, true, 7)), 200 * 20)
      << "amounts are clamped";
}

TEST(FillMeshTest, RadialFillsSweepFromTheirOriginEitherWay) {
  // Centred on zero, so the signs of a point tell its quarter. An eighth of the turn is a triangle
  // with two sides of 50, an area of 1250, and the expected areas are multiples of that.
  const UiRect square{{-50, -50}, {100, 100}};
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    float area;
    glm::vec2 inside, outside;
  };
  // Origins count 0 bottom, 1 right, 2 top, 3 left.
  const Case cases[] = {
      {2, true, 0.25f, 2500, {25, 25}, {-25, 25}},     // from the top, clockwise: the upper right quarter
      {2, false, 0.25f, 2500, {-25, 25}, {25, 25}},    // counter-clockwise: the upper left
      {0, true, 0.5f, 5000, {-25, -10}, {25, -10}},    // from the bottom, clockwise: the left half
      {1, true, 0.125f, 1250, {40, -10}, {40, 10}},    // from the right, clockwise: an eighth below
      {3, true, 0.875f, 8750, {-40, 10}, {-40, -10}},  // from the left, up first: all but the eighth below it
      {2, true, 1.0f, 10000, {-49, 49}, {60, 0}},
  };
  for (const Case& c : cases) {
    const auto mesh =
        engine::BuildFillMesh(square, kUv, FillMethod::Radial360, c.origin, c.clockwise, c.amount);
    const std::string what =
        std::to_string(c.origin) + (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
    EXPECT_NEAR(Area(mesh), c.area, 0.5f) << what;
    EXPECT_TRUE(Covers(mesh, c.inside)) << what;
    EXPECT_FALSE(Covers(mesh, c.outside)) << what;
  }
  // On a wide rectangle the sweep still follows the angle round the centre.
  const auto wide = engine::BuildFillMesh({{0, 0}, {400, 100}}, kUv, FillMethod::Radial360, 2, true, 0.25f);
  // A quarter turn from the top ends level with the centre, so it covers exactly the upper right
  // 200 by 50, a quarter of the area whatever the proportions.
  EXPECT_NEAR(Area(wide), 400 * 100 / 4.0f, 0.5f);
}

}  // namespace
