#pragma once

#include <array>
#include <functional>

#include "battlefield/wave_piece.h"

class Enemy;
class Fight;
class Map;

// The waves' state machine: on every timer tick it announces the next wave once the map is clear,
// waits for the entries' countdown, then sends the wave's enemies piece by piece; after the last
// wave it starts the win (in survival mode it generates the next wave instead).
class WaveManager {
 public:
  // Wave numbers (from 1) that launch a boss ship; from DOOMSDAY_LIMIT_LEVEL on every wave does.
  static constexpr std::array<int, 7> doomsdayLevels = {10, 15, 20, 24, 28, 31, 33};
  static constexpr int DOOMSDAY_LIMIT_LEVEL = 35;
  // The next-wave button shows while at most this many enemies of a wave are left.
  static constexpr int kNextWaveButtonEnemies = 9;

  static inline Map* map = nullptr;
  static inline Fight* fight = nullptr;
  static inline int waveCount = 0;    // the current wave, from 0
  static inline int tempNumWave = 0;  // waves announced
  static inline int pieceCount = 0;
  static inline int enemyCount = 0;  // enemies sent from the current piece
  static inline int waveTimer = 0;   // timer ticks x speed since the last spawn or wave change
  static inline int surviveWaveNum = 0;
  static inline WaveList aWaves;

  // Sets the counters to 0 and empties the waves (the level's start).
  static void Reset();
  static void StrToWave();
  static void Iteration();
  static void CheckWaveStart();
  // The wave's countdown is over: the assist, the lessons and the boss ship learn of it.
  static void RealWaveStart();
  static void AddNewEnemy();
  // The same with a random enemy: the demonstration's stream.
  static void AddNewRandomEnemy();
  // What each announced wave sets going on the map and among the towers: the siege houses' hero
  // mines, freed plate blocks, the weapon hatches' swap and the storm's frozen tower; then the
  // banner naming wave `waveNum`. The next-wave button runs them too.
  static void RunWaveServices(int waveNum);
  static bool levelIsDoomsdayStart();
  static bool levelIsDoomsdayPrepere();
  static int WaveCount() { return static_cast<int>(aWaves.size()); }

 private:
  static bool NoEnemyLeft();
  // Ships start before a launch point is prepared when both are due.
  static void CheckDoomsday();
  // An aircraft sets out for a random base; the rat starts its raid.
  static void StartAircraft(Enemy& enemy);
  // Sends the enemy `take` gives in at the next entry that has a path; nothing without one.
  static void SendIn(const std::function<Enemy*()>& take);
  static void Announce();
  static int PieceInterval(const WavePiece& piece);
};
