#pragma once

#include <string>
#include <vector>

// A friend of the player, as the social features know one.
struct FriendObj {
  std::string id;
  std::string photo;  // the address of the friend's picture
  std::string name;
  std::string fam;  // the surname
  int level = 0;
  int last_day = 0;  // days since the friend last played
  bool isSuperFriend = false;
};

// The player's friends. No friend list is loaded in this build; only the used ones grow, by one
// placeholder per free booster.
class SocialManager {
 public:
  static inline std::vector<FriendObj> AppFriends;
  static inline std::vector<FriendObj> FriendsUseStack;

  // The friend that marks a free booster's use.
  static FriendObj Placeholder();
};

// The server's report of a friend's boost used.
class HTTPFriendBoost {
 public:
  static inline bool isBusy = false;

  // Sends the report unless one is under way or there is no connection; dropped, not queued.
  static void Send(const std::string& friendId);
};
