#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The key-value preference store. Reads come from memory; every write of a frame is committed
// together at the frame's end, so a price paid and the thing bought are never stored apart.
namespace engine {

class Preferences {
 public:
  // A value of another type than asked for reads as the fallback, as if the key were missing.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Asks for the pending writes to be committed at the end of this frame (they would be anyway).
  static void Save();

  // Engine side. Opens the store file (created if missing) and loads it into memory. Without an
  // open file the store lives in memory only, as tests and throw-away profiles want.
  static bool Open(const std::filesystem::path& file);
  static void Close();
  // Commits the writes of the frame that ends; called by the frame loop.
  static void CommitFrame();
  static bool HasPendingWrites();
};

}  // namespace engine
