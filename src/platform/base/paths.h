#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the game finds its data and keeps the player's files.
namespace engine {

class Paths {
 public:
  // The data folder: $IRON_DETOUR_DATA if set, else next to the program (installed or in the build
  // tree), else the source tree's data folder. Empty when none holds the game's data.
  static const std::filesystem::path& Data();
  // The player's folder: set by --user-dir, else $XDG_DATA_HOME/iron-detour (~/.local/share/...).
  static const std::filesystem::path& User();
  static void SetUser(const std::filesystem::path& folder);
  static void SetData(const std::filesystem::path& folder);

  // A data file by its path relative to the data folder; nullopt when it cannot be read.
  static std::optional<std::string> ReadData(std::string_view relative);
  static bool DataExists(std::string_view relative);
};

}  // namespace engine
