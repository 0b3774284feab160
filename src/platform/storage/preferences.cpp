/*
 * Holds the preferences in two maps: the values that the getters read, and the changes that the
 * next commit has still to write. Setters and deletes touch only memory; CommitFrame carries the
 * changes to SQLite in one transaction and forgets them only once that has succeeded. Open closes
 * the former file, loads the whole table, and falls back to the last good copy when the file is
 * unreadable. The state is one static object without a lock, so calls must not overlap between
 * threads.
 */
#include "platform/storage/preferences.h"

#include <sqlite3.h>

#include <map>
#include <optional>
#include <variant>

#include "platform/base/log.h"
#include "platform/storage/preferences_file.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::map<std::string, Value, std::less<>> values;
  // Keys written or deleted since the last commit; a deleted key maps to nothing.
  std::map<std::string, std::optional<Value>, std::less<>> pending;
  // Set by DeleteAll: the next commit empties the table before it writes what is in pending.
  bool cleared = false;
  sqlite3* db = nullptr;
  std::filesystem::path file;
  // Commits since the last good copy was taken, and failed commits in a row (reported once).
  int commitsSinceLastGood = 0;
  int failedCommits = 0;
};

// A fresh last good copy after this many commits; one is also taken at every open and close.
constexpr int kCommitsPerLastGood = 300;

Store& TheStore() {
  static Store store;
  return store;
}

// These numbers are stored in the type column, so renumbering them would make existing files load
// with the wrong types.
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

// Both maps must change together, or the getters and the file would disagree. The first call
// copies the value because the second moves it away.
void Write(std::string_view key, Value value) {
  Store& store = TheStore();
  store.values.insert_or_assign(std::string(key), value);
  store.pending.insert_or_assign(std::string(key), std::move(value));
}

// Failures are reported by the caller, once for a run of them.
bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BindValue(sqlite3_stmt* statement, const Value& value) {
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, 2, kInt);
    sqlite3_bind_int(statement, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(statement, 2, kFloat);
    sqlite3_bind_double(statement, 3, *f);
  } else {
    sqlite3_bind_int(statement, 2, kString);
    sqlite3_bind_text(statement, 3, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
  }
}

// Writes the pending changes inside the open transaction.
bool WritePending(Store& store) {
  // The clearing comes first, so keys set after DeleteAll in the same frame survive it: DeleteAll,
  // then SetInt("coins", 5), leaves a table with one row.
  if (store.cleared && !Exec(store.db, "DELETE FROM prefs")) return false;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  bool ok =
      sqlite3_prepare_v2(store.db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)", -1,
                         &upsert, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(store.db, "DELETE FROM prefs WHERE key = ?", -1, &remove, nullptr) == SQLITE_OK;
  for (auto entry = store.pending.begin(); ok && entry != store.pending.end(); ++entry) {
    const auto& [key, value] = *entry;
    sqlite3_stmt* statement = value ? upsert : remove;
    // A statement that has run must be reset before SQLite accepts new bindings for the next key.
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (value) BindValue(statement, *value);
    ok = sqlite3_step(statement) == SQLITE_DONE;
  }
  sqlite3_finalize(upsert);
  sqlite3_finalize(remove);
  return ok;
}

