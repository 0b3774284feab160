#pragma once

#include <array>
#include <vector>

#include "battlefield/road_piece.h"
#include "battlefield/text_fields.h"

// What the editor's generators need to know of a piece template: its four edge codes (toward
// x - 1, x + 1, y - 1, y + 1) and, for road pieces, the way its road runs.
struct PieceCodes {
  std::array<int, 4> tiles = {0, 0, 0, 0};
  DirectionType direction = DirectionType::none;
};

// The piece sets of the editor, read from the map template's lists so that the editor and the
// fight draw the same pieces. Piece number n is element n - 1 of its set.
struct EditorPieces {
  std::vector<PieceCodes> background;  // edge codes are two colour digits, 1 to 3
  std::vector<PieceCodes> villagePieces;
  std::vector<PieceCodes> asphaltPieces;
  std::vector<PieceCodes> villageArms;
  std::vector<PieceCodes> asphaltArms;

  // The generator pieces (type 1 village, 2 asphalt); another type has none.
  const std::vector<PieceCodes>* Generator(int roadType) const;
  const std::vector<PieceCodes>* Arms(int roadType) const;

  // Reads the sets from the data folder ("templates/map/map.xml" and the templates it names).
  static Parsed<EditorPieces> Load();
  // The sets of the data folder, read once; an unreadable folder gives empty sets.
  static const EditorPieces& Shared();
};
