#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Lets the remote configuration sell any product under its alternative id (the same id with
// "_b" appended, at the other price) without a new build. The mapping, product id to "a" (keep
// the id) or "b" (the alternative), is the first element of the "IAPs" list of the remote value
// "alternative_price"; it is read once per process, at its first use, so a value fetched later
// counts from the next start. A value that does not read gives way to the built-in mapping,
// which keeps every id.
class ShopPricesController {
 public:
  static constexpr const char* kRemoteKey = "alternative_price";
  static constexpr const char* kAlternativeSuffix = "_b";

  // The id a product is sold under now; an id the mapping does not hold keeps its id.
  static std::string SoldAs(std::string_view productId);
  // The silver and the gold badge, as they are sold.
  static std::array<std::string, 2> GetSubsItems();
  // Reads the mapping from a text of the remote value's form; nothing when it does not read.
  static std::optional<std::map<std::string, std::string>> ParseList(std::string_view text);
  // Forgets the mapping read, so that the next use reads it again (a new process).
  static void Reset() { list.reset(); }

 private:
  static void SetList();
  static inline std::optional<std::map<std::string, std::string>> list;
};
