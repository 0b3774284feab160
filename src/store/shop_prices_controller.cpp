/*
 * Turns a product id into the id it is sold under. GetSubsItems goes through SoldAs, which first
 * has SetList fill the shared mapping, so the remote text is parsed at the first lookup and later
 * ones just search the map.
 */
#include "store/shop_prices_controller.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/services/remote_config.h"

namespace {

constexpr const char* kAlternative = "b";
constexpr std::array<const char*, 2> kBadges = {"com.morvik.silver_badge", "com.morvik.gold_badge"};

}  // namespace

std::optional<std::map<std::string, std::string>> ShopPricesController::ParseList(std::string_view text) {
  // With exceptions switched off, malformed text gives a discarded value, which is no object and
  // so ends at the next line.
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  const auto iaps = record.find("IAPs");
  if (iaps == record.end() || !iaps->is_array() || iaps->empty() || !iaps->front().is_object())
    return std::nullopt;
  std::map<std::string, std::string> mapping;
  for (const auto& [id, value] : iaps->front().items())
    if (value.is_string()) mapping[id] = value.get<std::string>();
  return mapping;
}

void ShopPricesController::SetList() {
  if (list) return;
  list = ParseList(engine::RemoteConfig::GetString(kRemoteKey));
  if (!list) {
    engine::log::Warning("store: the remote '{}' does not read; every product keeps its id", kRemoteKey);
    // An empty mapping, unlike an unset one, stops the next lookup from parsing and warning again.
    list.emplace();
  }
}

std::string ShopPricesController::SoldAs(std::string_view productId) {
  SetList();
  const auto found = list->find(std::string(productId));
  if (found == list->end() || found->second != kAlternative) return std::string(productId);
  return std::string(productId) + kAlternativeSuffix;
}

std::array<std::string, 2> ShopPricesController::GetSubsItems() {
  return {SoldAs(kBadges[0]), SoldAs(kBadges[1])};
}
