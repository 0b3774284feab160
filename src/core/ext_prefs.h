#pragma once

#include <string>
#include <string_view>

// The thin layer through which the game reads and writes its preference keys.
class ExtPrefs {
 public:
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view fallback);
  static int GetInt(std::string_view key, int fallback);
  static float GetFloat(std::string_view key, float fallback);
  static bool HasKey(std::string_view key);
  // Flushes the written values to permanent storage.
  static void Save();
};
