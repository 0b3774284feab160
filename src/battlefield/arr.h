#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// An array that is never changed in place: a walk over a snapshot it holds stays valid while the
// walk itself adds or removes elements.
template <typename T>
using CowArray = std::shared_ptr<const std::vector<T>>;

// Copy-on-change add and remove, for the fight's enemies and towers and for path nodes alike.
class Arr {
 public:
  // A new array: the given elements, then `element`.
  template <typename T>
  static CowArray<T> Add(const CowArray<T>& array, T element) {
    auto grown = std::make_shared<std::vector<T>>();
    grown->reserve((array ? array->size() : 0) + 1);
    if (array) grown->assign(array->begin(), array->end());
    grown->push_back(std::move(element));
    return grown;
  }

  // A new array without the first occurrence of `element`; the very same array when it is absent.
  template <typename T>
  static CowArray<T> Remove(const CowArray<T>& array, const T& element) {
    if (!array) return array;
    const auto found = std::find(array->begin(), array->end(), element);
    if (found == array->end()) return array;
    auto shrunk = std::make_shared<std::vector<T>>(array->begin(), found);
    shrunk->insert(shrunk->end(), std::next(found), array->end());
    return shrunk;
  }
};
