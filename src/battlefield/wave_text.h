#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battlefield/text_fields.h"
#include "battlefield/wave_piece.h"

// The wave text: pieces joined by ", ", each the eight fields of a WavePiece joined by blanks, e.g.
// "1 atv 5 3 22 0 0 0, 2 buggy 3 4 70 1 0 0".

// The pieces of a wave text in text order. An empty text has none; a piece without eight fields, a
// field that is no number, an unknown kind or a flag other than 0 and 1 is an error.
Parsed<std::vector<WavePiece>> ParseWavePieces(std::string_view text);
// The pieces grouped into waves: a new wave begins wherever the wave number changes, so pieces
// numbered 1, 1, 2, 1 make three waves, and a text that starts at wave 2 has an empty first wave.
WaveList GroupIntoWaves(const std::vector<WavePiece>& pieces);
// Both steps at once.
Parsed<WaveList> ParseWaveText(std::string_view text);

// The wave text of the pieces; the list must not be empty.
std::string aWavesToString(const std::vector<WavePiece>& aWaves);
