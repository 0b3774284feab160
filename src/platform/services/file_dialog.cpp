/*
 * Shows file dialogs by running zenity and reading the path it prints. Open and Save build the
 * argument list; the single runner starts the program and gives a waiter thread the job of reading
 * the output, collecting the exit status and posting the answer to the main thread. The `showing`
 * flag admits one dialog at a time, and a refused request gets its empty answer through the same
 * queue.
 */
#include "platform/services/file_dialog.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/services/app_process.h"

namespace engine {
namespace {

constexpr const char* kDialogProgram = "zenity";
// zenity's exit status when the user chose a file.
constexpr int kChosen = 0;

class DialogRunner {
 public:
  // `ending` is set first so that the waiter posts nothing during shutdown. Ending zenity closes
  // its side of the pipe, which lets the waiter finish and the join return.
  ~DialogRunner() {
    ending = true;
    if (showing) kill(pid, SIGTERM);
    if (waiter.joinable()) waiter.join();
  }

  bool Show(const std::vector<std::string>& arguments, std::string defaultExtension, FileDialog::Done done) {
    if (showing) {
      log::Warning("A file dialog is already open");
      return Refuse(std::move(done));
    }
    // The last waiter has finished its dialog but is still joinable, and assigning over a joinable
    // std::thread would end the process.
    if (waiter.joinable()) waiter.join();
    const std::optional<StartedProgram> dialog = StartProgram(arguments, true);
    if (!dialog) {
      log::Warning("Cannot show a file dialog: {} is not installed", kDialogProgram);
      return Refuse(std::move(done));
    }
    // Set before the thread starts; set afterwards, it could overwrite the false that a quick
    // waiter had already stored.
    showing = true;
    pid = dialog->pid;
    waiter = std::thread(
        [this, dialog = *dialog, extension = std::move(defaultExtension), done = std::move(done)]() mutable {
          // Output is read to its end before the wait: a child blocked on a full pipe would never
          // exit.
          std::string answer = ReadAll(dialog.output);
          const bool chosen = WaitForProgram(dialog.pid) == kChosen;
          // Cleared before the answer is posted, so `done` can open another dialog.
          showing = false;
          if (ending) return;
          MainThread::Post([path = chosen ? Tidy(std::move(answer), extension) : std::string(),
                            done = std::move(done)] { done(path); });
        });
    return true;
  }

  bool IsShowing() const { return showing; }

 private:
  static bool Refuse(FileDialog::Done done) {
    // Posted rather than called here, so `done` does not run inside the caller's Show.
    MainThread::Post([done = std::move(done)] { done(""); });
    return false;
  }

  static std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    // A read of 0 means that the write end is closed. An interrupted read is repeated; another
    // error ends the loop with the text so far.
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
      if (got < 0) {
        if (errno == EINTR) continue;
        break;
      }
      text.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return text;
  }

  // The path without zenity's line break; a saved file's name gets the extension it lacks.
  static std::string Tidy(std::string path, const std::string& extension) {
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    // With "txt", "/maps/one" becomes "/maps/one.txt" while "/maps/one.dat" stays. Open passes no
    // extension, so its path is left alone.
    if (!path.empty() && !extension.empty() && !std::filesystem::path(path).has_extension())
      path += "." + extension;
    return path;
  }

  // The waiter writes `showing` and reads `ending` while other code uses them, hence the atomics.
  // `pid` is not shared with it: the waiter has its own copy of the started program.
  std::atomic<bool> showing = false;
  std::atomic<bool> ending = false;
  pid_t pid = -1;
  std::thread waiter;
};

DialogRunner& Runner() {
  static DialogRunner runner;
  return runner;
}

std::vector<std::string> CommonArguments(std::string_view title, std::string_view extension) {
  std::vector<std::string> arguments = {kDialogProgram, "--file-selection", "--title=" + std::string(title)};
  // The wanted extension comes first, followed by a filter that lets the user see every file.
  if (!extension.empty()) arguments.push_back("--file-filter=*." + std::string(extension));
  arguments.emplace_back("--file-filter=*");
  return arguments;
}

}  // namespace

bool FileDialog::Open(std::string_view title, std::string_view folder, std::string_view extension,
                      Done done) {
  std::vector<std::string> arguments = CommonArguments(title, extension);
  // Joining with "" adds a trailing slash, "/maps" to "/maps/", so the dialog starts inside the
  // folder instead of selecting it by name in its parent.
  if (!folder.empty()) arguments.push_back("--filename=" + (std::filesystem::path(folder) / "").string());
  return Runner().Show(arguments, "", std::move(done));
}

bool FileDialog::Save(std::string_view title, std::string_view folder, std::string_view proposedName,
                      std::string_view extension, Done done) {
  std::vector<std::string> arguments = CommonArguments(title, extension);
  arguments.emplace_back("--save");
  arguments.emplace_back("--confirm-overwrite");
  if (!folder.empty() || !proposedName.empty())
    arguments.push_back("--filename=" + (std::filesystem::path(folder) / std::string(proposedName)).string());
  return Runner().Show(arguments, std::string(extension), std::move(done));
}

bool FileDialog::IsShowing() { return Runner().IsShowing(); }

}  // namespace engine
