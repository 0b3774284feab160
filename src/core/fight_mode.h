#pragma once

// The rules a fight is played by.
enum class FightMode { Normal = 0, Escape = 1, Night = 2, Survival = 3, Clear = 4, Craft = 5, None = 6 };

// The two scenes a scene change asks for. `Figth` is the established (misspelt) name of the fight.
enum class SceneName { Figth = 0, GlobalMap = 1 };

// The social network whose price texts are shown.
enum class SocType { VK = 0, OK = 1, FB = 2, MM = 3 };
