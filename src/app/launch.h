#pragma once

// Parses the command line and runs the game; returns the process's exit code.
int RunGame(int argc, char** argv);
