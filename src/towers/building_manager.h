#pragma once

#include <string>

class Baza;
class Fight;
class Katana;
class Map;
class Oilpump;
class Weapon;

// Places towers on the road grid, pays for upgrades and finishes sales; every even battle tick it
// also drives the support buildings.
class BuildingManager {
 public:
  static inline Map* map = nullptr;
  static inline Fight* fight = nullptr;

  // Builds a tower of kind num on the tapped cell (Map::currIMapClick). baseBuilding "ghouse" or
  // "pvo" with its base makes a base's tower; level > 0 raises it at once; isHero plants the hero.
  // The player's build menu has taken the price and paused the fight: every refusal gives the
  // price back and resumes, leaving the grids and paths as they were. Returns whether it stands.
  static bool Build(int num, const std::string& baseBuilding, Baza* baza, int level, bool isHero,
                    bool isInstantlyBuild);
  // Upgrades the selected tower by one level, paying its price.
  static void LevelUp();
  static void RemoveWeaponComplete(Weapon& weap);
  static void RemoveDoubleOilAndTopol(Weapon& weap);
  static void OnCompletePlateX();
  // The even battle tick's pass: support buildings' progress, oil income, the end of panic.
  static void Interview();
  static void checkOil(int x, int y, bool isFast);
  // Two finished batteries side by side become the heavy launcher, on both their cells.
  static void check2Katana(int x, int y);
  // Lays a mine stack of `level` mines (0: the player's stack, of Mines::globalLevel mines) on a
  // road cell; azsKoef scales its damage. Only the player's own stack is paid for. Refused (false)
  // off the grid, off the road, on a hatch or where a stack lies.
  static bool StandMines(int x, int y, int level, float azsKoef, bool isReconstruct);
  // Stacks beside every base; cells still holding one keep it.
  static void StandBazaMines();
  static Oilpump* GetOilByXY(int x, int y);
  // The neighbour bonuses of every tower, after a build, upgrade, sale or exchange.
  static void RecomputeNeighbourBonuses();
  // The refusal mark blinks on the road cell and fades out.
  static void BlinkPlate(int x, int y);

 private:
  static Weapon* MakeTower(int num, const std::string& baseBuilding, Baza* baza);
  static bool CanBuildKatana();
  // The build menu offers a battery while fewer stand than research allows.
  static void OfferKatana();
  static Katana* KatanaAt(int x, int y);
  static void Refuse(int num, bool pricePaid, bool resume);
};
