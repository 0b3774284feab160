#pragma once

#include <string>
#include <vector>

// One group of a wave: `numInPiece` enemies of one kind, sent `pauseInPiece` timer ticks apart.
struct WavePiece {
  int waveNum = 0;   // from 1
  std::string naim;  // the kind's wave-text name (odd spelling kept: "name")
  int numInPiece = 0;
  int pauseInPiece = 0;
  int cost = 0;  // reward of each enemy of the piece
  int isArmor = 0;
  int isShiled = 0;  // shield dome (odd spelling kept)
  int isBoss = 0;
  friend bool operator==(const WavePiece&, const WavePiece&) = default;
};

// The waves of a level in order, each the run of pieces that share a wave number.
using WaveList = std::vector<std::vector<WavePiece>>;
