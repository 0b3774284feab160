/*
 * Draws one calendar cell from a reward record and keeps that record's values for others to read.
 * SetValue sets both the picture and the fields currItem and currAmount, from which the reward is
 * later paid, so a new amount has to go through it to keep the two in step. SetMarks and
 * ShowAnimation touch only the visuals.
 */
#include "store/day_module.h"

#include <algorithm>
#include <string>

#include "platform/scene/object.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

ENGINE_REGISTER(DayModule);

namespace {

enum Background { kCrystals = 0, kGold = 1, kCard = 2, kCapsule = 3 };

constexpr float kSwell = 1.3f;
constexpr float kSwellSeconds = 0.9f;
// Two yoyo legs are one growth and one return, so the mark ends at its starting scale.
constexpr int kSwellLegs = 2;
constexpr float kBlinkSeconds = 0.2f;
constexpr int kBlinkLegs = 12;

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

// An index outside the group hides all of its objects.
void ShowOnly(const std::vector<engine::Ref<engine::Object>>& group, int index) {
  for (size_t i = 0; i < group.size(); ++i) Show(group[i], static_cast<int>(i) == index);
}

}  // namespace

void DayModule::SetValue(const DailyBonusJSON::DailyItem& record) {
  currDailyItem = record;
  currDay = record.RewardDay;
  currAmount = record.RewardAmount;
  if (dayNumTxt)
    dayNumTxt->SetText(engine::Localization::WithNumber(engine::Localization::Get("День"), currDay));
  if (amountTxt) amountTxt->SetText(std::to_string(currAmount));
  auto colour = [this](size_t index) {
    if (amountTxt && index < textColors.size()) amountTxt->color = textColors[index];
  };
  int background = kCrystals;
  if (record.RewardType == "Gold") {
    background = kGold;
    currItem = Items::Gold;
    colour(1);
  } else if (record.RewardType == "Card") {
    background = kCard;
    currItem = Items::Card;
    if (amountTxt) amountTxt->SetText("");
    // Levels count from 1 and pictures from 0: level 3 shows picture 2, and an amount of 7 shows
    // picture 4. Only the picture is limited here; currAmount stays 7.
    ShowOnly(cardsImages, std::clamp(currAmount, 1, kCardLevels) - 1);
  } else if (record.RewardType == "Capsule") {
    background = kCapsule;
    currItem = Items::Capsule;
    if (amountTxt) amountTxt->SetText("");
    ShowOnly(capsules, std::clamp(currAmount, 1, kCapsuleKinds) - 1);
  } else {
    // Takes in "Crystals" and also a type that matches none of the names above, such as the empty
    // one of a default record.
    currItem = Items::Crystal;
    colour(0);
  }
  ShowOnly(colorBgElements, background);
}

void DayModule::SetMarks(bool isDone, bool isToday) {
  Show(done, isDone);
  Show(selecter, isToday);
}

void DayModule::ShowAnimation() {
  if (engine::Object* mark = selecter.TryGet()) {
    mark->SetActive(true);
    // A swell cut short leaves the mark at some size in between, so the scale is put back to 1
    // before the new one starts.
    engine::Tweens::Kill(*mark);
    mark->transform().SetLocalScale(glm::vec3(1));
    engine::Tweens::Scale(mark->transform(), glm::vec3(kSwell, kSwell, 1), kSwellSeconds)
        .SetLoops(kSwellLegs, engine::LoopType::Yoyo)
        .SetTarget(*mark);
  }
  if (engine::Text* amount = amountTxt.TryGet())
    engine::UiTweens::Fade(*amount, 0.0f, kBlinkSeconds)
        .SetLoops(kBlinkLegs, engine::LoopType::Yoyo)
        .SetTarget(*amount);
}
