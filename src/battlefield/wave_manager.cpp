/*
 * Runs the waves of a fight: Iteration, called repeatedly, announces a wave, waits for its start,
 * sends its enemies one at a time and moves on when none is left. waveCount, pieceCount and
 * enemyCount point at the wave, the piece and the enemies already sent from it, while waveTimer
 * measures the pause since the last one. tempNumWave equals waveCount only while a wave still has
 * to be announced. StrToWave must have filled aWaves first; in survival it is called again for
 * each new wave.
 */
#include "battlefield/wave_manager.h"

#include <algorithm>

#include "battlefield/air_paths.h"
#include "battlefield/calc_balance.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/escape_mode.h"
#include "battlefield/modes/temporary_plate_block.h"
#include "battlefield/path_logic.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/uncomplete_level.h"
#include "battlefield/wave_generator.h"
#include "battlefield/wave_line_anim.h"
#include "battlefield/wave_text.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "enemies/baza.h"
#include "enemies/doomsday.h"
#include "enemies/enemies_type_panel.h"
#include "enemies/enemy.h"
#include "enemies/enemy_pool.h"
#include "enemies/kinds/rat.h"
#include "enemies/storm_cloud.h"
#include "fight_ui/care_manager.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "store/ads_before_fight.h"
#include "towers/kinds/ghouse.h"
#include "towers/weapon_teleport.h"

namespace {

// From this level on a piece's pause is shared out among the map's entries.
constexpr int kSharedPauseFromLevel = 24;

// Set when a wave is announced and cleared when its start services run, so that they run once for
// each announced wave even when a panel hid the countdown after it ran out.
bool waveStartPending = false;

const char* ModeName() {
  switch (GlobalVars::FightMode) {
    case FightMode::Normal: return "Normal";
    case FightMode::Escape: return "Escape";
    case FightMode::Night: return "Night";
    case FightMode::Survival: return "Survival";
    case FightMode::Clear: return "Clear";
    case FightMode::Craft: return "Craft";
    case FightMode::None: break;
  }
  return "None";
}

bool IsSurvival() { return GlobalVars::FightMode == FightMode::Survival; }

}  // namespace

void WaveManager::Reset() {
  waveCount = tempNumWave = pieceCount = enemyCount = waveTimer = surviveWaveNum = 0;
  aWaves = {};
  waveStartPending = false;
}

// In survival the text is generated for the next wave and the counter raised after it; other modes
// read the level's own text. A text that cannot be parsed is logged and leaves aWaves empty.
void WaveManager::StrToWave() {
  aWaves = {};
  std::string text = CalcBalance::WavesStr;
  if (IsSurvival()) {
    if (EnemyPool::Instance) EnemyPool::Instance->Clear();
    text = WaveGenerator::GetWaveForSurvive(GlobalVars::CurrLevel, surviveWaveNum + 1);
    ++surviveWaveNum;
  }
  auto parsed = ParseWaveText(text);
  if (parsed) {
    aWaves = std::move(*parsed.value);
  } else {
    engine::log::Error("wave text: {}", parsed.error);
  }
  if (PseudoFight::isPseudoFightEnebled) return;
  if (!IsSurvival()) {
    UIManager::SetWave(1, WaveCount());
  } else if (map && map->UIM) {
    UIManager::SetWave(surviveWaveNum, surviveWaveNum);
  }
  if (EnemyPool::Instance) EnemyPool::Instance->SetEnemyPool();
}

bool WaveManager::NoEnemyLeft() { return fight->aEnemy->empty() && Fight::aNotVisibleEnemies.empty(); }

void WaveManager::Announce() {
  // Each wave's start is where a fight cut off later is taken up again.
  UncompleteLevel::Store(*fight);
  EnemiesTypePanel::ShowByWaveNum(waveCount);
  // Puts tempNumWave one ahead of waveCount, so Iteration does not announce the same wave again on
  // its next call.
  ++tempNumWave;
  waveStartPending = true;
  if (map->SPManger) map->SPManger->NewWave();
  fight->currStartPointIndx = 0;
  RunWaveServices(IsSurvival() ? surviveWaveNum : waveCount + 1);
  TutorManager::CheckTutor();
}

void WaveManager::RunWaveServices(int waveNum) {
  if (!fight) return;
  GHouse::CheckHeroMinesPlace(*fight->aWeap, fight->aPathes);
  TemporaryPlateBlock::RemoveBlocks();
  WeaponTeleport::Change();
  if (fight->stormCloud) fight->stormCloud->CheckCloudFreeze(*fight->aWeap, true);
  if (WaveLineAnim* banner = fight->waveLineAnim.TryGet()) banner->SetStartParams(waveNum);
}

