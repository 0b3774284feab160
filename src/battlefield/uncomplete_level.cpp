/*
 * Turns a running fight into one text and rebuilds a fight from it. Writing goes from Store
 * through ReadFightToStr, which fills aWeapons from the map's cells, to ObjToStr, which joins the
 * sections. Reading restores level, mode and wave counters first, then puts towers and mines back,
 * and then the money and the gathered counters. Writer and reader agree only through the order of
 * sections and fields, so a change on one side needs the same change on the other.
 * ConstructUncompleteLevel needs the map and, outside survival, the wave list already loaded.
 */
#include "battlefield/uncomplete_level.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/wave_manager.h"
#include "collections/achiv.h"
#include "collections/capsule_in_fight.h"
#include "collections/heroes.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/prefs_m.h"
#include "enemies/enemy_pool.h"
#include "fight_ui/lesson_steps.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/numbers.h"
#include "towers/building_manager.h"
#include "towers/kinds/hologram.h"
#include "towers/kinds/support.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"
#include "towers/weapon.h"

namespace {

using W = Weapon::WName;

// Hero experience is kept in thousandths.
constexpr float kExpScale = 1000;
constexpr size_t kTowerFields = 6;
constexpr size_t kMineFields = 4;

// Every field of a record as a number; none when one is not.
std::optional<std::vector<int>> Numbers(std::string_view record, char separator) {
  // One bad field drops the whole record, so callers never work with a half-read list.
  std::vector<int> numbers;
  for (const std::string& field : Logic::Split(record, separator)) {
    const auto value = engine::ParseExactly<int>(field);
    if (!value) return std::nullopt;
    numbers.push_back(*value);
  }
  return numbers;
}

// The first kTowerFields fields are the same for each kind and anything special follows them, so
// the reader can tell by the field count whether extras are present. The build timer loses its
// fraction: 7.8 is stored as 7.
std::string TowerRecord(const Weapon& tower) {
  std::string record =
      fmt::format("{}|{}|{}|{}|{}|{}", static_cast<int>(tower.buildName), tower.mapX, tower.mapY, tower.level,
                  tower.isHero ? 1 : 0, static_cast<int>(tower.buildTimer));
  if (const auto* pump = dynamic_cast<const Oilpump*>(&tower); pump && pump->isBig)
    record += fmt::format("|{}|{}", pump->twinX, pump->twinY);
  if (const auto* battery = dynamic_cast<const Katana*>(&tower); battery && battery->isBig)
    record += fmt::format("|{}|{}", battery->twinX, battery->twinY);
  if (const auto* hologram = dynamic_cast<const Hologram*>(&tower))
    record += fmt::format("|{}", static_cast<int>(hologram->currMode));
  return record;
}

// SetFightMode also passes numbers cast straight from the stored text, so this doubles as the
// check that such a number is a known mode.
bool IsResumableMode(FightMode mode) {
  return mode == FightMode::Normal || mode == FightMode::Escape || mode == FightMode::Night ||
         mode == FightMode::Survival;
}

// BuildingManager::Build is given no cell as an argument, so the cell to build on is handed over
// through the map's click position before each call.
void Place(Fight& fight, int x, int y) {
  fight.map->currIMapClick = {static_cast<float>(x), static_cast<float>(y)};
}

// Expects at least kTowerFields fields, which the caller checks before the call.
void RebuildTower(Fight& fight, const std::vector<int>& fields) {
  const int kind = fields[0], x = fields[1], y = fields[2];
  const int level = std::max(fields[3], 1);
  const bool isHero = fields[4] == 1;
  const auto buildTimer = static_cast<float>(fields[5]);
  if (kind < 1 || kind > Weapon::KIND_NUM) return;
  Place(fight, x, y);
  if (!BuildingManager::Build(kind, "", nullptr, level, isHero, false)) {
    engine::log::Warning("the stored tower of kind {} on ({}, {}) cannot stand again", kind, x, y);
    return;
  }
  // A tower still being built goes on from where its build stood.
  if (Weapon* tower = Map::aWeaponPlace(x, y); tower && tower->isBuilding) {
    // A timer that already reached the total finishes the tower at once; a smaller one is put
    // back. With a total of 10, a stored 4 goes on from 4 and a stored 10 completes.
    if (buildTimer >= tower->buildTotalTime)
      tower->BuildingComplete(true);
    else
      tower->buildTimer = buildTimer;
  }
  const bool isDouble = kind == static_cast<int>(W::Oilpump) || kind == static_cast<int>(W::Katana);
  // The twin's cell is in fields 6 and 7, so a double needs eight fields; a single pump or battery
  // has six and skips this. The second half is built on its own cell, and then the check is run
  // from the first cell.
  if (isDouble && fields.size() >= kTowerFields + 2) {
    Place(fight, fields[6], fields[7]);
    BuildingManager::Build(kind, "", nullptr, level, isHero, true);
    if (kind == static_cast<int>(W::Oilpump))
      BuildingManager::checkOil(x, y, true);
    else
      BuildingManager::check2Katana(x, y);
  }
  if (kind == static_cast<int>(W::Hologram) && fields.size() > kTowerFields)
    if (auto* hologram = dynamic_cast<Hologram*>(Map::aWeaponPlace(x, y)))
      hologram->SetMode(static_cast<Hologram::HoloMode>(fields[6]));
}

// Fields are count, x, y and damage. StandMines takes no damage value, so the stack is looked up
// again by its cell and given the stored one.
void RebuildMines(Fight& fight, const std::vector<int>& fields) {
  const int count = fields[0], x = fields[1], y = fields[2];
  if (!BuildingManager::StandMines(x, y, count, 1, true)) return;
  for (const auto& handle : *fight.aMines)
    if (Mines* stack = handle.TryGet(); stack && stack->mapX == x && stack->mapY == y)
      stack->damage = static_cast<float>(fields[3]);
}

// The enemies of the waves before `wave`: the pool hands them out in wave order.
int EnemiesBefore(int wave) {
  // Waves of 3 + 2 and 4 enemies give 9 for `wave` 2, the pool index of the third wave's first
  // enemy. A `wave` beyond the list counts just the waves there are.
  int count = 0;
  for (int w = 0; w < wave && w < static_cast<int>(WaveManager::aWaves.size()); ++w)
    for (const WavePiece& piece : WaveManager::aWaves[static_cast<size_t>(w)]) count += piece.numInPiece;
  return count;
}

}  // namespace

