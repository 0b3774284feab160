#pragma once

#include <string>
#include <string_view>

// The identities the server deals in. A user id is 128 random bits in lower-case hex; a platform
// id (the player's id at the game service) is kept only as its SHA-256, so the database alone
// does not tell whose saves it holds.
namespace ids {

std::string NewUserId();
// The SHA-256 of the text, in lower-case hex.
std::string HashPlatformId(std::string_view platformId);
// Whether a text has the form of a user id (32 lower-case hex digits).
bool IsUserIdForm(std::string_view text);
// A user or platform id made fit for a log line: either id alone is the key to a save.
std::string Mask(std::string_view id);

}  // namespace ids