// From kSharedPauseFromLevel on, the pause is doubled and divided by the entries in whole numbers:
// a pause of 5 with 3 entries gives 10 / 3 = 3. No entries give 0 instead of a division by zero.
int WaveManager::PieceInterval(const WavePiece& piece) {
  if (GlobalVars::CurrLevel < kSharedPauseFromLevel) return piece.pauseInPiece;
  const int entries = static_cast<int>(map->aStartNodes.size());
  return entries == 0 ? 0 : 2 * piece.pauseInPiece / entries;
}

void WaveManager::Iteration() {
  if (!map || !map->UIM || !fight) return;
  waveTimer += Fight::kTime;
  const int waves = WaveCount();
  // Holds once per wave: the counters are equal at the start and again after waveCount is raised
  // below.
  if (waveCount < waves && fight->aEnemy->empty() && waveCount == tempNumWave) {
    engine::log::Debug("dop waveTimer:{}", waveTimer);
    if (Fight::aNotVisibleEnemies.empty()) Announce();
  }
  // Nothing is sent while the countdown runs, though waveTimer keeps growing, so the first enemy
  // need not wait out its pause again.
  if (map->SPManger && !map->SPManger->IsReadyToWave()) return;
  CheckWaveStart();
  if (waveCount >= waves) return;

  // A wave without pieces (a wave text that skips a number) counts as sent at once, so the
  // fight goes on to the next one instead of waiting for ever.
  const std::vector<WavePiece>& wave = aWaves[static_cast<size_t>(waveCount)];
  if (!wave.empty()) {
    const WavePiece& piece = wave[static_cast<size_t>(pieceCount)];
    if (enemyCount < piece.numInPiece) {
      // At most one enemy goes in per call. SendIn clears the timer only on success, so a failed
      // try is repeated on the next call.
      if (waveTimer >= PieceInterval(piece)) AddNewEnemy();
      return;
    }
    // Moving to the next piece uses up this call; its first enemy is looked at on the next one.
    if (pieceCount < static_cast<int>(wave.size()) - 1) {
      ++pieceCount;
      enemyCount = 0;
      return;
    }
  }
  // All pieces are sent by now, so an empty field means the last wave is beaten.
  if (waveCount == waves - 1 && NoEnemyLeft()) {
    if (!IsSurvival()) {
      if (!fight->isWin) fight->StartWin();
      return;
    }
    StrToWave();
    // waveCount and tempNumWave are equal again, so the next call announces the new survival wave
    // from its first piece.
    waveCount = pieceCount = tempNumWave = enemyCount = waveTimer = 0;
    return;
  }
  if (waveCount < waves - 1 && NoEnemyLeft()) {
    // Wave 0 was announced with tempNumWave going to 1; waveCount now reaches 1 as well, which
    // lets the next call announce wave 1.
    ++waveCount;
    engine::log::Debug("UIM.SetWave: {} mode:{} waveTimer:{} waveCount:{} tempNumWave:{}", waveCount + 1,
                       ModeName(), waveTimer, waveCount, tempNumWave);
    UIManager::SetWave(waveCount + 1, waves);
    enemyCount = pieceCount = waveTimer = 0;
    map->UIM->ShowNextWaveButton(false);
  }
  const auto left = fight->aEnemy->size();
  // Reached only once the wave is fully sent, so the button cannot skip enemies still to come. The
  // last wave never offers it.
  if (waveCount < waves - 1 && left >= 1 && left <= kNextWaveButtonEnemies && !TutorManager::isActive)
    map->UIM->ShowNextWaveButton(true);
}

// Iteration calls this on each pass, and the flag lets the body run once per announcement. It is
// cleared first.
void WaveManager::CheckWaveStart() {
  if (!waveStartPending) return;
  waveStartPending = false;
  engine::log::Debug("real wave start {}, lev:{} mode:{}", waveCount + 1, GlobalVars::CurrLevel, ModeName());
  if (map->SPManger) map->SPManger->ShowHide(false);
  EnemiesTypePanel::Hide();
  // Only a counted-down start tells the video offer; a wave called early does not.
  if (AdsBeforeFight* offer = AdsBeforeFight::Current()) offer->CheckWaveStart();
  RealWaveStart();
}

void WaveManager::RealWaveStart() {
  CareManager::CheckCarePercentByWave(waveCount + 1, WaveCount());
  TutorManager::NextWaveStart();
  TutorManager::CheckZoomTutor();
  CheckDoomsday();
}

// From DOOMSDAY_LIMIT_LEVEL on both checks hold outside survival, so the start comes before the
// preparation for the following wave.
void WaveManager::CheckDoomsday() {
  if (map->aDoomsdayPoints.empty()) return;
  if (levelIsDoomsdayStart()) DoomsdayManager::StartNewShip();
  if (levelIsDoomsdayPrepere()) DoomsdayManager::PrepareNewShip();
}

