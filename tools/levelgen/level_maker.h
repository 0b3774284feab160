#pragma once

#include <optional>
#include <string>

// Makes the level text of a level: plans it from its chapter's row, lays it out, draws it with
// the level editor's own tools (tiling, bases, markers), lets the editor's balance calculator
// find the maze and derive waves, money and entries, decorates it and writes it with the editor's
// writer. The random source is seeded from the level number, so a level always comes out the
// same. nullopt (with the reason) when no draw gave a level.
std::optional<std::string> MakeLevelText(int level, std::string& why);

// The number of draws a level may take before it is given up.
inline constexpr int kLevelAttempts = 60;