std::string UncompleteLevel::ReadFightToStr(Fight& fight) {
  // IsDouble searches this list while it is being filled, so it must start empty or towers from an
  // earlier call would count as already kept.
  aWeapons.clear();
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y) {
      Weapon* tower = Map::aWeaponPlace.Contains(x, y) ? Map::aWeaponPlace(x, y) : nullptr;
      if (!tower) continue;
      // This changes the live tower too, not just its record.
      if (tower->level == 0) tower->level = 1;
      // The same tower object can be met at more than one cell; comparing addresses with those
      // already kept gives it a single record.
      if (!IsDouble(*tower) && !tower->isBase) aWeapons.emplace_back(tower);
    }
  return ObjToStr(fight);
}

bool UncompleteLevel::IsDouble(const Weapon& weap) {
  return std::ranges::any_of(aWeapons, [&weap](const engine::Ref<Weapon>& kept) { return kept == &weap; });
}

std::string UncompleteLevel::ObjToStr(Fight& fight) {
  std::vector<std::string> towers;
  // A handle whose tower is gone yields null and is left out.
  for (const auto& handle : aWeapons)
    if (const Weapon* tower = handle.TryGet()) towers.push_back(TowerRecord(*tower));
  std::vector<std::string> mines;
  for (const auto& handle : *fight.aMines)
    if (const Mines* stack = handle.TryGet())
      mines.push_back(fmt::format("{}|{}|{}|{}", stack->numOfMines, stack->mapX, stack->mapY,
                                  static_cast<int>(stack->damage)));
  std::vector<int> exp;
  exp.reserve(std::size(Heroes::CollectedExp));
  // Whole thousandths keep the section readable by the integer parser: 1.25 is written as 1250 and
  // read back as 1.25.
  for (const float gathered : Heroes::CollectedExp) exp.push_back(engine::Round(gathered * kExpScale));
  const bool survival = GlobalVars::FightMode == FightMode::Survival;
  // Both counters are stored one higher and SetFightMode takes the one off again, so a waveCount
  // of 4 travels as 5.
  const int wave = (survival ? WaveManager::surviveWaveNum : WaveManager::waveCount) + 1;
  // The order here must match the Section enum, because the reader picks sections by index.
  const std::vector<std::string> sections = {
      Logic::aStringListJoin(towers, ","),
      std::to_string(GlobalVars::CurrLevel),
      std::to_string(wave),
      std::to_string(Fight::money),
      std::to_string(static_cast<int>(GlobalVars::FightMode)),
      Logic::aStringListJoin(mines, ","),
      CapsuleInFight::isGet ? "1" : "0",
      Logic::aIntJoin(exp, ","),
      Logic::aIntJoin(Achiv::collectedAchivs, ","),
  };
  return Logic::aStringListJoin(sections, kSectionSeparator);
}

