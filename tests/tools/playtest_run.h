#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct ProgramRun {
  int exitCode = -1;
  std::string line;  // the one line printed on standard output
};

// Runs the developers' program as a shell would, keeping its standard output.
inline ProgramRun Playtest(const std::string& arguments) {
  ProgramRun run;
  const std::string command = std::string(IRON_PLAYTEST_PROGRAM) + " " + arguments + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.line += buffer.data();
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (!run.line.empty() && run.line.back() == '\n') run.line.pop_back();
  return run;
}
