#pragma once

#include <array>

#include "store/items.h"

// The shop's pack tables and the grants of the packs (crystals, gold, fuel). Each grant pays,
// shows the reward, redraws the wallets and saves.
class Shop {
 public:
  static constexpr int kPackCount = 4;
  static constexpr int kFuelShown = 100;
  static inline std::array<int, kPackCount> CRYS_NUM = {1000, 3000, 10000, 30000};
  static inline std::array<int, kPackCount> GOLD_NUM = {200, 1000, 5000, 10000};
  // Zero until the shop first opens, which sets it.
  static inline std::array<int, kPackCount> GOLD_PRICE = {0, 0, 0, 0};
  static inline std::array<int, kPackCount> FUEL_NUM = {10, 50, 100, 0};
  static inline std::array<int, kPackCount> FUEL_PRICE = {30, 100, 200, 0};
  // The subscription being bought.
  static inline int currSub = 0;

  // Crystal and gold packs 1 to 4 (+50% during a sale); another number grants 0.
  static void CrystallBuy(int n);
  static void GoldBuy(int n);
  // Fuel packs 1 to 3 for crystals; 4 is the bought day of unlimited fuel. False when fewer
  // crystals than the pack's price are left (paid or not): the error sound has played and the
  // shop is to show the crystal tab.
  static bool FuelBuy(int n);
  static void SubPayAndroid(int n);
  // The pack amount with the sale's half added, halves to even.
  static int WithSale(int amount);
  // The reward popup shows the grant, when the game has one.
  static void ShowReward(const GettingItemType& reward);
};