// Empty sections have to keep their place, or later indexes would shift: "a&&&&&&b" gives "a", ""
// and "b". More than kSections pieces are accepted and the extra ones are not read.
std::optional<std::vector<std::string>> UncompleteLevel::Sections(std::string_view text) {
  std::vector<std::string> sections;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(kSectionSeparator, from);
    sections.emplace_back(
        text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + kSectionSeparator.size();
  }
  if (sections.size() < kSections) return std::nullopt;
  return sections;
}

bool UncompleteLevel::SetFightMode() {
  const auto sections = Sections(PrefsM::UncompleteStr);
  if (!sections) return false;
  // All three numbers are parsed and checked before the first assignment, so a refused text leaves
  // no mix of old and new state.
  const auto level = engine::ParseExactly<int>((*sections)[kLevel]);
  const auto wave = engine::ParseExactly<int>((*sections)[kWave]);
  const auto mode = engine::ParseExactly<int>((*sections)[kMode]);
  if (!level || !wave || !mode || *level < 1 || *wave < 1 ||
      !IsResumableMode(static_cast<FightMode>(*mode))) {
    engine::log::Error("the stored fight cannot be read: \"{}\"", PrefsM::UncompleteStr);
    return false;
  }
  GlobalVars::CurrLevel = *level;
  GlobalVars::FightMode = static_cast<FightMode>(*mode);
  if (GlobalVars::FightMode == FightMode::Survival)
    WaveManager::surviveWaveNum = *wave - 1;
  else
    WaveManager::waveCount = *wave - 1;
  LoadedWaveNum = *wave;
  // Equal to waveCount outside survival, which is the state in which WaveManager::Iteration
  // announces a wave.
  WaveManager::tempNumWave = *wave - 1;
  return true;
}

bool UncompleteLevel::ConstructUncompleteLevel(Fight& fight) {
  if (!fight.map || !SetFightMode()) return false;
  // Sections has a value here, since SetFightMode has just accepted the same text.
  const std::vector<std::string> sections = *Sections(PrefsM::UncompleteStr);
  const bool survival = GlobalVars::FightMode == FightMode::Survival;
  if (!survival) {
    // Keeps the index inside the level's wave list: a stored wave 12 in a level of 10 waves gives
    // min(11, 9) = 9, the last one. With no waves the inner max gives 0 instead of -1.
    WaveManager::waveCount = std::min(WaveManager::waveCount, std::max(WaveManager::WaveCount() - 1, 0));
    WaveManager::tempNumWave = WaveManager::waveCount;
    // Moves the pool past the enemies of the waves already played, so the next one handed out
    // belongs to the wave being resumed.
    EnemyPool::currIndex = EnemiesBefore(WaveManager::waveCount);
  }
  // Records are judged one by one: an unreadable or short one is skipped and the others still
  // stand.
  for (const std::string& record : Logic::SplitDropEmpty(sections[kTowers], ','))
    if (const auto fields = Numbers(record, '|'); fields && fields->size() >= kTowerFields)
      RebuildTower(fight, *fields);
  for (const std::string& record : Logic::SplitDropEmpty(sections[kMines], ','))
    if (const auto fields = Numbers(record, '|'); fields && fields->size() >= kMineFields)
      RebuildMines(fight, *fields);
  // Set after the towers and mines are back, so the stored sum replaces whatever rebuilding them
  // did to the money. An unreadable sum leaves the current one.
  if (const auto money = engine::ParseExactly<int>(sections[kMoney])) Fight::money = *money;
  CapsuleInFight::isGet = sections[kCapsule] == "1";
  // One unreadable number leaves all hero experience as it was; the double bound allows a list
  // shorter or longer than the array. The achievement counters below follow the same rule.
  const auto exp = Numbers(sections[kHeroExp], ',');
  for (size_t i = 0; exp && i < exp->size() && i < Heroes::CollectedExp.size(); ++i)
    Heroes::CollectedExp[i] = static_cast<float>((*exp)[i]) / kExpScale;
  const auto counters = Numbers(sections[kAchievements], ',');
  for (size_t i = 0; counters && i < counters->size() && i < Achiv::collectedAchivs.size(); ++i)
    Achiv::collectedAchivs[i] = (*counters)[i];
  UIManager::SetMoney(0);
  if (!survival) UIManager::SetWave(WaveManager::waveCount + 1, WaveManager::WaveCount());
  return true;
}

// An early return leaves the text stored before untouched.
void UncompleteLevel::Store(Fight& fight) {
  // A lesson's fight starts its script afresh, so it is never taken up in the middle.
  if (PseudoFight::isPseudoFightEnebled || TutorManager::isActive ||
      LessonSteps::TeachesLevel(GlobalVars::CurrLevel) || !GlobalVars::MapStringEditor.empty() ||
      !IsResumableMode(GlobalVars::FightMode))
    return;
  PrefsM::UncompleteStr = ReadFightToStr(fight);
  PrefsM::SaveUncompleteSector();
}
