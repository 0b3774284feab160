#pragma once

#include <optional>
#include <string>
#include <string_view>

// The application's own facts and its few dealings with the desktop.
namespace engine {

class App {
 public:
  static std::string_view Version();
  static std::string_view Platform();
  static std::string_view Identifier();
  // The user's language as a locale code without encoding ("ru_RU", "zh_TW", "de"), from
  // LC_ALL, LC_MESSAGES or LANG, the first one set; "" for none or the C locale.
  static std::string SystemLanguage();

  // Whether the network can be reached: a network interface other than loopback is up, or the
  // game's server (SetServerAddress) runs on this machine.
  static bool IsReachable();
  static void SetServerAddress(std::string url);
  // Fixes the answer of IsReachable, for tests; nullopt returns to the real one.
  static void OverrideReachable(std::optional<bool> reachable);

  // Opens a web page, a mail address or a local file in the desktop's program for it. Other
  // kinds of address are refused. False when nothing could be started.
  static bool OpenUrl(std::string_view url);

  // The game's end, asked for by a window's close button or a quit button; the frame loop ends
  // after the frame that asked.
  static void RequestQuit();
  static bool IsQuitRequested();
};

}  // namespace engine
