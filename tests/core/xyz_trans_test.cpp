/*
 * Checks the helpers that read or replace a single axis of a position, in world and in
 * parent-local coordinates, through objects, transforms and plain vectors. The world is emptied
 * around each test, so objects created by one do not reach the next.
 */
#include "core/xyz_trans.h"

#include <gtest/gtest.h>

#include "core/logic.h"
#include "platform/scene/world.h"

namespace {

using engine::Object;
using engine::World;

class XYZTransTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
};

TEST_F(XYZTransTest, WorldSettersKeepTheOtherWorldCoordinates) {
  Object* parent = Object::Create("parent");
  parent->transform().SetPosition({10, 20, 30});
  Object* child = Object::Create("child", parent);
  child->transform().SetPosition({1, 2, 5});
  // The parent's offset makes the child's local position (-9, -18, -25), so a setter that mixed
  // local with world axes would miss (1, 2, -3).
  XYZTrans::Z(*child, -3);
  EXPECT_EQ(child->transform().position(), glm::vec3(1, 2, -3));
  XYZTrans::X(child->transform(), 4);
  EXPECT_EQ(XYZTrans::X(*child), 4.0f);
  EXPECT_EQ(XYZTrans::Y(*child), 2.0f);
  // Directions between objects use their world positions: the child now lies down-left of (10, 20).
  EXPECT_EQ(Logic::gradToFrameFly(*parent, *child), Logic::gradToFrameFlyXY({10, 20, 0}, {4, 2, 0}));
  EXPECT_EQ(Logic::gradToFrameFly(*child, *child), 13);
}

TEST_F(XYZTransTest, LocalSettersKeepTheLocalCoordinatesWhereverTheParentIs) {
  Object* parent = Object::Create("parent");
  Object* child = Object::Create("child", parent);
  child->transform().SetLocalPosition({1, 2, 3});
  // Moving the parent afterwards shifts the child's world y to -50 + 2 = -48 but leaves its local
  // y at 2.
  parent->transform().SetPosition({100, -50, 7});
  XYZTrans::LocZ(*child, 0.5f);
  EXPECT_EQ(child->transform().localPosition(), glm::vec3(1, 2, 0.5f));
  EXPECT_EQ(XYZTrans::LocY(*child), 2.0f);
  EXPECT_EQ(XYZTrans::Y(*child), -48.0f);
  glm::vec3 position(1, 2, 3);
  XYZTrans::Y(position, 9);
  EXPECT_EQ(position, glm::vec3(1, 9, 3));
}

}  // namespace
