#pragma once

#include <string>

// What the command line chose, for the game to read once it runs.
struct LaunchSettings {
  // The game server's address given by --server; empty for the built-in one.
  std::string server;
  bool sound = true;
};
const LaunchSettings& Launch();

// Parses the command line and runs the game; returns the process's exit code.
int RunGame(int argc, char** argv);
