#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/handle.h"

class Fight;
class Weapon;

// An interrupted fight as one text: the towers and mines on the map, the level, the wave, the
// money, the mode and what the fight had gathered (the capsule, hero experience, achievement
// counters). The fight stores it at every wave's announcement, so a fight whose process ends in
// the middle can be taken up again from the start of that wave; every end of a fight clears it.
//
// The text is nine sections joined by "&&&": 0 the towers (records joined by ","), 1 the level,
// 2 the wave from 1, 3 the money, 4 the mode number, 5 the mine stacks (records joined by ","),
// 6 "1" when the capsule was picked up, 7 the six heroes' experience x 1000, 8 the achievement
// counters. A tower record is kind|x|y|level|hero|build timer, a double oil pump or battery adds
// its twin cell, a hologram its mode; a mine record is mines|x|y|damage.
class UncompleteLevel {
 public:
  static constexpr std::string_view kSectionSeparator = "&&&";
  static constexpr size_t kSections = 9;
  enum Section : size_t {
    kTowers = 0,
    kLevel = 1,
    kWave = 2,
    kMoney = 3,
    kMode = 4,
    kMines = 5,
    kCapsule = 6,
    kHeroExp = 7,
    kAchievements = 8,
  };

  // The towers the writer collected, each once.
  static inline std::vector<engine::Ref<Weapon>> aWeapons;
  // The fight being started takes up the stored one.
  static inline bool IsConstruct = false;
  // The wave the reader took from the text.
  static inline int LoadedWaveNum = 0;

  // The text of the running fight.
  static std::string ReadFightToStr(Fight& fight);
  static std::string ObjToStr(Fight& fight);
  static bool IsDouble(const Weapon& weap);
  // The text's sections, empty ones kept; none when it has fewer than nine.
  static std::optional<std::vector<std::string>> Sections(std::string_view text);
  // Reads level, mode and wave of the stored text into the game's and the wave manager's state;
  // false (and nothing changed) for a text that is not a whole one.
  static bool SetFightMode();
  // Rebuilds the stored fight on the level the fight has just started: towers, mines, money, the
  // wave to come and what had been gathered. False for a text that is not a whole one.
  static bool ConstructUncompleteLevel(Fight& fight);
  // Keeps the running fight's text in the preferences, unless it is a fight nobody resumes (a
  // lesson, the demonstration, the editor's test fight).
  static void Store(Fight& fight);
};
