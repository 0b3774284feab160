#include "bench_fight.h"

#include <array>
#include <string_view>

#include "battlefield/fight.h"
#include "battlefield/level_text.h"
#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "enemies/baza.h"
#include "enemies/enemy.h"
#include "enemies/enemy_pool.h"
#include "fight_ui/ui_manager.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "towers/building_manager.h"
#include "towers/weapon.h"

namespace {

// The start flag that records the accepted privacy terms.
constexpr int kTermsAcceptedFlag = 2;
// A level's stored result that counts it as won, so that no lesson runs.
constexpr int kBarelyWon = 1;
constexpr uint64_t kSeed = 3;
// Ground kinds of every weight, in turn.
constexpr std::array<std::string_view, 8> kCrowd = {"jeep",   "buggy", "atv", "gruzovik",
                                                    "abrams", "bus",   "rat", "k700"};
// The ground attack kinds, built in turn.
constexpr std::array<Weapon::WName, 5> kTowerKinds = {Weapon::WName::GHouse, Weapon::WName::Minigun,
                                                      Weapon::WName::Hologram, Weapon::WName::Tank,
                                                      Weapon::WName::AZS};
// Frames the scene is given to settle before it is crowded.
constexpr int kSettleFrames = 30;
// The base holds out whatever reaches it: a measured fight must not end.
constexpr float kBenchBaseArmour = 1e9f;
// Newcomers start on the first part of each route, away from the base.
constexpr double kSpawnShareOfRoute = 0.6;

}  // namespace

int BenchFight::LevelAtMost(int wanted) {
  for (int level = wanted; level > 1; --level)
    if (engine::Paths::ReadData(LevelResourceName(level))) return level;
  return 1;
}

void BenchFight::PrepareProfile(int level) {
  PrefsM::LoadAll();
  PrefsM::SetINIT(kTermsAcceptedFlag, '1');
  for (int won = 1; won <= level; ++won) GlobalVars::levels_normal[static_cast<size_t>(won - 1)] = kBarelyWon;
  GlobalVars::MaxLastLevel = level;
  GlobalVars::CurrLevel = level;
  GlobalVars::FightMode = FightMode::Normal;
  GlobalVars::isFight = true;
  PrefsM::SaveLevels();
}

bool BenchFight::Open(const Options& options) {
  PlayDriver::Options open;
  open.headless = !options.draw;
  open.size = options.size;
  if (!driver_.Open(open)) return false;
  engine::Random::Seed(kSeed);
  PrepareProfile(options.level);
  return LoadFight();
}

bool BenchFight::LoadFight() {
  if (!driver_.LoadScene(Preloader::kFightScene)) return false;
  driver_.RunFrames(kSettleFrames);
  map_ = Map::instance;
  if (!map_ || !map_->fight) return driver_.Fail("the fight scene has no map");
  Baza::SetArmorOnStart(kBenchBaseArmour);
  CollectSpawnCells();
  if (routeCells_.empty()) return driver_.Fail("the level has no route");
  return true;
}

int BenchFight::BuildTowers(int count) {
  int built = 0;
  for (int x = 0; x < Map::aMap.Width() && built < count; ++x)
    for (int y = 0; y < Map::aMap.Height() && built < count; ++y) {
      if (Map::aMap(x, y) != MapObjType::Plate || Map::aWeaponPlace(x, y)) continue;
      map_->currIMapClick = {static_cast<float>(x), static_cast<float>(y)};
      const Weapon::WName kind = kTowerKinds[static_cast<size_t>(built) % kTowerKinds.size()];
      if (BuildingManager::Build(static_cast<int>(kind), "", nullptr, 0, false, true)) ++built;
    }
  // Building rerouted the enemies: spread the newcomers along the routes as they are now.
  CollectSpawnCells();
  return built;
}

void BenchFight::CollectSpawnCells() {
  routeCells_.clear();
  for (const Path& path : map_->fight->aPathes) {
    const auto first = static_cast<size_t>(static_cast<double>(path.size()) * kSpawnShareOfRoute);
    for (size_t i = 0; i < first; ++i) routeCells_.emplace_back(path[i].x, path[i].y);
  }
}

Enemy* BenchFight::SpawnOnRoute(size_t serial) {
  const auto [x, y] = routeCells_[(serial * 7919) % routeCells_.size()];
  Enemy* enemy = map_->enemyPool->InstantiateEnemy(kCrowd[serial % kCrowd.size()]);
  if (!enemy) return nullptr;
  enemy->SetStartParams();
  enemy->SetStartArmorAndDome();
  enemy->map = map_;
  enemy->fight = map_->fight;
  enemy->object().SetActive(true);
  enemy->object().transform().SetPosition(
      Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST));
  map_->fight->AddEnemy(*enemy);
  Path path = PathLogic::PathSelect({x, y});
  enemy->SetPathAndTween(PathLogic::DeletePiecesInPath(path));
  return enemy;
}

int BenchFight::TopUpEnemies(int count) {
  Baza::RepairForPayment(0);
  while (Living() < count)
    if (!SpawnOnRoute(spawned_++)) break;
  return Living();
}

int BenchFight::Living() const {
  int living = 0;
  for (const auto& handle : *map_->fight->aEnemy)
    if (handle.TryGet()) ++living;
  return living;
}

std::string BenchFight::EndWindow() const {
  return UIManager::instance ? UIManager::instance->openWindow : "";
}

bool BenchFight::Ended() const { return !EndWindow().empty(); }
