#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The in-app store as the game sees it: a catalogue of products with price texts, a purchase
// flow that the game's confirmation sheet confirms or cancels (no real money is ever charged),
// and a stored ledger of confirmed purchases. A confirmed purchase stays "unfinished" in the
// ledger until the game reports its grant; the grant's writes and that report are committed in
// the same frame, so each purchase is granted exactly once, also across a crash.
namespace engine {

struct StoreProduct {
  std::string id;
  std::string priceText;
  bool subscription = false;
};

struct StorePurchase {
  std::string transaction;
  std::string productId;
  int64_t paidAt = 0;  // Unix seconds
  bool granted = false;
};

class Store {
 public:
  enum class FailureReason { UserCancelled, ProductUnavailable, ExistingPurchasePending };
  using Completed = std::function<void(const StorePurchase&)>;
  using Failed = std::function<void(const std::string& productId, FailureReason)>;

  // Granted purchases beyond this many are dropped from the ledger, oldest first; unfinished ones
  // and the latest purchase of each subscription are always kept.
  static constexpr size_t kKeptGrantedRecords = 200;

  static void SetCatalogue(std::vector<StoreProduct> products);
  static bool IsInitialized();
  static const StoreProduct* FindProduct(std::string_view id);
  // Both listeners are called on the main thread.
  static void SetListeners(Completed completed, Failed failed);

  // Opens a purchase of a catalogue product for the confirmation sheet; false (and a failure
  // event) for an unknown product or while another purchase waits for its answer.
  static bool Request(std::string_view productId);
  static std::optional<std::string> PendingProduct();
  // The sheet's answers. Confirm records the purchase as paid and reports it completed.
  static void Confirm();
  static void Cancel();

  // The game has granted the purchase: it leaves the unfinished list.
  static void FinishGrant(std::string_view transaction);
  // Reports every paid but ungranted purchase again, as completed, e.g. after a crash.
  static void DeliverUnfinished();
  static std::vector<StorePurchase> Ledger();
  // The end of the paid time of a subscription product (and its "_b" variant): the latest
  // purchase plus a week; 0 for none.
  static int64_t SubscriptionEnd(std::string_view productId, int64_t periodSeconds);

  // Forgets catalogue, listeners and the pending purchase (the ledger stays in the preferences).
  static void Reset();
};

}  // namespace engine
