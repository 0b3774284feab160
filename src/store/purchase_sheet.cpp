/*
 * Fills and answers the purchase confirmation sheet. Open derives the picture and the name from
 * the product id through two static helpers and takes the price from the store's catalogue. The
 * sheet keeps no product id itself, so OnConfirm and OnCancel answer for whatever purchase the
 * store has pending.
 */
#include "store/purchase_sheet.h"

#include <array>
#include <string_view>

#include "core/afx.h"
#include "platform/services/store.h"
#include "platform/text/localization.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/shop.h"

ENGINE_REGISTER(PurchaseSheet);

namespace {

struct Look {
  std::string_view id;
  std::string_view picture;
};

// Ids are stored without "_b", and several offers share a picture, such as soft_pay1 and
// soft_pay2. A product without a row gets an empty picture name.
constexpr std::array<Look, 24> kLooks = {{
    {"crys1", "ui/pack/crystal_01"},
    {"crys2", "ui/pack/crystal_02"},
    {"crys3", "ui/pack/crystal_03"},
    {"crys4", "ui/pack/crystal_04"},
    {"gold1", "ui/pack/gold_01"},
    {"gold2", "ui/pack/gold_02"},
    {"gold3", "ui/pack/gold_03"},
    {"gold4", "ui/pack/gold_04"},
    {"fuel4", "ui/pack/unlimited_fuel"},
    {"com.morvik.silver_badge", "ui/pack/subscription_01"},
    {"com.morvik.gold_badge", "ui/pack/subscription_02"},
    {"capsule1", "ui/capsule/simple"},
    {"capsule2", "ui/capsule/rare"},
    {"capsule3", "ui/capsule/legendary"},
    {"first_pay1", "ui/pack/crystal_03"},
    {"soft_pay1", "ui/pack/gold_02"},
    {"soft_pay2", "ui/pack/gold_02"},
    {"soft_pay3", "ui/pack/gold_03"},
    {"soft_pay4", "ui/pack/gold_03"},
    {"soft_pay5", "ui/pack/gold_04"},
    {"soft_pay6", "ui/pack/gold_04"},
    {"lose_pay1", "ui/pack/unlimited_fuel"},
    {"double_pay1", "ui/pack/crystal_04"},
    {"double_pay2", "ui/pack/crystal_04"},
}};

// Cuts one trailing "_b", so "crys1_b" becomes "crys1". The result points into the caller's text
// and must not outlive it.
std::string_view BaseId(std::string_view id) {
  if (id.ends_with("_b")) id.remove_suffix(2);
  return id;
}

}  // namespace

std::string PurchaseSheet::PictureOf(const std::string& productId) {
  for (const Look& look : kLooks)
    if (look.id == BaseId(productId)) return std::string(look.picture);
  return "";
}

// For "com.morvik.gold_badge_b" the suffix goes first, then the prefix, which leaves the term
// "product_gold_badge".
std::string PurchaseSheet::NameTermOf(const std::string& productId) {
  std::string base(BaseId(productId));
  if (base.starts_with("com.morvik.")) base.erase(0, std::string_view("com.morvik.").size());
  return "product_" + base;
}

void PurchaseSheet::Open(const std::string& productId) {
  if (engine::Image* shown = picture.TryGet()) shown->sprite = engine::SpriteRef::Named(PictureOf(productId));
  if (engine::Text* name = title.TryGet()) name->SetText(engine::Localization::Get(NameTermOf(productId)));
  const engine::StoreProduct* product = engine::Store::FindProduct(productId);
  // A product the store doesn't know clears the price, so the one from the previous opening can't
  // remain.
  if (engine::Text* cost = price.TryGet()) cost->SetText(product ? product->priceText : "");
  object().SetActive(true);
}

void PurchaseSheet::OnConfirm() {
  object().SetActive(false);
  engine::Store::Confirm();
}

void PurchaseSheet::OnCancel() {
  object().SetActive(false);
  engine::Store::Cancel();
  AFX::Play(SoundType::Click);
}
