/*
 * Prices the cells of a research tree by column: each tower type has a start value and a growth
 * factor, and the value is multiplied and rounded down once per column. EnablePrices then scales
 * the column's value by each node's own factor, while ColumnValue gives the bare value of one
 * column.
 */
#include <climits>
#include <cmath>

#include "global_map/research/glu_play_manager.h"
#include "global_map/research/update_module.h"

ENGINE_REGISTER(testContentManager);

namespace {

// 2^31 as a float: a product at or past it no longer fits an int.
constexpr float kIntLimit = 2147483648.0f;

// floor(value), held at the largest int instead of leaving the integers.
int SaturatingFloor(float value) {
  // The negated test also catches NaN, whose cast to int would be undefined.
  if (!(value < kIntLimit)) return INT_MAX;
  return static_cast<int>(std::floor(value));
}

}  // namespace

std::pair<int, float> testContentManager::PriceSeries(int gluType) {
  switch (gluType) {
    case GLU::GLUGhouse: return {7, 1.23f};
    case GLU::GLUMinigun: return {11, 1.241f};
    case GLU::GLUHolo: return {15, 1.332f};
    case GLU::GLUTank: return {10, 1.201f};
    case GLU::GLUPVO: return {17, 1.195f};
    case GLU::GLUAZS: return {6, 1.392f};
    case GLU::GLUBaza: return {22, 1.39f};
    case GLU::GLUOther: return {9, 1.297f};
    default: return {0, 0.0f};
  }
}

int testContentManager::ColumnValue(int gluType, int x) {
  auto [value, factor] = PriceSeries(gluType);
  // Column 0 already takes one step: for GLUGhouse 7 * 1.23 = 8.61 gives 8, then 9.84 gives 9 and
  // 11.07 gives 11.
  for (int column = 0; column <= x; ++column) value = SaturatingFloor(factor * static_cast<float>(value));
  return value;
}

void testContentManager::EnablePrices(const std::vector<UpdateModule*>& given) {
  if (!given.empty()) grid = given;
  const auto [start, factor] = PriceSeries(gluType);
  int value = start;
  for (int x = 0; x < GLUPlayManager::WIDTH; ++x) {
    value = SaturatingFloor(factor * static_cast<float>(value));
    for (int y = 0; y < GLUPlayManager::HEIGHT; ++y) {
      // The grid is stored column by column, so a column's cells are adjacent.
      const size_t cell = static_cast<size_t>(x) * GLUPlayManager::HEIGHT + y;
      UpdateModule* node = cell < grid.size() ? grid[cell] : nullptr;
      if (!node) continue;
      node->Price = SaturatingFloor(node->priceKoef * static_cast<float>(value));
      // An ID of 0 means unnumbered; IDs already set survive a repeated call.
      if (node->ID == 0) node->ID = ++currLastID;
    }
  }
}
