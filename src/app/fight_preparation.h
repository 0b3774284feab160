#pragma once

#include <string>
#include <vector>

struct LevelText;

// The atlases of the ground's look that the bake of this level's map draws: the level text says
// whether its ground is summer's, winter's or lava's, and each look has atlases of its own.
std::vector<std::string> GroundLookAtlases(const LevelText& level);
