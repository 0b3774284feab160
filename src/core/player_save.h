#pragma once

#include <string>

// The game server's reply: a JSON object whose members are all texts; a member missing from the
// reply is empty. The game reads `uid`, `ct` and `save_str`; the rest are accepted and unused.
struct PlayerSave {
  std::string id;
  // The scrambled save text; empty when the server holds none.
  std::string save_str;
  std::string new_save_str;
  std::string new_user;
  // The player's server user id.
  std::string uid;
  // The server's time, decimal seconds since 1970-01-01 00:00.
  std::string ct;
  std::string sub_enable;
  std::string sub_trial;
  std::string sub_price;
  std::string nfig;
  std::string crystal_bonus;
};
