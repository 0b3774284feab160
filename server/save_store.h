#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

// The server's records in one SQLite file: users (a random id for each hashed platform id), the
// last save of each user, and the achievement and friend-boost reports. Every write is committed
// durably (WAL, synchronous FULL) before the call returns, so a reply sent after it never
// acknowledges what a crash could take back. Safe to call from several threads. A failure of the
// database throws std::runtime_error.
class SaveStore {
 public:
  explicit SaveStore(const std::filesystem::path& file);
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  struct Identity {
    std::string userId;
    bool isNew = false;
  };
  // The user id that belongs to a hashed platform id, made on its first request.
  Identity UserIdFor(std::string_view platformHash, int64_t now);
  bool HasUser(std::string_view userId);
  // The user's last save, "" when there is none; nothing for an unknown user.
  std::optional<std::string> LoadSave(std::string_view userId);
  // Replaces the user's save; false (and nothing written) for an unknown user.
  bool StoreSave(std::string_view userId, std::string_view saveText, int64_t now);
  // Records that the user reported an achievement; a repeated report keeps the first moment.
  bool RecordAchievement(std::string_view userId, int achievementNumber, int64_t now);
  bool RecordFriendBoost(std::string_view userId, std::string_view friendId, int64_t now);
  // The friends the user reported boosts of, oldest first.
  std::vector<std::string> FriendBoosts(std::string_view userId);

 private:
  bool HasUserLocked(std::string_view userId);
  void Execute(const char* sql);

  std::mutex mutex;
  sqlite3* db = nullptr;
};
