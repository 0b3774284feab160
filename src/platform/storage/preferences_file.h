#pragma once

#include <filesystem>

struct sqlite3;

// The preference file on disk: opening it with its checks, moving a broken one aside, and the
// last good copy it falls back to. Used only by the preference store.
namespace engine::preferences_file {

// The copy taken of the file each time it has proved whole; kept beside it.
std::filesystem::path LastGoodPath(const std::filesystem::path& file);

// Opens the file (created empty with mode 0600 when missing), checks that it is a whole database
// holding the preference table, and returns the connection; nullptr when the file is unreadable.
sqlite3* OpenChecked(const std::filesystem::path& file);

// Renames the file with its journal files to a free "<name>.unreadable-N" beside it, so that
// nothing of it is ever overwritten. False when it could not be moved.
bool MoveAside(const std::filesystem::path& file);

// Puts the last good copy in place of a file that is no longer there. False without a copy.
bool RestoreLastGood(const std::filesystem::path& file);

// Writes a consistent copy of the open database to the last good copy, replacing it atomically.
bool SaveLastGood(sqlite3* db, const std::filesystem::path& file);

// Takes the write-ahead log of a file that no one has open (a copy of a user folder) into the file
// and empties the log, so that the copy holds everything in one file. False when it cannot.
bool FoldLog(const std::filesystem::path& file);

}  // namespace engine::preferences_file
