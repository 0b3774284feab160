/*
 * Runs purchases through a request, a confirmation and a grant, with a ledger in the preferences
 * as the lasting record. Request marks one product as pending; Confirm writes an ungranted record
 * and reports it, while Cancel reports a failure. FinishGrant then marks the record as granted,
 * and until that happens DeliverUnfinished reports it again. Listeners are called from tasks
 * posted to the main thread, while the catalogue, listeners and pending product live only in
 * memory.
 */
#include "platform/services/store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/storage/preferences.h"

namespace engine {
namespace {

constexpr std::string_view kLedgerKey = "store_ledger";
constexpr std::string_view kNextTransactionKey = "store_next_transaction";
// A product id with this ending counts toward the same subscription as the id without it.
constexpr std::string_view kVariantSuffix = "_b";

struct State {
  std::vector<StoreProduct> catalogue;
  bool initialized = false;
  Store::Completed completed;
  Store::Failed failed;
  // Set from Request until Confirm or Cancel, and it blocks further requests meanwhile.
  std::optional<std::string> pending;
};

State& TheState() {
  static State state;
  return state;
}

std::vector<StorePurchase> ReadLedger() {
  std::vector<StorePurchase> records;
  // The "[]" default makes a ledger that was never written parse as an empty one, not as damaged.
  const auto root = json::Parse(Preferences::GetString(kLedgerKey, "[]"));
  if (!root || !root->is_array()) {
    log::Error("store: the purchase ledger is damaged and reads as empty");
    return records;
  }
  for (const auto& item : *root) {
    if (!item.is_object()) continue;
    StorePurchase record;
    record.transaction = json::StringOf(item, "transaction");
    record.productId = json::StringOf(item, "product");
    record.paidAt = item.value("paid_at", int64_t{0});
    record.granted = item.value("granted", false);
    // A record lacking either id is left out, and so disappears for good at the next WriteLedger.
    if (!record.transaction.empty() && !record.productId.empty()) records.push_back(std::move(record));
  }
  return records;
}

bool IsSubscriptionRecord(const StorePurchase& record) {
  std::string_view id = record.productId;
  // "pass_b" is looked up as "pass". A product no longer in the catalogue does not count as a
  // subscription.
  if (id.ends_with(kVariantSuffix)) id.remove_suffix(kVariantSuffix.size());
  const StoreProduct* product = Store::FindProduct(id);
  return product && product->subscription;
}

// Drops the oldest granted records past the limit, keeping what subscriptions are read from.
void Trim(std::vector<StorePurchase>& records) {
  // Only granted records count toward the limit or are erased; ungranted ones still await
  // delivery.
  size_t granted = static_cast<size_t>(
      std::count_if(records.begin(), records.end(), [](const auto& r) { return r.granted; }));
  for (auto it = records.begin(); it != records.end() && granted > Store::kKeptGrantedRecords;) {
    // A subscription's record may go only if a newer one for the same id remains, since
    // SubscriptionEnd needs the latest payment. With a limit of 2 and granted records gem, pass,
    // gem, gem, where pass is a subscription, both older gems go and pass and the last gem stay.
    const bool laterSame =
        std::any_of(it + 1, records.end(), [&](const auto& r) { return r.productId == it->productId; });
    if (it->granted && (!IsSubscriptionRecord(*it) || laterSame)) {
      // erase returns the following record, so this branch does not advance the iterator.
      it = records.erase(it);
      --granted;
    } else {
      ++it;
    }
  }
}

void WriteLedger(std::vector<StorePurchase> records) {
  Trim(records);
  nlohmann::json root = nlohmann::json::array();
  for (const auto& record : records)
    root.push_back({{"transaction", record.transaction},
                    {"product", record.productId},
                    {"paid_at", record.paidAt},
                    {"granted", record.granted}});
  Preferences::SetString(kLedgerKey, root.dump());
  // Saved at once, so a purchase is handed to storage before its completion is reported.
  Preferences::Save();
}

void ReportFailure(std::string productId, Store::FailureReason reason) {
  MainThread::Post([productId = std::move(productId), reason] {
    // The listener is looked up when the task runs, so one replaced in the meantime is not called.
    if (TheState().failed) TheState().failed(productId, reason);
  });
}

void ReportCompleted(StorePurchase purchase) {
  MainThread::Post([purchase = std::move(purchase)] {
    if (TheState().completed) TheState().completed(purchase);
  });
}

}  // namespace

void Store::SetCatalogue(std::vector<StoreProduct> products) {
  TheState().catalogue = std::move(products);
  // Even an empty catalogue counts as initialized.
  TheState().initialized = true;
}

bool Store::IsInitialized() { return TheState().initialized; }

// The result points into the catalogue and does not outlive the next SetCatalogue or Reset.
const StoreProduct* Store::FindProduct(std::string_view id) {
  for (const StoreProduct& product : TheState().catalogue)
    if (product.id == id) return &product;
  return nullptr;
}

void Store::SetListeners(Completed completed, Failed failed) {
  TheState().completed = std::move(completed);
  TheState().failed = std::move(failed);
}

bool Store::Request(std::string_view productId) {
  State& state = TheState();
  // Checked before the catalogue, so during a pending purchase even an unknown product reports
  // ExistingPurchasePending.
  if (state.pending) {
    ReportFailure(std::string(productId), FailureReason::ExistingPurchasePending);
    return false;
  }
  if (!FindProduct(productId)) {
    ReportFailure(std::string(productId), FailureReason::ProductUnavailable);
    return false;
  }
  state.pending = std::string(productId);
  return true;
}

std::optional<std::string> Store::PendingProduct() { return TheState().pending; }

void Store::Confirm() {
  State& state = TheState();
  if (!state.pending) return;
  StorePurchase purchase;
  const int next = Preferences::GetInt(kNextTransactionKey, 1);
  // The counter separates purchases made in the same second: number 7 paid at 1000 becomes
  // "1000-7". WriteLedger's save covers this change too.
  Preferences::SetInt(kNextTransactionKey, next + 1);
  purchase.paidAt = Clock::UnixSeconds();
  purchase.transaction = std::to_string(purchase.paidAt) + "-" + std::to_string(next);
  purchase.productId = *state.pending;
  state.pending.reset();
  auto records = ReadLedger();
  // Appending keeps the ledger oldest first, the order that Trim relies on. The record goes in
  // ungranted, so a game that ends before granting can have it delivered again.
  records.push_back(purchase);
  WriteLedger(std::move(records));
  ReportCompleted(std::move(purchase));
}

void Store::Cancel() {
  State& state = TheState();
  if (!state.pending) return;
  std::string productId = *state.pending;
  state.pending.reset();
  ReportFailure(std::move(productId), FailureReason::UserCancelled);
}

void Store::FinishGrant(std::string_view transaction) {
  auto records = ReadLedger();
  // An unknown transaction matches nothing, and repeating a grant leaves the record as it was.
  for (auto& record : records)
    if (record.transaction == transaction) record.granted = true;
  WriteLedger(std::move(records));
}

void Store::DeliverUnfinished() {
  // A listener can receive the same transaction more than once until FinishGrant is called for it.
  for (const auto& record : ReadLedger())
    if (!record.granted) ReportCompleted(record);
}

std::vector<StorePurchase> Store::Ledger() { return ReadLedger(); }

int64_t Store::SubscriptionEnd(std::string_view productId, int64_t periodSeconds) {
  int64_t latest = 0;
  const std::string variant = std::string(productId) + std::string(kVariantSuffix);
  for (const auto& record : ReadLedger())
    if (record.productId == productId || record.productId == variant)
      latest = std::max(latest, record.paidAt);
  // Periods do not add up: payments at 1000 and 1500 with a period of 600 end at 2100. Ungranted
  // records count as well, and 0 means no purchase was found.
  return latest > 0 ? latest + periodSeconds : 0;
}

// The ledger and the transaction counter stay in the preferences.
void Store::Reset() { TheState() = State{}; }

}  // namespace engine
