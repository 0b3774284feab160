/*
 * Makes and checks the hex identities. Random bytes and SHA-256 digests both go through Hex, so
 * either kind comes out as lower-case digits, two for a byte. NewUserId and IsUserIdForm share
 * kUserIdBytes, so a change of the id's length reaches both.
 */
#include "ids.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace ids {
namespace {

constexpr size_t kUserIdBytes = 16;
// Enough of an id to tell log lines apart, too little to use it.
constexpr size_t kShownCharacters = 4;
constexpr size_t kShortestShown = 16;

std::string Hex(const unsigned char* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // The high half of the byte comes first: 0x2f gives "2f".
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xf];
  }
  return text;
}

}  // namespace

std::string NewUserId() {
  std::array<unsigned char, kUserIdBytes> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("no random bytes for a user id");
  return Hex(bytes.data(), bytes.size());
}

std::string HashPlatformId(std::string_view platformId) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(platformId.data(), platformId.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("hashing a platform id failed");
  return Hex(digest.data(), length);
}

bool IsUserIdForm(std::string_view text) {
  if (text.size() != kUserIdBytes * 2) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string Mask(std::string_view id) {
  // A text under 16 characters shows nothing of itself, since four characters would be more than a
  // quarter of it.
  if (id.size() < kShortestShown) return "***";
  return std::string(id.substr(0, kShownCharacters)) + "***";
}

}  // namespace ids
