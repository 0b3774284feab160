/*
 * Checks that adding and removing produce new arrays while the one passed in keeps its contents.
 */
#include "battlefield/arr.h"

#include <gtest/gtest.h>

namespace {

TEST(Arr, AddsAtTheEndAndLeavesTheOldArrayAlone) {
  const CowArray<int> empty;
  const auto one = Arr::Add(empty, 4);
  EXPECT_EQ(*one, std::vector<int>{4});
  const auto two = Arr::Add(one, 5);
  EXPECT_EQ(*two, (std::vector<int>{4, 5}));
  EXPECT_EQ(*one, std::vector<int>{4}) << "a walk over the old array keeps its snapshot";
}

TEST(Arr, RemovesTheFirstOccurrenceOrGivesTheSameArray) {
  int a = 0;
  int b = 0;
  // The same pointer stands at both ends, so the expected {&b, &a} proves that just the first
  // occurrence goes and the order of the rest holds.
  const CowArray<int*> array = std::make_shared<const std::vector<int*>>(std::vector<int*>{&a, &b, &a});
  EXPECT_EQ(*Arr::Remove(array, &a), (std::vector<int*>{&b, &a}));
  int absent = 0;
  EXPECT_EQ(Arr::Remove(array, &absent), array) << "the very same array, not a copy";
  const CowArray<int*> none = std::make_shared<const std::vector<int*>>();
  EXPECT_EQ(Arr::Remove(none, &a), none);
}

}  // namespace