bool LoadAll(sqlite3* db, Store& store) {
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &query, nullptr) != SQLITE_OK)
    return false;
  while (sqlite3_step(query) == SQLITE_ROW) {
    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    switch (sqlite3_column_int(query, 1)) {
      case kInt: store.values[key] = sqlite3_column_int(query, 2); break;
      case kFloat: store.values[key] = static_cast<float>(sqlite3_column_double(query, 2)); break;
      default: {
        const unsigned char* text = sqlite3_column_text(query, 2);
        store.values[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
  }
  // The loop also ends when a step fails; finalize returns that step's error, so a half-read table
  // is not taken for a complete one.
  return sqlite3_finalize(query) == SQLITE_OK;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const Store& store = TheStore();
  const auto found = store.values.find(key);
  if (found == store.values.end()) return fallback;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Store& store = TheStore();
  const auto found = store.values.find(key);
  if (found == store.values.end()) return fallback;
  const float* value = std::get_if<float>(&found->second);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Store& store = TheStore();
  const auto found = store.values.find(key);
  if (found == store.values.end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Write(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Write(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return TheStore().values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  Store& store = TheStore();
  if (const auto found = store.values.find(key); found != store.values.end()) store.values.erase(found);
  store.pending.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::DeleteAll() {
  Store& store = TheStore();
  store.values.clear();
  store.pending.clear();
  store.cleared = true;
}

// Empty because CommitFrame stores the pending changes whether or not this was called.
void Preferences::Save() {}

bool Preferences::Open(const std::filesystem::path& file) {
  // Commits what the former file still has pending before the maps are emptied; the other order
  // would lose those writes.
  Close();
  Store& store = TheStore();
  store.values.clear();
  store.pending.clear();
  store.cleared = false;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  sqlite3* db = preferences_file::OpenChecked(file);
  if (!db) {
    log::Error("Preferences: {} is unreadable", file.string());
    // The broken file must leave its place first, since RestoreLastGood does not copy over an
    // existing file. If it cannot be moved, opening fails and the file stays where it is.
    if (!preferences_file::MoveAside(file)) return false;
    if (preferences_file::RestoreLastGood(file)) {
      db = preferences_file::OpenChecked(file);
      // The restored copy can be unreadable as well; it is then moved aside too, and the next
      // OpenChecked starts an empty file.
      if (!db && !preferences_file::MoveAside(file)) return false;
    }
    if (!db) db = preferences_file::OpenChecked(file);
    if (!db) return false;
  }
  if (!LoadAll(db, store)) {
    log::Error("Preferences: cannot read {}: {}", file.string(), sqlite3_errmsg(db));
    sqlite3_close(db);
    store.values.clear();
    return false;
  }
  store.db = db;
  store.file = file;
  store.commitsSinceLastGood = 0;
  store.failedCommits = 0;
  // Taken only after the file has passed its check and been read in full.
  preferences_file::SaveLastGood(db, file);
  return true;
}

void Preferences::Close() {
  Store& store = TheStore();
  if (store.db) {
    CommitFrame();
    if (store.failedCommits == 0) preferences_file::SaveLastGood(store.db, store.file);
    sqlite3_close(store.db);
    store.db = nullptr;
  }
}

// The flag counts by itself, since DeleteAll leaves pending empty and would otherwise not be
// committed.
bool Preferences::HasPendingWrites() { return !TheStore().pending.empty() || TheStore().cleared; }

void Preferences::CommitFrame() {
  Store& store = TheStore();
  if (!store.db) {
    store.pending.clear();
    store.cleared = false;
    return;
  }
  if (!HasPendingWrites()) return;
  // BEGIN IMMEDIATE takes the write lock at once, so a locked file fails before any change is
  // made. The chain stops at the first failure, and a failed COMMIT counts as not stored.
  const bool stored = Exec(store.db, "BEGIN IMMEDIATE") && WritePending(store) && Exec(store.db, "COMMIT");
  if (!stored) {
    // A full or read-only disk: the writes stay pending, in memory, and are tried again at the
    // next frame's end. Reported once, not every frame.
    if (store.failedCommits++ == 0)
      log::Error("Preferences: cannot store to {} ({}); trying again each frame", store.file.string(),
                 sqlite3_errmsg(store.db));
    // Comes after the log line, since another statement replaces the text of sqlite3_errmsg. Its
    // own result is ignored: when BEGIN failed there is nothing to roll back.
    Exec(store.db, "ROLLBACK");
    return;
  }
  store.pending.clear();
  store.cleared = false;
  if (store.failedCommits > 0)
    log::Warning("Preferences: stored again after {} failed tries", store.failedCommits);
  store.failedCommits = 0;
  // The counter returns to 0 only when the copy was written; if copying fails at commit 300,
  // commit 301 tries again.
  if (++store.commitsSinceLastGood >= kCommitsPerLastGood &&
      preferences_file::SaveLastGood(store.db, store.file))
    store.commitsSinceLastGood = 0;
}

}  // namespace engine
