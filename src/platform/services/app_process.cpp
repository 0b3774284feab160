/*
 * Starts a program with posix_spawnp and collects its exit status. When output is wanted, a pipe
 * joins the child's standard output to a descriptor that the caller must read and close. Each
 * started program needs one WaitForProgram call, or it stays behind as a zombie.
 */
#include "platform/services/app_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace engine {

std::optional<StartedProgram> StartProgram(const std::vector<std::string>& arguments, bool readOutput) {
  if (arguments.empty()) return std::nullopt;
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // The pointers borrow the strings in `arguments`, which outlive the spawn call.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipeEnds[2] = {-1, -1};
  // Close-on-exec keeps the pipe's own descriptors out of the new program; the copy made by dup2
  // lacks the flag and survives as its standard output.
  if (readOutput && pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (readOutput) posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);

  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this write end, a reader would never see the end of the output.
  if (readOutput) close(pipeEnds[1]);
  if (failed) {
    if (readOutput) close(pipeEnds[0]);
    return std::nullopt;
  }
  return StartedProgram{pid, readOutput ? pipeEnds[0] : -1};
}

int WaitForProgram(pid_t pid) {
  int status = 0;
  // A signal can interrupt the wait before the program has ended, so EINTR tries again.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine
