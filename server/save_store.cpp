#include "save_store.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "ids.h"

namespace {

constexpr int kBusyWaitMilliseconds = 5000;

// A table that already exists is left as it is, so a column changed here does not reach databases
// made earlier. The keys carry rules the methods rely on: one user for a platform hash, one save
// for a user, one row for a user's achievement. friend_boosts has no such key, so repeats stay.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users (
  user_id TEXT PRIMARY KEY,
  platform_hash TEXT NOT NULL UNIQUE,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS saves (
  user_id TEXT PRIMARY KEY REFERENCES users(user_id),
  save_str TEXT NOT NULL,
  updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS achievements (
  user_id TEXT NOT NULL REFERENCES users(user_id),
  achiev_num INTEGER NOT NULL,
  reported INTEGER NOT NULL,
  PRIMARY KEY (user_id, achiev_num));
CREATE TABLE IF NOT EXISTS friend_boosts (
  user_id TEXT NOT NULL REFERENCES users(user_id),
  friend_id TEXT NOT NULL,
  used INTEGER NOT NULL);
)";

// One prepared statement, finalized on every way out.
class Statement {
 public:
  // When preparing fails the destructor does not run, but SQLite then leaves `statement` null, so
  // there is nothing to finalize.
  Statement(sqlite3* db, const char* sql) : db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("preparing a statement: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, while the columns read by Text count from 0. Returning the statement
  // lets the calls be chained up to Step.
  Statement& Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view has to last only for this call. The
    // length is passed, so no closing NUL is needed.
    Check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int index, int64_t number) {
    Check(sqlite3_bind_int64(statement, index, number));
    return *this;
  }
  // True while a row is there to read.
  bool Step() {
    // An INSERT does its work here too: its first step gives SQLITE_DONE, so Step returns false on
    // success, which the writers ignore. A broken constraint throws.
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("database step: ") + sqlite3_errmsg(db));
  }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count is asked for after the text, so it is the length of that text, and a NUL
    // inside the value does not cut it short.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
  }

 private:
  void Check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(std::string("binding a value: ") + sqlite3_errmsg(db));
  }
  sqlite3* db;
  sqlite3_stmt* statement = nullptr;
};

}  // namespace

SaveStore::SaveStore(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails. The message belongs to it, so it
    // is copied before the handle is closed.
    const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    db = nullptr;
    throw std::runtime_error("opening the database " + file.string() + ": " + why);
  }
  // Another process may hold the file's lock; a statement waits up to this long for it before
  // failing.
  sqlite3_busy_timeout(db, kBusyWaitMilliseconds);
  try {
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = FULL");
    // This setting belongs to the connection, not the file, so it is made on every opening.
    Execute("PRAGMA foreign_keys = ON");
    Execute(kSchema);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the connection is closed here.
    sqlite3_close(db);
    throw;
  }
}

SaveStore::~SaveStore() { sqlite3_close(db); }

void SaveStore::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string why = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw std::runtime_error("database: " + why);
  }
}

SaveStore::Identity SaveStore::UserIdFor(std::string_view platformHash, int64_t now) {
  std::lock_guard lock(mutex);
  Statement find(db, "SELECT user_id FROM users WHERE platform_hash = ?1");
  if (find.Bind(1, platformHash).Step()) return {find.Text(0), false};
  std::string userId = ids::NewUserId();
  Statement add(db, "INSERT INTO users (user_id, platform_hash, created) VALUES (?1, ?2, ?3)");
  // The lookup and the insert share one lock, so two first requests for the same platform id
  // cannot both add a user here. Were another process to add it in between, the UNIQUE hash would
  // make this throw.
  add.Bind(1, userId).Bind(2, platformHash).Bind(3, now).Step();
  return {std::move(userId), true};
}

// The caller must hold `mutex`. Methods that already hold it call this and not HasUser, since a
// std::mutex cannot be locked twice by one thread.
bool SaveStore::HasUserLocked(std::string_view userId) {
  Statement find(db, "SELECT 1 FROM users WHERE user_id = ?1");
  return find.Bind(1, userId).Step();
}

bool SaveStore::HasUser(std::string_view userId) {
  std::lock_guard lock(mutex);
  return HasUserLocked(userId);
}

std::optional<std::string> SaveStore::LoadSave(std::string_view userId) {
  std::lock_guard lock(mutex);
  if (!HasUserLocked(userId)) return std::nullopt;
  Statement find(db, "SELECT save_str FROM saves WHERE user_id = ?1");
  return find.Bind(1, userId).Step() ? find.Text(0) : std::string();
}

bool SaveStore::StoreSave(std::string_view userId, std::string_view saveText, int64_t now) {
  std::lock_guard lock(mutex);
  if (!HasUserLocked(userId)) return false;
  // Insert and replace are one statement, so a crash leaves either the old save or the new one.
  // `excluded` names the row that could not be inserted.
  Statement put(
      db,
      "INSERT INTO saves (user_id, save_str, updated) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (user_id) DO UPDATE SET save_str = excluded.save_str, updated = excluded.updated");
  put.Bind(1, userId).Bind(2, saveText).Bind(3, now).Step();
  return true;
}

bool SaveStore::RecordAchievement(std::string_view userId, int achievementNumber, int64_t now) {
  std::lock_guard lock(mutex);
  if (!HasUserLocked(userId)) return false;
  // A repeat hits the (user_id, achiev_num) key and is ignored without an error, so the method
  // still returns true.
  Statement put(db, "INSERT OR IGNORE INTO achievements (user_id, achiev_num, reported) VALUES (?1, ?2, ?3)");
  put.Bind(1, userId).Bind(2, int64_t{achievementNumber}).Bind(3, now).Step();
  return true;
}

bool SaveStore::RecordFriendBoost(std::string_view userId, std::string_view friendId, int64_t now) {
  std::lock_guard lock(mutex);
  if (!HasUserLocked(userId)) return false;
  Statement put(db, "INSERT INTO friend_boosts (user_id, friend_id, used) VALUES (?1, ?2, ?3)");
  put.Bind(1, userId).Bind(2, friendId).Bind(3, now).Step();
  return true;
}

std::vector<std::string> SaveStore::FriendBoosts(std::string_view userId) {
  std::lock_guard lock(mutex);
  // Ordered by rowid because `used` can be equal for two reports, while a new row gets a rowid
  // above the ones present. An unknown user gets an empty list, not a failure.
  Statement find(db, "SELECT friend_id FROM friend_boosts WHERE user_id = ?1 ORDER BY rowid");
  find.Bind(1, userId);
  std::vector<std::string> friends;
  while (find.Step()) friends.push_back(find.Text(0));
  return friends;
}
