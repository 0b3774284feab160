#pragma once

#include <functional>
#include <string>
#include <string_view>

// The desktop's file open and save dialogs (the level editor's), shown by zenity. One dialog is
// open at a time; the game goes on running frames meanwhile.
namespace engine {

class FileDialog {
 public:
  // Receives the chosen path on the main thread, or "" when the dialog was cancelled or could not
  // be shown.
  using Done = std::function<void(const std::string& path)>;

  // Asks for one existing file; extension ("txt") filters the files shown. An empty folder
  // starts where the dialog likes.
  static bool Open(std::string_view title, std::string_view folder, std::string_view extension, Done done);
  // Asks for a file to write, proposing a name; a chosen name without extension gets this one.
  static bool Save(std::string_view title, std::string_view folder, std::string_view proposedName,
                   std::string_view extension, Done done);
  // False from either when no dialog could be shown (zenity missing, or a dialog already open);
  // done then receives "".
  static bool IsShowing();
};

}  // namespace engine