void WaveManager::StartAircraft(Enemy& enemy) {
  if (auto* rat = dynamic_cast<Rat*>(&enemy)) {
    rat->StartRaid();
    return;
  }
  // A rat sets off by itself, but the others fly from a randomly picked base; without a base or an
  // air path they are not sent flying here.
  if (map->aBazaObj.empty()) return;
  const int pick = engine::Random::Range(0, static_cast<int>(map->aBazaObj.size()));
  Baza* base = map->aBazaObj[static_cast<size_t>(pick)];
  const glm::vec3 at = base->transform().position();
  std::optional<std::vector<glm::vec3>> airPath;
  switch (enemy.enemyName) {
    case EnemyName::clever: airPath = AirPaths::GetAirPathForClever(*map, at); break;
    case EnemyName::chameleon: airPath = AirPaths::GetAirPath(*map, at, 2); break;
    default: airPath = AirPaths::GetAirPath(*map, at, 3); break;
  }
  if (airPath) enemy.StartFly(*airPath, base);
}

void WaveManager::AddNewEnemy() {
  SendIn([] { return EnemyPool::Instance ? EnemyPool::Instance->GetNextEnemy() : nullptr; });
}

void WaveManager::AddNewRandomEnemy() {
  SendIn([] { return EnemyPool::Instance ? EnemyPool::Instance->GetRandomEnemy() : nullptr; });
}

// The path is settled before `take` is called, so with no path no enemy is drawn from the pool and
// no counter moves.
void WaveManager::SendIn(const std::function<Enemy*()>& take) {
  Path path = PathLogic::SetCurrPath();
  if (path.empty()) return;
  const int entry = fight->currStartPointIndx;
  Enemy* enemy = take();
  if (!enemy) return;
  ++enemyCount;
  enemy->map = map;
  enemy->fight = fight;
  engine::Transform& transform = enemy->transform();
  if (!enemy->flying) {
    glm::vec3 position = transform.position();
    position.z = position.y;
    transform.SetPosition(position);
  }
  if (enemy->onRoad) {
    enemy->currStartIndex = entry;
    const EnemyName kind = enemy->enemyName;
    // These three kinds get a path of their own, chosen while Map::enemyForIgnorePath names them.
    // It is reset at once so that it does not affect later path choices.
    if (kind == EnemyName::jumper || kind == EnemyName::sapsan || kind == EnemyName::tribola) {
      Map::enemyForIgnorePath = kind;
      path = PathLogic::PathSelect(map->aStartNodes[static_cast<size_t>(entry)]);
      Map::enemyForIgnorePath.reset();
    }
    if (!path.empty()) {
      transform.SetPosition(
          Map::iMapToStage(static_cast<float>(path.front().x), static_cast<float>(path.front().y), Map::ST));
      enemy->SetPathAndTween(path);
    }
    // Each enemy entering by road takes one barrel until none is left.
    if (GlobalVars::FightMode == FightMode::Escape && EscapeMode::numOfFuelBarrel > 0) {
      EscapeMode::PickUpBarrel(*enemy);
      --EscapeMode::numOfFuelBarrel;
    }
  } else {
    StartAircraft(*enemy);
  }
  // The first of each piece is heard coming.
  if (enemyCount == 1) AFX::PlayEnemyPos(*enemy);
  fight->AddEnemy(*enemy);
  // The pause to the next enemy is counted from here.
  waveTimer = 0;
}

// In survival this holds for waves 10, 15, 20 and so on. Otherwise it holds for the listed waves,
// the last wave and each one from DOOMSDAY_LIMIT_LEVEL on.
bool WaveManager::levelIsDoomsdayStart() {
  if (IsSurvival()) return surviveWaveNum >= 10 && surviveWaveNum % 5 == 0;
  const int w = waveCount + 1;
  return w >= DOOMSDAY_LIMIT_LEVEL || w == WaveCount() ||
         std::find(doomsdayLevels.begin(), doomsdayLevels.end(), w) != doomsdayLevels.end();
}

// Holds one wave ahead of the start: 9, 14, 19 in survival, or wave 11 of 12 for the last wave's
// ship. The last wave has no successor to prepare for, so the list is not searched there.
bool WaveManager::levelIsDoomsdayPrepere() {
  if (IsSurvival()) return surviveWaveNum >= 9 && (surviveWaveNum + 1) % 5 == 0;
  const int w = waveCount + 1;
  return w >= DOOMSDAY_LIMIT_LEVEL || w == WaveCount() - 1 ||
         (w != WaveCount() &&
          std::find(doomsdayLevels.begin(), doomsdayLevels.end(), w + 1) != doomsdayLevels.end());
}
