/*
 * Holds the tables of scenery and ground relief for each theme and hands them out. The Kind
 * constants are the vocabulary, G and MakeLooks combine them into one ThemeLook per listed theme,
 * and LookOf builds that map on its first call and returns references into it. A request for
 * winter or lava gets a cached copy of the base look with its liquid exchanged. GroundPaintOf
 * stands apart: it recolours the ground by chapter number, not by theme.
 */
#include <map>
#include <numeric>

#include "decorate.h"

namespace {

// Both ends are included: Numbers(8, 13) gives the six values 8 to 13. Keep last at or above first
// - 1, because the cast turns a negative count into a huge vector size.
std::vector<int> Numbers(int first, int last) {
  std::vector<int> numbers(static_cast<size_t>(last - first + 1));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

// Scenery families, by what they look like.
const Kind kConifers{"tree", {3, 8, 13, 18, 23, 28, 33}, Size::Tree};
// The four families with the prefix "tree" divide the numbers 1 to 35 without overlap, so a number
// added to one list has to leave another, or two families would draw the same picture.
const Kind kBroadleaf{
    "tree", {1, 2, 4, 5, 7, 10, 11, 12, 15, 16, 17, 21, 22, 25, 26, 30, 31, 32, 35}, Size::Tree};
const Kind kAutumnTrees{"tree", {9, 14, 19, 24, 29}, Size::Tree};
const Kind kBirches{"tree", {6, 20, 27, 34}, Size::Tree};
const Kind kTreeClumps{"tree_set", Numbers(1, 10), Size::House};
const Kind kBushes{"tree_small", Numbers(1, 21), Size::Tiny};
const Kind kDeadTrees{"tree_broken", Numbers(1, 27), Size::Tiny};
const Kind kPalms{"tree_palm", Numbers(1, 14), Size::Tree};
const Kind kSnowyFirs{"ice_tree", Numbers(1, 9), Size::Tree};
// The prefix is split by room: 1 to 7 count as Flat, 8 to 13 as Tiny. Moving a number across
// changes the space reckoned for that object. The ice stones are split the same way after 5.
const Kind kBoulders{"stone", Numbers(1, 7), Size::Flat};
const Kind kPebbles{"stone", Numbers(8, 13), Size::Tiny};
const Kind kIceBlocks{"ice_stone", Numbers(1, 5), Size::Flat};
const Kind kIceChips{"ice_stone", Numbers(6, 9), Size::Tiny};
const Kind kHouses{"building", Numbers(1, 15), Size::House};
const Kind kCottages{"building_small", Numbers(1, 9), Size::House};
const Kind kTents{"building_tent", Numbers(1, 5), Size::House};
const Kind kIgloos{"ice_building", Numbers(1, 2), Size::House};
// Tower blocks and factories divide the numbers 1 to 35 of one prefix with none in both lists, so
// a look can name one family without drawing from the other.
const Kind kTowerBlocks{"building_big",
                        {1, 2, 4, 6, 7, 9, 11, 12, 14, 16, 17, 19, 21, 22, 24, 26, 27, 29, 31, 32, 34},
                        Size::Big};
const Kind kFactories{"building_big", {3, 5, 8, 10, 13, 15, 18, 20, 23, 25, 28, 30, 33, 35}, Size::Big};
const Kind kYardThings{"dvor", Numbers(1, 10), Size::Tiny};
const Kind kCropFields{"field", Numbers(1, 6), Size::Flat};
// The last value sets runsAlongY, so a row along x mirrors these pieces. The three fences and the
// barbed wire are the families that need it.
const Kind kWoodFences{"fence_hf", Numbers(1, 11), Size::Tiny, true};
const Kind kIronFences{"fence_iron", Numbers(1, 10), Size::Tiny, true};
const Kind kStoneFences{"fence_stone", Numbers(1, 11), Size::Tiny, true};
const Kind kBarbedWire{"wire", Numbers(1, 9), Size::Tiny, true};
// Leaves out 5, 10 and 15: those are the containers, which take Flat room where a crate takes
// Tiny.
const Kind kCrates{"box", {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19}, Size::Tiny};
const Kind kContainers{"box", {5, 10, 15}, Size::Flat};
const Kind kCars{"car", Numbers(1, 23), Size::Tiny};
const Kind kCarPacks{"car_pack", Numbers(1, 7), Size::Flat};
const Kind kGarages{"garage", Numbers(1, 10), Size::House};
const Kind kStreetThings{"street", Numbers(1, 10), Size::Tiny};
const Kind kLogs{"wood", Numbers(1, 8), Size::Tiny};
const Kind kJunk{"garbage", Numbers(1, 16), Size::Tiny};
const Kind kBones{"bones", Numbers(1, 4), Size::Tiny};
const Kind kPipes{"tube", Numbers(1, 12), Size::Flat};
const Kind kPillars{"pilar", Numbers(1, 12), Size::House};
const Kind kBarrels{"oil", Numbers(1, 3), Size::Tiny};
const Kind kGenerators{"generator", Numbers(1, 5), Size::Tiny};
const Kind kGasTanks{"gastank", Numbers(1, 2), Size::Big};
const Kind kOilTanks{"oiltank", Numbers(1, 4), Size::Big};
const Kind kWaterTowers{"tower", {1, 2, 3, 4}, Size::Big};
const Kind kChimneys{"tower", {6, 7}, Size::Big};
const Kind kLighthouses{"tower", {8, 9}, Size::Big};
const Kind kWindmill{"tower", {10}, Size::Big};
const Kind kPowerLines{"lep", Numbers(1, 6), Size::Big};
const Kind kBillboards{"billboard", Numbers(1, 4), Size::Big};
const Kind kCraters{"voronka", Numbers(1, 17), Size::Flat};
const Kind kCones{"volcano", Numbers(1, 4), Size::Big};
const Kind kPonds{"lake", Numbers(1, 3), Size::Flat};
const Kind kAfloat{"waterob", Numbers(1, 20), Size::Tiny};
const Kind kSnowThings{"ice_obj", Numbers(1, 5), Size::Tiny};
const Kind kSportGrounds{"sport", Numbers(1, 2), Size::Flat};

// Relief families: patches grow with their number and run blob, slab, strip along x, strip
// along y, corner, ring; blobs and slabs look like ground.
const Kind kEarthPatches{"earth", {1, 2, 7, 8}, Size::Flat};
const Kind kGrassPatches{"green", {1, 2}, Size::Flat};
// With six shapes to a size, 1, 7 and 13 are blobs of growing size, and 2 and 8 are slabs. The
// strips, corners and rings, such as 3 to 6, are left out of this list.
const Kind kSandPatches{"sand", {1, 2, 7, 8, 13}, Size::Flat};
const Kind kPavements{"sidewalk", {2, 8, 14}, Size::Flat};
const Kind kPlazas{"sidewalk", {13, 17, 21, 25}, Size::Flat};  // the big paved slabs: yards, squares
const Kind kIcePatches{"ice", {1, 2, 7, 8}, Size::Flat};
const Kind kLavaRock{"rlava", {1, 5}, Size::Flat};
const Kind kHoles{"hole", {1, 2, 3}, Size::Flat};
// The three liquids use the same two slab numbers and the same size, so LookOf can exchange one
// for another and leave the rest of a look alone.
const Kind kWater{"water", {2, 8}, Size::Flat};
const Kind kIceWater{"icewater", {2, 8}, Size::Flat};
const Kind kLava{"lava", {2, 8}, Size::Flat};
// The lava cliffs' ground tiles each cover a block of this many road cells (art/relief).
constexpr int kLavaGroundBlock = 6;

// The numbers are the fewest objects, the most objects, the spacing in half cells and the weight:
// (2, 3, 5, 1) means two or three objects, 5 half cells apart, with weight 1. All four are plain
// ints, so a swapped pair still compiles.
GroupRule G(Shape shape, std::vector<Kind> kinds, int minItems, int maxItems, int spacing, int weight) {
  return {shape, std::move(kinds), minItems, maxItems, spacing, weight};
}

using S = Shape;

// A farm: the house in the middle, its yard things, a tree and a bush round it.
GroupRule Farmyard(int weight) {
  // kHouses has to come first, because a clump puts its first kind in the middle. Themes differ
  // only in the weight they pass, from 3 in farmland down to 1 on the plateaus and the coast.
  return G(S::Clump, {kHouses, kYardThings, kYardThings, kBushes, kBroadleaf, kYardThings}, 4, 7, 3, weight);
}

// Each look is filled by position, in the order of ThemeLook's fields. A list may stop early and
// leave the rest at the header's defaults, but it can't skip a field in between. A new Theme needs
// an entry here, since LookOf reads the map with at(), which throws for a missing key.
std::map<Theme, ThemeLook> MakeLooks() {
  std::map<Theme, ThemeLook> looks;
  // 260 and 20 ask for one ground patch per 260 free half cells and one group per 20, so larger
  // numbers mean emptier land. The group weights add up to 15, of which the farmyard holds 3.
  looks[Theme::Farmland] = {
      {Farmyard(3), G(S::Grid, {kCropFields}, 2, 6, 3, 3), G(S::Row, {kWoodFences}, 3, 6, 2, 2),
       G(S::Row, {kBroadleaf}, 3, 5, 2, 2), G(S::Clump, {kBroadleaf, kBushes, kBirches}, 3, 6, 2, 2),
       G(S::Clump, {kBushes}, 2, 4, 2, 2), G(S::Clump, {kWindmill, kCropFields}, 1, 3, 3, 1)},
      {kEarthPatches, kGrassPatches},
      260,
      20,
      kWater,
      {kAfloat}};
  looks[Theme::Orchards] = {
      {G(S::Grid, {kBroadleaf}, 6, 12, 2, 4), Farmyard(2), G(S::Grid, {kCropFields}, 2, 4, 3, 2),
       G(S::Row, {kWoodFences}, 3, 7, 2, 2), G(S::Clump, {kBushes, kBushes}, 2, 4, 2, 1),
       G(S::Clump, {kPonds, kBushes}, 1, 3, 3, 1)},
      {kGrassPatches, kEarthPatches},
      300,
      18,
      kWater,
      {kAfloat}};
  // The first clump holds 6 of the total weight of 11. Its trees stand 4 half cells apart, wider
  // than the 2 or 3 of the other groups.
  looks[Theme::Forest] = {
      {G(S::Clump, {kConifers, kConifers, kBroadleaf, kBirches, kBushes, kConifers}, 7, 12, 4, 6),
       G(S::Clump, {kTreeClumps, kConifers, kBushes}, 2, 4, 3, 3),
       G(S::Clump, {kBoulders, kPebbles, kBushes}, 2, 4, 2, 1),
       G(S::Clump, {kDeadTrees, kBushes, kLogs}, 1, 3, 2, 1)},
      {kGrassPatches},
      320,
      12,
      kWater,
      {kAfloat}};
  // The empty braces and the 2 near the end restate the defaults of ground and groundStep, only so
  // that the last value can reach coast.
  looks[Theme::RiverVillages] = {
      {G(S::Roadside, {kHouses, kCottages}, 3, 5, 4, 4), Farmyard(2), G(S::Row, {kWoodFences}, 3, 6, 2, 2),
       G(S::Clump, {kBroadleaf, kBirches, kBushes}, 2, 5, 2, 2), G(S::Clump, {kLogs, kCrates}, 1, 3, 2, 1)},
      {kGrassPatches, kEarthPatches},
      300,
      9,
      kWater,
      {kAfloat},
      {},
      2,
      true};
  // The list stops after groupEvery, so the water is the default one and nothing floats on it. At
  // 70 and 7, a map with 1400 free half cells asks for 20 patches and 200 groups.
  looks[Theme::SmallTown] = {
      {G(S::Grid, {kHouses, kCottages, kGarages}, 4, 8, 3, 5),
       G(S::Roadside, {kHouses, kCottages}, 3, 6, 3, 4), G(S::Row, {kCars}, 2, 3, 2, 1),
       G(S::Row, {kStreetThings}, 2, 4, 2, 1), G(S::Row, {kBroadleaf}, 3, 5, 2, 3),
       G(S::Clump, {kTowerBlocks, kCarPacks, kStreetThings}, 1, 3, 3, 1),
       G(S::Clump, {kSportGrounds, kBushes}, 1, 3, 3, 1)},
      {kPlazas, kPavements},
      70,
      7};
  looks[Theme::Desert] = {
      {G(S::Clump, {kPalms, kPalms, kBushes}, 2, 5, 2, 3),
       G(S::Clump, {kTents, kCrates, kBarrels, kTents}, 2, 5, 3, 2),
       G(S::Clump, {kBoulders, kPebbles}, 2, 4, 2, 2), G(S::Clump, {kBones, kJunk}, 1, 3, 2, 1),
       G(S::Clump, {kDeadTrees, kPebbles}, 1, 3, 2, 1)},
      {kSandPatches},
      140,
      24};
  looks[Theme::Harbour] = {
      {G(S::Grid, {kContainers}, 4, 8, 2, 3), G(S::Clump, {kOilTanks, kBarrels, kPipes}, 2, 4, 3, 2),
       G(S::Clump, {kFactories, kCrates, kCars}, 2, 4, 3, 2),
       G(S::Clump, {kLighthouses, kCrates}, 1, 2, 3, 1), G(S::Row, {kCars}, 2, 4, 2, 1),
       G(S::Row, {kIronFences}, 3, 6, 2, 1)},
      {kPavements},
      260,
      10,
      kWater,
      {kAfloat},
      {},
      2,
      true};
  looks[Theme::Snowfields] = {{G(S::Clump, {kSnowyFirs, kSnowyFirs, kIceChips}, 3, 7, 3, 4),
                               G(S::Clump, {kIceBlocks, kIceChips}, 2, 4, 2, 2),
                               G(S::Clump, {kIgloos, kSnowThings, kLogs, kSnowThings}, 2, 4, 3, 2),
                               G(S::Row, {kWoodFences}, 3, 5, 2, 1)},
                              {kIcePatches},
                              260,
                              18,
                              kIceWater,
                              {kAfloat}};
  looks[Theme::MountainPasses] = {
      {G(S::Clump, {kBoulders, kBoulders, kPebbles}, 3, 6, 2, 4),
       G(S::Clump, {kConifers, kConifers, kBoulders}, 3, 6, 3, 3),
       G(S::Clump, {kDeadTrees, kPebbles}, 1, 3, 2, 1), G(S::Row, {kPowerLines}, 2, 3, 5, 1)},
      {kEarthPatches},
      200,
      16};
  looks[Theme::IndustrialTown] = {
      {G(S::Clump, {kFactories, kPipes, kCrates, kBarrels}, 2, 4, 3, 3),
       G(S::Clump, {kOilTanks, kGasTanks, kPipes}, 2, 3, 4, 2), G(S::Row, {kPowerLines}, 2, 4, 5, 2),
       G(S::Clump, {kChimneys, kJunk}, 1, 3, 3, 1), G(S::Grid, {kGarages}, 2, 4, 3, 1),
       G(S::Clump, {kJunk, kGenerators}, 2, 4, 2, 1)},
      {kPlazas, kPavements, kEarthPatches},
      90,
      10};
  // The liquid is lava even when LookOf is called without its lava flag, and onWater stays empty.
  looks[Theme::VolcanicFields] = {
      {G(S::Clump, {kCones, kPebbles}, 1, 3, 3, 2),
       G(S::Clump, {kBoulders, kPebbles, kDeadTrees}, 2, 5, 2, 2),
       G(S::Clump, {kCraters, kCraters}, 1, 3, 3, 2), G(S::Clump, {kBones, kJunk}, 1, 2, 2, 1)},
      {kLavaRock, kHoles},
      150,
      20,
      kLava};
  // The empty list leaves the water bare. After it come the ground family and its step of 2 road
  // cells, for roads that have no visible background under them.
  looks[Theme::HighPlateaus] = {
      {G(S::Clump, {kBroadleaf, kBroadleaf, kBushes, kBirches}, 2, 5, 2, 3),
       G(S::Clump, {kBoulders, kPebbles}, 1, 3, 2, 2), G(S::Clump, {kBushes}, 2, 3, 2, 2), Farmyard(1)},
      {kGrassPatches},
      300,
      15,
      kWater,
      {},
      {"flyland", {2}, Size::Flat},
      2};
  looks[Theme::Canyon] = {{G(S::Clump, {kBoulders, kBoulders, kPebbles}, 2, 5, 2, 4),
                           G(S::Clump, {kDeadTrees, kPebbles}, 1, 3, 2, 2),
                           G(S::Clump, {kPalms, kBushes}, 1, 3, 2, 1), G(S::Clump, {kBones}, 1, 2, 2, 1)},
                          {kSandPatches},
                          200,
                          16,
                          kWater,
                          {},
                          {"earth", {8}, Size::Flat},
                          2};
  looks[Theme::Glacier] = {
      {G(S::Clump, {kIceBlocks, kIceBlocks, kIceChips}, 2, 5, 2, 4),
       G(S::Clump, {kSnowyFirs, kIceChips}, 1, 4, 2, 2), G(S::Clump, {kSnowThings, kIgloos}, 1, 2, 3, 1)},
      {kIcePatches},
      260,
      16,
      kIceWater,
      {},
      {"ice", {8}, Size::Flat},
      2};
  // The ground numbers form a tiling, so their order counts: 2 lies at (0, 0), 3 at (1, 0), 4 at
  // (0, 1) and 6 at (1, 1). groundStep must equal the block one tile covers, or tiles would
  // overlap or leave gaps. The relief patches draw rlava 1 and 5, which the tiling does not use.
  looks[Theme::LavaCliffs] = {
      {G(S::Clump, {kCones, kPebbles}, 1, 2, 3, 2),
       G(S::Clump, {kBoulders, kPebbles, kDeadTrees}, 2, 4, 2, 3), G(S::Clump, {kCraters}, 1, 2, 3, 1)},
      {kHoles, kLava, {"rlava", {1, 5}, Size::Flat}},
      90,
      18,
      kLava,
      {},
      {"rlava", {2, 3, 4, 6}, Size::Flat},
      kLavaGroundBlock,
      false,
      true};
  looks[Theme::AutumnForest] = {
      {G(S::Clump, {kAutumnTrees, kAutumnTrees, kAutumnTrees, kBirches, kConifers, kBushes}, 6, 11, 3, 6),
       G(S::Clump, {kAutumnTrees, kBushes, kLogs}, 2, 4, 2, 2), G(S::Row, {kAutumnTrees}, 3, 6, 2, 2),
       G(S::Clump, {kConifers, kConifers, kAutumnTrees}, 2, 4, 3, 1),
       G(S::Clump, {kLogs, kBushes, kDeadTrees}, 2, 3, 2, 1)},
      {kEarthPatches},
      130,
      6,
      kWater,
      {kAfloat}};
  // No other look asks for patches as often as one per 60 free half cells, and only the autumn
  // forest matches its group rate of one per 6.
  looks[Theme::DesertCity] = {
      {G(S::Grid, {kTowerBlocks}, 4, 6, 4, 5), G(S::Grid, {kTowerBlocks, kFactories}, 2, 4, 4, 2),
       G(S::Row, {kPalms}, 3, 5, 2, 3), G(S::Clump, {kBillboards, kStreetThings}, 1, 3, 3, 1),
       G(S::Clump, {kPalms, kPalms, kStreetThings}, 2, 4, 2, 1)},
      {kPlazas, kPavements, kSandPatches},
      60,
      6};
  // Ice water and ice patches are part of the base look, so no winter flag is needed. The
  // lighthouse group has 1 as both limits, so its spacing has no second object to act on.
  looks[Theme::FrozenHarbour] = {
      {G(S::Grid, {kContainers}, 4, 8, 2, 3), G(S::Clump, {kIgloos, kSnowThings, kCrates}, 2, 4, 3, 2),
       G(S::Clump, {kOilTanks, kBarrels}, 1, 3, 3, 1), G(S::Clump, {kSnowyFirs, kIceChips}, 2, 4, 2, 2),
       G(S::Clump, {kLighthouses}, 1, 1, 3, 1)},
      {kIcePatches},
      260,
      20,
      kIceWater,
      {kAfloat},
      {},
      2,
      true};
  looks[Theme::CoastalTowns] = {
      {G(S::Row, {kHouses, kCottages}, 2, 4, 3, 3), G(S::Row, {kPalms}, 2, 4, 2, 2), Farmyard(1),
       G(S::Row, {kCars}, 2, 3, 2, 1), G(S::Clump, {kLighthouses, kCrates}, 1, 2, 3, 1),
       G(S::Clump, {kBroadleaf, kBushes}, 2, 4, 2, 1)},
      {kSandPatches, kPavements},
      260,
      9,
      kWater,
      {kAfloat},
      {},
      2,
      true};
  looks[Theme::Fortress] = {
      {G(S::Clump, {kCraters, kCraters, kJunk}, 2, 4, 3, 3), G(S::Row, {kStoneFences}, 3, 6, 2, 2),
       G(S::Row, {kBarbedWire}, 3, 6, 2, 2), G(S::Clump, {kPillars, kJunk, kBones}, 1, 3, 2, 1),
       G(S::Clump, {kDeadTrees, kPebbles}, 1, 3, 2, 1), G(S::Grid, {kCrates, kBarrels}, 2, 4, 2, 1)},
      {kHoles, kEarthPatches},
      180,
      18,
      kWater};
  return looks;
}

}  // namespace

// The returned reference stays valid as the cache grows, because std::map does not move its
// elements on insertion. Building the looks on the first call, not at start-up, lets the Kind
// constants be set up first, provided no static initialiser elsewhere calls this.
const ThemeLook& LookOf(Theme theme, bool winter, bool lava) {
  static const std::map<Theme, ThemeLook> looks = MakeLooks();
  // The same place on other ground: its water freezes or burns.
  static std::map<std::pair<Theme, int>, ThemeLook> variants;
  const ThemeLook& base = looks.at(theme);
  if (!winter && !lava) return base;
  // At least one flag is set here, so "not winter" means lava: 1 marks the frozen variant, 2 the
  // burning one.
  const auto key = std::pair{theme, winter ? 1 : 2};
  auto found = variants.find(key);
  if (found == variants.end()) {
    // The change goes into a copy, so the base look keeps its own liquid for levels without a
    // flag. Groups, patches and densities carry over as they are.
    ThemeLook look = base;
    look.water = winter ? kIceWater : kLava;
    // Things afloat are dropped on lava, while frozen water keeps those of the theme.
    if (lava) look.onWater.clear();
    found = variants.emplace(key, std::move(look)).first;
  }
  return found->second;
}

// {1, 1, 3} turns colour 2 into colour 1 and leaves 1 and 3 alone. Each chapter listed here folds
// the three colours into two; any other number keeps all three. Values must stay within 1 to 3,
// the colours that exist.
std::array<int, 3> GroundPaintOf(int chapter) {
  // Colours 1 to 3 are meadow, dry grass and sandy earth in summer; fresh snow, thin snow and
  // frozen gravel in winter; ash, basalt and glowing crust on lava.
  switch (chapter) {
    case 2: return {1, 1, 3};   // the orchards on lush meadow, where the farmland is patchy
    case 5: return {1, 1, 3};   // the small town's lawns
    case 8: return {1, 1, 3};   // the snowfields all fresh snow
    // Colour 3 is painted as 2, so the glowing crust disappears.
    case 11: return {1, 2, 2};  // the volcanic fields grey: ash and basalt
    case 20: return {3, 2, 3};  // the fortress on basalt and glowing crust (dry and sandy in summer)
    // Every colour moves one step on, 1 to 2 and 2 to 3, while 3 stays, so no fresh snow is left.
    case 21: return {2, 3, 3};  // the ice to come: thin snow and gravel, a tundra
    case 23: return {1, 1, 3};  // the lava to come: mostly ash, some glowing crust
    default: return {1, 2, 3};
  }
}
