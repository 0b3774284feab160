/*
 * Fills a card's widgets from a CardObj. Fill copies the data into the members first, and the Set
 * methods then read those members to update the icon, object name, category picture, level header
 * and texts. Widget references not yet set are looked up by child name in GetParams, and a widget
 * that stays unresolved is skipped when drawing.
 */
#include "collections/card.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "collections/cards_manager.h"
#include "collections/drag_handeler.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/scene/object.h"
#include "platform/text/localization.h"

ENGINE_REGISTER(Card);

namespace {

// Headers start at level 2, so a level 1 card shows none.
constexpr int kHeaderFirstLevel = 2;
constexpr float kGridStep = 100;

// The term of each perk's name, by perk number.
constexpr std::array<const char*, CardObj::kPerkCount> kPerkTerms = {"Урон",
                                                                     "Радиус",
                                                                     "Скоростр",
                                                                     "Урон гранат",
                                                                     "Скорость гранаты",
                                                                     "Радиус гранат",
                                                                     "Урон РПГ",
                                                                     "Скорострельность РПГ",
                                                                     "Нагрев",
                                                                     "Охлаждение",
                                                                     "Цена",
                                                                     "Цена",
                                                                     "Цена",
                                                                     "Цена",
                                                                     "Защита",
                                                                     "Ремонт",
                                                                     "Время горения"};
constexpr const char* kTeslaRateTerm = "Скорость теслы";

// Card amounts are whole or have a fraction of at most two digits.
constexpr int kAmountDigits = 2;

}  // namespace

// Works from its arguments alone. A perk outside the table gives an empty text, which also guards
// the index into kPerkTerms.
std::string Card::InfoText(int category, int perk, float amount) {
  if (perk < 0 || perk >= CardObj::kPerkCount) return "";
  const bool teslaRate =
      perk == static_cast<int>(CardPerk::Firerate) && category == static_cast<int>(CardCategory::Hologramm);
  const std::string name = engine::Localization::ToUpper(
      engine::Localization::Get(teslaRate ? kTeslaRateTerm : kPerkTerms[size_t(perk)]));
  // The probe exists only to ask CardObj whether this perk changes a price; its other fields don't
  // matter here.
  CardObj probe;
  probe.perk = perk;
  // The minus is part of the text, so a positive amount reads as a price cut.
  if (probe.IsPricePerk()) return name + " -" + engine::Localization::Decimal(amount, kAmountDigits);
  // Less heating is the gain, so its amount is shown as a fall.
  const bool fall = perk == static_cast<int>(CardPerk::MinigunHeating);
  return name + " " +
         engine::Localization::Percent(fall ? -amount : amount, kAmountDigits, engine::PlusSign::Shown);
}

void Card::Created() {
  engine::log::Debug("Card awake");
  // Runs before the isExecute test, so the references are looked up even when the card isn't
  // snapped.
  GetParams();
  if (!isExecute) return;
  engine::Transform& transform = object().transform();
  const glm::vec3 at = transform.position();
  // Snaps x and y to the nearest multiple of 100 and leaves z alone: x = 260 becomes 2.6, rounds
  // to 3 and ends at 300.
  transform.SetPosition({engine::RoundToFloat(at.x / kGridStep) * kGridStep,
                         engine::RoundToFloat(at.y / kGridStep) * kGridStep, at.z});
}

// Looks up only the references that are still empty, so assigned ones are kept and calling it
// again does no harm.
void Card::GetParams() {
  if (!titleTxt)
    if (engine::Object* found = object().FindDeep("titleTxt"))
      titleTxt = engine::Ref<engine::Text>(found->GetComponent<engine::Text>());
  if (!infoTxt)
    if (engine::Object* found = object().FindDeep("infoTxt"))
      infoTxt = engine::Ref<engine::Text>(found->GetComponent<engine::Text>());
  if (!ico)
    if (engine::Object* found = object().FindDeep("mainIco"))
      ico = engine::Ref<engine::Image>(found->GetComponent<engine::Image>());
}

// The order matters: SetName uses the Title copied from the card, while SetTexts, run last, may
// replace Title with the localized name. The object's name therefore keeps the card's own title.
void Card::Fill(const CardObj& card, const CardsManager& manager) {
  Title = card.Title;
  category = card.category;
  perk = card.perk;
  amount = static_cast<float>(card.amount);
  level = card.level;
  spriteNum = card.spriteNum;
  shown = card;
  SetIco(manager.Icon(spriteNum));
  SetName();
  SetCategory();
  SetLevel();
  SetTexts();
  if (auto* drag = GetComponent<DragHandeler>()) drag->cardObj = card;
}

// Level 3 with the title "Tank" gives "3 LEVEL:Tank"; a level out of range leaves the name
// starting with the colon.
void Card::SetName() {
  const std::string prefix = level >= 1 && level <= CardObj::kMaxLevel ? fmt::format("{} LEVEL", level) : "";
  object().SetName(prefix + ":" + Title);
}

void Card::SetCategory() {
  engine::Image* image = categoryImage.TryGet();
  // A category without a sprite leaves the current picture in place. The negative test must come
  // before the cast, which would turn -1 into a huge index.
  if (!image || category < 0 || static_cast<size_t>(category) >= categorySprites.size()) return;
  image->sprite = categorySprites[static_cast<size_t>(category)];
}

void Card::SetLevel() {
  // Hides every header first, since a card filled again may still show the one of its former
  // level.
  for (auto& header : headerSprites)
    if (engine::Object* shownHeader = header.TryGet()) shownHeader->SetActive(false);
  // Level 3 gives index 1, the second header; level 1 gives -1 and passes the test below as no
  // header.
  const int index = level - kHeaderFirstLevel;
  if (index >= 0 && static_cast<size_t>(index) < headerSprites.size())
    if (engine::Object* header = headerSprites[static_cast<size_t>(index)].TryGet()) header->SetActive(true);
}

void Card::SetTexts() {
  // Covers a fill that comes before the text references were found.
  if (!titleTxt || !infoTxt) GetParams();
  Info = InfoText(category, perk, amount);
  CardObj probe;
  probe.category = category;
  probe.perk = perk;
  probe.spriteNum = spriteNum;
  // The localized name replaces Title only when the term exists and isn't empty; otherwise the
  // title already held is shown.
  if (const std::string term = probe.NameTerm(); engine::Localization::HasTerm(term))
    if (const std::string name = engine::Localization::Get(term); !name.empty())
      Title = engine::Localization::ToUpper(name);
  if (engine::Text* text = infoTxt.TryGet()) text->SetText(Info);
  if (engine::Text* text = titleTxt.TryGet()) text->SetText(Title);
}

// Unlike SetTexts, this doesn't search for its widget, so the icon reference must be set
// beforehand or the sprite is dropped.
void Card::SetIco(const engine::SpriteRef& icon) {
  if (engine::Image* image = ico.TryGet()) image->sprite = icon;
}
