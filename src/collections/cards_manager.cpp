/*
 * Looks up card icons by number and regenerates the catalogue strings from the card views on an
 * editing canvas. Each frame a group stamps its shared values on the views below it, has its
 * holder rebuild the whole string list, and then snaps itself to the grid. Catalogue gives readers
 * a const holder, either the scene's own or one kept across scenes.
 */
#include "collections/cards_manager.h"

#include <fmt/format.h>

#include "collections/card.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

ENGINE_REGISTER(CardsManager);
ENGINE_REGISTER(CardsGroup);

namespace {

// Three whole grid steps, so a group that sits on the grid is still on it after the drop.
constexpr float kGroupDrop = 300;
constexpr float kGridStep = 100;

// Rounds x and y to the nearest step and keeps z: 149 becomes 100, 160 becomes 200.
void SnapToGrid(engine::Transform& transform) {
  const glm::vec3 at = transform.position();
  transform.SetPosition({engine::RoundToFloat(at.x / kGridStep) * kGridStep,
                         engine::RoundToFloat(at.y / kGridStep) * kGridStep, at.z});
}

void CollectCards(engine::Object& object, std::vector<Card*>& cards) {
  for (size_t i = 0; i < object.childCount(); ++i) {
    engine::Object* child = object.child(i);
    if (Card* card = child->GetComponent<Card>()) cards.push_back(card);
    CollectCards(*child, cards);
  }
}

}  // namespace

engine::SpriteRef CardsManager::Icon(int spriteNum) const {
  // Also covers the -1 that GetSpriteNum gives for an icon the holder lacks.
  if (spriteNum < 1 || static_cast<size_t>(spriteNum) > IcoSprites.size()) return {};
  return IcoSprites[static_cast<size_t>(spriteNum - 1)];
}

void CardsManager::SaveCards() {
  engine::Object* root = canvas.TryGet();
  if (!root) return;
  std::vector<Card*> cards;
  CollectCards(*root, cards);
  // Cleared only once the canvas is found, so a holder without one keeps its strings. The cast
  // below drops fractions: 12.7 is written as 12.
  cardsINI.clear();
  for (const Card* card : cards)
    cardsINI.push_back(fmt::format("{}|{}|{}|{}|{}|{}|1", card->Title, card->category, card->perk,
                                   static_cast<int>(card->amount), card->spriteNum, card->level));
}

const CardsManager* CardsManager::Catalogue() {
  if (CardsManager* found = engine::World::FindComponent<CardsManager>(true)) return found;
  // Made once and kept across scenes; a fresh world (tests) makes it again.
  static engine::Ref<CardsManager> kept;
  // A failed instantiation leaves the reference empty, so the next call tries again.
  if (!kept) {
    engine::Object* made = engine::Templates::Instantiate(kTemplate, nullptr);
    if (made) {
      engine::World::KeepAcrossScenes(made);
      kept = engine::Ref<CardsManager>(made->GetComponent<CardsManager>());
    }
  }
  return kept.TryGet();
}

int CardsGroup::GetSpriteNum() const {
  const CardsManager* holder = manager.TryGet();
  if (!holder || !icoSprite) return -1;
  for (size_t i = 0; i < holder->IcoSprites.size(); ++i) {
    const engine::SpriteRef& icon = holder->IcoSprites[i];
    if (icon && icon->name == icoSprite->name) return static_cast<int>(i) + 1;
  }
  return -1;
}

void CardsGroup::SetNames() {
  const int spriteNum = GetSpriteNum();
  std::vector<Card*> cards;
  CollectCards(object(), cards);
  for (Card* card : cards) {
    card->Title = groupTitle;
    card->category = category;
    card->perk = perk;
    card->spriteNum = spriteNum;
    card->SetIco(icoSprite);
  }
  // Saved after the loop because SaveCards reads the views and would otherwise store their old
  // values.
  if (CardsManager* holder = manager.TryGet()) holder->SaveCards();
  object().SetName(fmt::format("{} Group|ID:{}{}{}", groupTitle, category, perk, spriteNum));
}

void CardsGroup::Created() {
  engine::log::Debug("CardGroup awake");
  engine::Transform& transform = object().transform();
  transform.SetPosition(transform.position() - glm::vec3(0, kGroupDrop, 0));
}

void CardsGroup::Frame() {
  SetNames();
  SnapToGrid(object().transform());
}
