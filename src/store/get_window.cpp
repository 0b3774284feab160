/*
 * Fills the reward popup for one item and plays its opening growth. A queued reward is unpacked
 * into the longer SetParams, which hides every group, shows the one that fits and then scales the
 * panel up. When the popup closes with an offer attached, Disabled hands control back to that
 * offer so it can present its next item.
 */
#include "store/get_window.h"

#include <string>

#include "collections/card.h"
#include "collections/cards_manager.h"
#include "platform/base/main_thread.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "store/another_pay_manager.h"

ENGINE_REGISTER(GetWindow);

namespace {

constexpr const char* kUnlimitedTerm = "Бесконечное 24 часа";

void Show(const engine::Ref<engine::Object>& group, bool shown) {
  if (engine::Object* object = group.TryGet()) object->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* shown = text.TryGet()) shown->SetText(value);
}

}  // namespace

void GetWindow::SetParams(Items item, int num, const CardObj* cardObj, const CardsManager* CM) {
  // Every group is hidden first, so a popup filled for gold and then for a card doesn't keep the
  // gold group visible.
  for (const auto* group : {&CrystalsItem, &GoldItem, &FuelItem, &CardItem}) Show(*group, false);
  switch (item) {
    case Items::Crystal:
      Show(CrystalsItem, true);
      Write(CrystalsTxt, std::to_string(num));
      break;
    case Items::Gold:
      Show(GoldItem, true);
      Write(GoldTxt, std::to_string(num));
      break;
    case Items::Gas:
      Show(FuelItem, true);
      Write(FuelTxt, std::to_string(num));
      break;
    case Items::InfFuel:
      Show(FuelItem, true);
      // Unlimited fuel shares the fuel group, but a localized phrase replaces the number and `num`
      // is not shown.
      Write(FuelTxt, engine::Localization::Get(kUnlimitedTerm));
      break;
    case Items::Card:
      Show(CardItem, true);
      if (Card* view = card.TryGet(); view && cardObj && CM) view->Fill(*cardObj, *CM);
      break;
    case Items::Capsule: break;
  }
  if (engine::Object* grown = panel.TryGet()) {
    // The start scale is set at once, so the panel grows from 0.3 to full size over 0.8 seconds; z
    // stays at 1 throughout.
    grown->transform().SetLocalScale(glm::vec3(kGrowFrom, kGrowFrom, 1));
    engine::Tweens::Scale(grown->transform(), glm::vec3(1), kGrowSeconds).SetTarget(*grown);
  }
}

void GetWindow::SetParams(const GettingItemType& reward) {
  SetParams(reward.item, reward.amount, reward.cardObj ? &*reward.cardObj : nullptr,
            CardsManager::Catalogue());
}

void GetWindow::Disabled() {
  SmallWindowsClass::Disabled();
  if (!anotherPayManager) return;
  // The next popup opens after this one has finished closing.
  engine::Ref<AnotherPayManager> manager(anotherPayManager);
  // Cleared before the post, so closing again without a new offer attached starts nothing. The
  // posted step holds a Ref and tests it, because the offer may be gone by the time it runs.
  anotherPayManager = nullptr;
  engine::MainThread::Post([manager] {
    if (manager) manager->StartGetting();
  });
}
