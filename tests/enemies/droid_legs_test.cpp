/*
 * Runs a living droid for a second and gathers the names of the leg pictures it shows, to prove
 * that the walk is animated.
 */
#include <set>
#include <string>

#include "enemies/kinds/ground_kinds.h"
#include "enemies/kinds_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

class DroidLegsTest : public KindsFixture {};

// The shown pair of legs walks through its cycle while the droid drives on.
TEST_F(DroidLegsTest, TheDroidsLegsWalkAsItGoes) {
  auto* droid = dynamic_cast<Droid*>(StartWith("1 droid 1 1 40 0 0 0"));
  ASSERT_NE(droid, nullptr);
  ASSERT_EQ(droid->legsAnims.size(), 2u);
  std::set<std::string> shown;
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    RunFrames(1);
    for (const auto& legs : droid->legsAnims) {
      // A droid has two pairs of legs, and a hidden pair must not count. The set keeps a repeated
      // name once, so its size is the number of different pictures.
      if (!legs || !legs->activeInHierarchy()) continue;
      const auto* picture = legs->GetComponent<engine::SpriteRenderer>();
      if (picture && picture->sprite) shown.insert(picture->sprite->name);
    }
  }
  EXPECT_GE(shown.size(), 6u) << "a second shows most of the eight frames of a walk";
}

}  // namespace
