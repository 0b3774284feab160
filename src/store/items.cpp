/*
 * Names reward kinds by enum value: the array must keep the order of Items, and a value outside it
 * yields "Crystal".
 */
#include "store/items.h"

#include <array>

const char* ItemName(Items item) {
  static constexpr std::array kNames = {"Crystal", "Gold", "Gas", "InfFuel", "Card", "Capsule"};
  const auto index = static_cast<size_t>(item);
  return index < kNames.size() ? kNames[index] : kNames[0];
}
