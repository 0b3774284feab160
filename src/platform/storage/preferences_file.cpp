/*
 * Looks after the preference database on disk with SQLite's own check, its backup interface and
 * renames. OpenChecked yields a connection only for a file that passes the check; when it fails,
 * the caller uses MoveAside, then RestoreLastGood, then OpenChecked again, because the restore
 * needs the file's place empty. SaveLastGood builds the next copy under a temporary name and then
 * swaps it in. The connection from OpenChecked belongs to the caller, who closes it.
 */
#include "platform/storage/preferences_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/base/log.h"

namespace engine::preferences_file {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateMode = 0600;
// SQLite keeps these beside a database in write-ahead mode; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

// Appends to the whole name, extension included: "prefs.db" gives "prefs.db-wal", the name SQLite
// itself uses.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

// Creates the file empty and private when it is missing, so that it is never readable by others,
// not even for a moment; an existing file is made private too.
bool MakePrivate(const fs::path& file) {
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateMode);
  if (fd < 0) return false;
  fchmod(fd, kPrivateMode);
  close(fd);
  return true;
}

bool Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  log::Warning("Preferences: {} ({})", message ? message : sqlite3_errmsg(db), sql);
  sqlite3_free(message);
  return false;
}

// quick_check gives the single row "ok" for a whole database and rows of problems otherwise, so
// both the text and the end after one row are tested.
bool PassesQuickCheck(sqlite3* db) {
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &query, nullptr) != SQLITE_OK) return false;
  bool whole = sqlite3_step(query) == SQLITE_ROW &&
               std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(query, 0))) == "ok";
  whole = sqlite3_step(query) == SQLITE_DONE && whole;
  sqlite3_finalize(query);
  return whole;
}

bool SyncFile(const fs::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

// Missing files are normal here, so errors are ignored. The journals go too, since SQLite could
// apply a stale one to a new database of the same name.
void RemoveWithCompanions(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
  for (const char* suffix : kCompanionSuffixes) fs::remove(WithSuffix(file, suffix), ignored);
  fs::remove(WithSuffix(file, "-journal"), ignored);
}

}  // namespace

fs::path LastGoodPath(const fs::path& file) { return WithSuffix(file, ".last-good"); }

sqlite3* OpenChecked(const fs::path& file) {
  if (!MakePrivate(file)) {
    log::Warning("Preferences: cannot open {}", file.string());
    return nullptr;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    log::Warning("Preferences: cannot open {}: {}", file.string(), db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  // An empty file is a valid empty database, so a new one passes and gets its table here. The
  // check runs before CREATE TABLE, so no table is added to a damaged file. FULL makes SQLite sync
  // the log at each commit, so a committed frame outlasts a power cut.
  const bool usable =
      Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=FULL") && PassesQuickCheck(db) &&
      Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER, value)");
  if (!usable) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

bool MoveAside(const fs::path& file) {
  std::error_code error;
  for (int number = 1;; ++number) {
    const fs::path target = WithSuffix(file, ".unreadable-" + std::to_string(number));
    // A rename would replace an existing target, so the first free number is taken: with
    // ".unreadable-1" present, the file becomes ".unreadable-2".
    if (fs::exists(target, error) || fs::exists(WithSuffix(target, "-wal"), error)) continue;
    fs::rename(file, target, error);
    if (error) {
      log::Error("Preferences: cannot move {} aside: {}", file.string(), error.message());
      return false;
    }
    // A log left behind would be taken for that of the next file with this name.
    for (const char* suffix : kCompanionSuffixes) {
      std::error_code missing;
      fs::rename(WithSuffix(file, suffix), WithSuffix(target, suffix), missing);
    }
    log::Warning("Preferences: the unreadable {} was moved to {}", file.string(), target.string());
    return true;
  }
}

bool RestoreLastGood(const fs::path& file) {
  std::error_code error;
  const fs::path lastGood = LastGoodPath(file);
  if (!fs::exists(lastGood, error)) return false;
  // copy_file refuses to replace an existing file, so nothing at the file's place is overwritten.
  if (!fs::copy_file(lastGood, file, fs::copy_options::none, error)) {
    log::Error("Preferences: cannot restore {}: {}", lastGood.string(), error.message());
    return false;
  }
  chmod(file.c_str(), kPrivateMode);
  log::Warning("Preferences: using the last good copy {}", lastGood.string());
  return true;
}

bool SaveLastGood(sqlite3* db, const fs::path& file) {
  const fs::path lastGood = LastGoodPath(file);
  const fs::path partial = WithSuffix(lastGood, ".partial");
  RemoveWithCompanions(partial);
  if (!MakePrivate(partial)) return false;
  sqlite3* copy = nullptr;
  bool saved = sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
               Exec(copy, "PRAGMA journal_mode=OFF");
  if (saved) {
    // The backup reads through the open connection, so it includes commits that are still in the
    // write-ahead log and that a plain copy of the main file would miss; -1 copies all pages in
    // one step.
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main");
    saved = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // The backup is finished even after a failed step, as this releases it; saved stands last in
    // the condition so that it cannot skip the call.
    saved = sqlite3_backup_finish(backup) == SQLITE_OK && saved;
  }
  saved = sqlite3_close(copy) == SQLITE_OK && saved;
  // The copy reaches the disk before it takes the old one's name, so a crash leaves one whole copy.
  saved = saved && SyncFile(partial);
  std::error_code error;
  if (saved) fs::rename(partial, lastGood, error);
  if (!saved || error) {
    log::Warning("Preferences: cannot write the last good copy {}", lastGood.string());
    RemoveWithCompanions(partial);
    return false;
  }
  return true;
}

bool FoldLog(const fs::path& file) {
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE a missing file is a failure instead of a new empty database.
  bool folded = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                Exec(db, "PRAGMA wal_checkpoint(TRUNCATE)");
  if (!folded && db)
    log::Warning("Preferences: cannot fold the log of {}: {}", file.string(), sqlite3_errmsg(db));
  folded = sqlite3_close(db) == SQLITE_OK && folded;
  return folded;
}

}  // namespace engine::preferences_file
