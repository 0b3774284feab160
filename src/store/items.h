#pragma once

#include <optional>

#include "collections/card_obj.h"

// The kinds of reward the store, the daily bonus and the videos hand out.
enum class Items { Crystal = 0, Gold = 1, Gas = 2, InfFuel = 3, Card = 4, Capsule = 5 };

// The member name of a reward kind ("Crystal"), as analytics sends it.
const char* ItemName(Items item);

// One queued reward of the reward popup; `amount` is hours for InfFuel and the capsule number
// (1 to 3) for Capsule.
struct GettingItemType {
  Items item = Items::Crystal;
  int amount = 0;
  std::optional<CardObj> cardObj;
};
