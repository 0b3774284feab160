#pragma once

#include <string>
#include <vector>

#include "battlefield/enemy_name.h"
#include "battlefield/wave_piece.h"

// Six levels carry an achievement for winning with one tower kind alone. Their waves must be
// beatable by that kind: the levels of the machine gun, the tank and the flame tower send no
// flyers (none of the three shoots at the sky), and the air-defence level sends only flyers,
// and only those that neither drop paratroopers nor dive to the road.
enum class WaveRule { Any, NoFlyers, PlainFlyersOnly };

WaveRule WaveRuleOfLevel(int level);
bool KindFitsRule(WaveRule rule, EnemyName kind);

// The pieces with every kind that breaks the level's rule replaced by one that keeps it, drawn
// among the kinds the level may have; counts, rewards and flags follow the new kind's row.
std::vector<WavePiece> ApplyWaveRule(int level, std::vector<WavePiece> pieces);
