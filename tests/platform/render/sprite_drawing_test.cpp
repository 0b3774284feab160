#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_drawing.h"

namespace {

// A 40 x 20 pixel sprite at 10 pixels per unit with a border of 10 left, 5 bottom, 10 right and
// 5 top pixels, in a 40 x 20 texture.
engine::SpriteRef Panel() {
  return engine::Sprites::Create(engine::Texture::SizeOnly(40, 20), {0, 0, 40, 20}, {0, 0}, 10, "panel",
                                 {10, 5, 10, 5});
}

std::vector<float> Distinct(const engine::DrawList& list, int axis, bool uv) {
  std::set<float> values;
  for (const engine::Vertex& vertex : list.vertices())
    values.insert(uv ? vertex.uv[axis] : vertex.position[axis]);
  return {values.begin(), values.end()};
}

TEST(SpriteDrawing, SlicedKeepsCornersAndStretchesTheMiddle) {
  engine::DrawList list;
  engine::DrawSpriteSliced(list, *Panel(), glm::mat4(1.0f), {0, 0, 10, 3}, 0.1f, {});
  EXPECT_EQ(list.submissions(), 9);
  EXPECT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(Distinct(list, 0, false), (std::vector<float>{0, 1, 9, 10}));
  EXPECT_EQ(Distinct(list, 1, false), (std::vector<float>{0, 0.5f, 2.5f, 3}));
  EXPECT_EQ(Distinct(list, 0, true), (std::vector<float>{0, 0.25f, 0.75f, 1}));
  EXPECT_EQ(Distinct(list, 1, true), (std::vector<float>{0, 0.25f, 0.75f, 1}));
}

TEST(SpriteDrawing, BordersShrinkWhenTheRectangleIsTooSmall) {
  engine::DrawList list;
  engine::DrawSpriteSliced(list, *Panel(), glm::mat4(1.0f), {0, 0, 1, 3}, 0.1f, {});
  // The 2 units of left and right border share the 1 unit; the empty middle column is left out.
  EXPECT_EQ(Distinct(list, 0, false), (std::vector<float>{0, 0.5f, 1}));
  EXPECT_EQ(list.submissions(), 6);
}

TEST(SpriteDrawing, FlipMirrorsAboutThePivotAndTilesCutTheLastRow) {
  engine::SpriteRef sprite =
      engine::Sprites::Create(engine::Texture::SizeOnly(10, 10), {0, 0, 10, 10}, {0.25f, 0}, 10);
  engine::DrawList list;
  engine::SpriteStyle style;
  style.flipX = true;
  engine::DrawSprite(list, *sprite, glm::mat4(1.0f), style);
  EXPECT_EQ(Distinct(list, 0, false), (std::vector<float>{-0.75f, 0.25f}));
  EXPECT_FLOAT_EQ(list.vertices()[0].uv.x, 1);  // the bottom-left corner shows the right edge

  engine::DrawList tiles;
  engine::DrawSpriteTiled(tiles, *sprite, glm::mat4(1.0f), {0, 0, 2.5f, 1}, 0.1f, {});
  EXPECT_EQ(tiles.submissions(), 3);
  EXPECT_FLOAT_EQ(std::max_element(tiles.vertices().begin(), tiles.vertices().end(),
                                   [](const auto& a, const auto& b) { return a.uv.x < b.uv.x; })
                      ->uv.x,
                  1);
  EXPECT_FLOAT_EQ(tiles.vertices().back().position.x, 2);
  EXPECT_FLOAT_EQ(tiles.vertices()[tiles.vertices().size() - 2].uv.x, 0.5f);
}

TEST(DrawListBatches, OneDrawPerRunOfEqualStateOverUpToEightTextures) {
  const engine::Texture a = engine::Texture::SizeOnly(1, 1);
  const engine::Texture b = engine::Texture::SizeOnly(1, 1);
  engine::DrawList list;
  const std::array<engine::Vertex, 4> quad{};
  list.AddQuad(a, quad);
  list.AddQuad(a, quad);
  list.AddQuad(b, quad);
  list.AddQuad(b, quad, {engine::BlendMode::Additive});
  list.PushClip({0, 0, 10, 10});
  list.PushClip({5, 5, 10, 10});
  list.AddQuad(b, quad, {engine::BlendMode::Additive});
  list.PopClip();
  list.AddQuad(b, quad, {engine::BlendMode::Additive});
  list.PopClip();
  ASSERT_EQ(list.batches().size(), 4u);
  EXPECT_EQ(list.batches()[0].indices.size(), 18u) << "two textures, one state: one draw";
  EXPECT_EQ(list.batches()[0].textureCount, 2);
  EXPECT_EQ(list.batches()[2].clip, glm::vec4(5, 5, 5, 5));
  EXPECT_EQ(list.batches()[3].clip, glm::vec4(0, 0, 10, 10));
  EXPECT_EQ(list.submissions(), 6);
  const auto slotOf = [&list](size_t vertex) { return list.vertices()[vertex].effects >> 8 & 0xff; };
  EXPECT_EQ(slotOf(4), 0u);
  EXPECT_EQ(slotOf(8), 1u) << "the third quad samples the batch's second texture";
  EXPECT_FALSE(list.batches()[0].burns) << "nothing burns: the shader without the burn";

  // A ninth texture starts the next draw; a texture met again keeps its slot.
  engine::DrawList many;
  std::vector<engine::Texture> textures;
  for (int i = 0; i < engine::DrawList::kTextureSlots + 1; ++i)
    textures.push_back(engine::Texture::SizeOnly(1, 1));
  std::array<engine::Vertex, 4> burning{};
  for (engine::Vertex& vertex : burning) vertex.effects = 0x7f;
  for (const engine::Texture& texture : textures) many.AddQuad(texture, burning);
  many.AddQuad(textures[8], burning);
  many.AddQuad(textures[0], burning);
  ASSERT_EQ(many.batches().size(), 2u);
  EXPECT_EQ(many.batches()[0].textureCount, engine::DrawList::kTextureSlots);
  EXPECT_EQ(many.batches()[1].textureCount, 2);
  EXPECT_EQ(many.vertices()[4 * 9].effects, 0x7fu) << "the ninth texture again: slot 0 of the new draw";
  EXPECT_EQ(many.vertices()[4 * 10].effects, 0x17fu) << "the burn byte stays beside the slot";
  EXPECT_TRUE(many.batches()[1].burns);
}

// A submission goes down into an earlier draw that holds its texture only where it is clear of
// everything drawn after that draw: pictures that do not overlap look the same in either order.
TEST(DrawListBatches, ASpriteJoinsAnEarlierDrawOfItsTextureOnlyWhereNothingLaterCoversIt) {
  const auto square = [](float x, float y) {
    std::array<engine::Vertex, 4> corners{};
    corners[0].position = {x, y};
    corners[1].position = {x + 1, y};
    corners[2].position = {x + 1, y + 1};
    corners[3].position = {x, y + 1};
    return corners;
  };
  std::vector<engine::Texture> textures;
  for (int i = 0; i < engine::DrawList::kTextureSlots + 1; ++i)
    textures.push_back(engine::Texture::SizeOnly(1, 1));
  engine::DrawList list;
  list.SetPixelsPerUnit(10);
  // Eight textures fill the first draw; the ninth, at x = 20, starts the second.
  for (int i = 0; i < engine::DrawList::kTextureSlots; ++i)
    list.AddQuad(textures[static_cast<size_t>(i)], square(static_cast<float>(2 * i), 0));
  list.AddQuad(textures[8], square(20, 0));
  // Far from the ninth: drawn with the first draw, in its texture's slot there.
  list.AddQuad(textures[3], square(40, 0));
  // Less than a pixel's width from the ninth, and on top of it: it stays in the second draw.
  list.AddQuad(textures[3], square(21.05f, 0.5f));
  // On top of the one just drawn and far from everything else: also stays after it.
  list.AddQuad(textures[8], square(21.5f, 1));
  ASSERT_EQ(list.batches().size(), 2u);
  EXPECT_EQ(list.batches()[0].indices.size(), 6u * 9) << "the far one joined the first draw";
  EXPECT_EQ(list.batches()[0].indices.back(), 4u * 9 + 3);
  EXPECT_EQ(list.vertices()[4 * 9].effects >> 8, 3u);
  EXPECT_EQ(list.batches()[1].indices.size(), 6u * 3);
  EXPECT_EQ(list.batches()[1].textureCount, 2);
  EXPECT_EQ(list.vertices()[4 * 10].effects >> 8, 1u) << "the near one took a slot of the second draw";
  EXPECT_EQ(list.batches()[1].indices.back(), 4u * 11 + 3) << "in the order given";
  EXPECT_EQ(list.submissions(), 12);
}

// A texture joins a draw only while the pixels that would read one texture more stay cheaper than
// a draw of their own: a large picture takes a draw with few textures, small ones still share.
TEST(DrawListBatches, LargePicturesDoNotMakeEveryPixelReadMoreTextures) {
  const auto square = [](float side) {
    std::array<engine::Vertex, 4> corners{};
    corners[1].position = {side, 0};
    corners[2].position = {side, side};
    corners[3].position = {0, side};
    return corners;
  };
  std::vector<engine::Texture> textures;
  for (int i = 0; i < 3; ++i) textures.push_back(engine::Texture::SizeOnly(1, 1));
  // 50 units at 4 pixels a unit: 40,000 pixels, most of what a draw call is worth.
  const float large = 50;
  const float small = 5;
  engine::DrawList list;
  list.SetPixelsPerUnit(4);
  list.AddQuad(textures[0], square(large));
  list.AddQuad(textures[1], square(small));
  list.AddQuad(textures[2], square(large));
  list.AddQuad(textures[1], square(small));
  list.AddQuad(textures[0], square(small));
  ASSERT_EQ(list.batches().size(), 2u);
  EXPECT_EQ(list.batches()[0].textureCount, 2) << "a small sprite joins the large one";
  EXPECT_FLOAT_EQ(list.batches()[0].pixels, 40000 + 400);
  EXPECT_EQ(list.batches()[0].indices.size(), 12u) << "a second large one would make both read two textures";
  EXPECT_EQ(list.batches()[1].textureCount, 3);
  EXPECT_EQ(list.vertices()[4 * 4].effects >> 8, 2u) << "the first texture again, in the new draw's slot 2";

  // Triangles count by their own area, whatever the order of their corners.
  engine::DrawList mesh;
  const std::array<engine::Vertex, 3> triangle{engine::Vertex{{0, 0}}, engine::Vertex{{0, 10}},
                                               engine::Vertex{{10, 0}}};
  mesh.AddMesh(textures[0], triangle, std::array<uint32_t, 3>{0, 1, 2});
  EXPECT_FLOAT_EQ(mesh.batches()[0].pixels, 50);
}

}  // namespace
