#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/player_save.h"

// Reading the game server's replies, and keeping the server's identities out of the log.
class ServerManager {
 public:
  // The reply record; nothing (and the warning "Server Exception!") when the text is no JSON object.
  static std::optional<PlayerSave> GetPSFromJson(std::string_view text);
  // Takes the server's time from a reply's `ct`; an empty text changes nothing.
  static void SetServerTime(std::string_view ct);

  // The user id and the platform id are each the key to a save, so a log line shows only enough
  // of one to tell requests apart.
  static std::string MaskId(std::string_view id);
  // A reply text for the log, with the id members masked.
  static std::string MaskReply(std::string_view text);
};
