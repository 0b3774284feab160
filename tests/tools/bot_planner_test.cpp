#include <gtest/gtest.h>

#include "bot_planner.h"
#include "core/glu.h"
#include "towers/weapon.h"

namespace {

using W = Weapon::WName;
using C = Enemy::CategoryList;

float FactorOf(W kind, const BotPlanner::GroundLife& life) {
  return BotPlanner::GroundFactorOf(static_cast<int>(kind), life);
}

BotPlanner::GroundLife LifeOf(std::initializer_list<std::pair<C, float>> parts) {
  BotPlanner::GroundLife life{};
  for (const auto& [category, amount] : parts) life[static_cast<size_t>(category)] = amount;
  return life;
}

// Without heavy armour among what came, a kind is judged by its damage on paper, as before any
// enemy was seen; the more of the life is heavy, the more the tank gains over the siege house
// and the minigun, which barely scratch it.
TEST(BotPlanner, WeighsTheFireByTheHeavyLifeSeen) {
  GLU::SetStartParams();
  const BotPlanner::GroundLife none{};
  const BotPlanner::GroundLife light = LifeOf({{C::Solder, 400}, {C::Light, 300}, {C::Middle, 300}});
  for (const W kind : {W::GHouse, W::Minigun, W::Tank, W::AZS}) {
    EXPECT_EQ(FactorOf(kind, none), 1.0f);
    EXPECT_EQ(FactorOf(kind, light), 1.0f);
  }
  const BotPlanner::GroundLife half = LifeOf({{C::Middle, 500}, {C::Heavy, 500}});
  const BotPlanner::GroundLife heavy = LifeOf({{C::Heavy, 1000}});
  EXPECT_GT(FactorOf(W::Tank, heavy), FactorOf(W::Tank, half));
  EXPECT_GT(FactorOf(W::Tank, half), 1.0f);
  for (const W weak : {W::GHouse, W::Minigun}) {
    EXPECT_LT(FactorOf(weak, heavy), FactorOf(weak, half));
    EXPECT_LT(FactorOf(weak, half), 1.0f);
    EXPECT_GT(FactorOf(weak, heavy), 0.0f);
  }
  // The flame tower burns every category alike.
  EXPECT_EQ(FactorOf(W::AZS, heavy), 1.0f);
  // Flyers are no part of the ground's mix.
  EXPECT_EQ(FactorOf(W::GHouse, LifeOf({{C::FlyOther, 1000}, {C::Solder, 10}})), 1.0f);
}

}  // namespace
