#pragma once

#include <filesystem>
#include <span>
#include <string>

#include <glm/glm.hpp>

class PlayDriver;

// A screen or window of the tour and how a player's session gets there. `open` brings it up on a
// freshly opened driver (a new user folder, before the first scene) and returns false, with the
// driver's error set, when it cannot.
struct TourScreen {
  const char* name;  // the picture's file name, without ".png"
  const char* what;
  bool (*open)(PlayDriver& driver);
};

// Every screen of the game today, in the order a player meets them.
std::span<const TourScreen> TourScreens();

struct TourOptions {
  std::filesystem::path out;
  std::string language;
  glm::ivec2 size{1280, 720};
  // Only the screen of this name; empty for all.
  std::string only;
  // Draws every frame on the way to a screen, as a player's window does, not only its picture.
  bool drawEveryFrame = false;
};

// Opens each screen in a process of its own, saves its picture and checks it: no missing sprite or
// term, no text overflowing its box or missing glyphs, no control outside the window. Prints a
// line a screen; returns the exit code (0 when every screen passed).
int RunTour(const TourOptions& options);
