#pragma once

#include <cstddef>
#include <vector>

// A cell of one of the map's grids, column x and row y.
struct MapCell {
  int x = 0;
  int y = 0;
  friend bool operator==(const MapCell&, const MapCell&) = default;
};

// A rectangular grid indexed [x, y] and stored column by column (x outer, y inner), the order in
// which the level text writes its grids: cell (x, y) is element x * height + y.
template <typename T>
class Grid {
 public:
  Grid() = default;
  Grid(int width, int height, const T& fill = T())
      : width_(width), height_(height), cells_(static_cast<size_t>(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  typename std::vector<T>::reference operator()(int x, int y) { return cells_[Index(x, y)]; }
  typename std::vector<T>::const_reference operator()(int x, int y) const { return cells_[Index(x, y)]; }

  // The cells in storage order, column by column.
  const std::vector<T>& Cells() const { return cells_; }
  std::vector<T>& Cells() { return cells_; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(x) * height_ + y; }

  int width_ = 0;
  int height_ = 0;
  std::vector<T> cells_;
};
