#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "battlefield/level_text.h"

class LevelEditor;

// The faults of one level text against the rules the fight relies on: the sections, the waves
// and their kinds, the entries by wave, every entry reaching a base (and every base an entry, as
// in the escape mode) with the temporary blocks and the bases' own towers standing, the road at
// each base's door, teleports, hatches, bridge ramps, launch points, the storm, the ground round
// the map's centre and the filtered waves of the single-kind achievement levels. Empty when the
// level is sound.
std::vector<std::string> CheckLevelText(int level, std::string_view text);

// The paths part of the check, on a level read into the editor.
std::vector<std::string> CheckLevelPaths(LevelEditor& editor, const LevelText& level);

// Every level 1 to 500 in `folder`, the demonstration map and the chapter maps; one line a fault
// and a summary go to `report`. True when all are sound.
bool CheckAll(const std::filesystem::path& folder, std::ostream& report);
