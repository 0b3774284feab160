#pragma once

#include <iosfwd>

// Checks the 23 chapter maps of the global map (levels/global/GM0001.txt on): each is read as the
// game reads it, its sectors reachable from the starts are exactly the chapter's levels, every
// start stands on a shown piece, some sector has all four neighbours, every relief and scenery
// name is one the game draws, and the chapters that hide their ground pieces cover every sector
// with relief. Writes one line per fault to `report`; true when there is none.
bool CheckChapterMaps(std::ostream& report);
