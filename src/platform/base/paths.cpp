/*
 * Holds two process-wide folders, data and user, each worked out on first use and then kept until
 * a setter replaces it. Data and User return references to the stored paths, so a reference taken
 * earlier shows a later change. File reads resolve against the data folder at the time of the
 * call.
 */
#include "platform/base/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A data folder is recognised by the file that every scene needs.
constexpr const char* kMarkerFile = "project.xml";

fs::path ProgramFolder() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // readlink writes no terminator and returns -1 on failure; the byte held back above leaves room
  // for the terminator.
  if (length <= 0) return {};
  buffer[length] = '\0';
  return fs::path(buffer).parent_path();
}

fs::path FindData() {
  // The override wins without a check for the marker file.
  if (const char* overridden = std::getenv("IRON_DETOUR_DATA")) return overridden;
  const fs::path program = ProgramFolder();
  const fs::path candidates[] = {
      program / "../share/iron-detour/data",
      program / "../../../data",
      program / "../../data",
      fs::path(IRON_SOURCE_DATA_DIR),
  };
  for (const fs::path& candidate : candidates) {
    std::error_code error;
    // With an error code, a candidate that cannot be examined is passed over instead of throwing.
    if (fs::exists(candidate / kMarkerFile, error)) return fs::weakly_canonical(candidate, error);
  }
  return {};
}

fs::path DefaultUser() {
  // A variable that is set but empty counts as unset, here and for HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "iron-detour";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local/share/iron-detour";
  return fs::temp_directory_path() / "iron-detour";
}

fs::path& DataFolder() {
  static fs::path folder = FindData();
  return folder;
}

fs::path& UserFolder() {
  static fs::path folder = DefaultUser();
  return folder;
}

}  // namespace

const fs::path& Paths::Data() { return DataFolder(); }
const fs::path& Paths::User() { return UserFolder(); }
void Paths::SetUser(const fs::path& folder) { UserFolder() = folder; }
void Paths::SetData(const fs::path& folder) { DataFolder() = folder; }

std::optional<std::string> Paths::ReadData(std::string_view relative) {
  std::ifstream file(Data() / fs::path(relative), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool Paths::DataExists(std::string_view relative) {
  std::error_code error;
  return fs::exists(Data() / fs::path(relative), error);
}

}  // namespace engine
