#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// Starting a helper program (the browser opener, the file dialog) with an argument list: no
// shell ever sees the arguments, so nothing in them is interpreted.
namespace engine {

struct StartedProgram {
  pid_t pid = -1;
  // The read end of the program's standard output, when asked for; -1 otherwise.
  int output = -1;
};

// Finds the program on PATH; its standard input and error go to /dev/null. Nothing when it
// cannot be started (not installed, for one).
std::optional<StartedProgram> StartProgram(const std::vector<std::string>& arguments, bool readOutput);

// Waits for the program's end and gives its exit status, -1 when it did not exit normally.
int WaitForProgram(pid_t pid);

}  // namespace engine
