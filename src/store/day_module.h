#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "store/daily_bonus_table.h"
#include "store/items.h"

namespace engine {
class Text;
}  // namespace engine

// One cell of the daily-bonus calendar: the day, its reward's background, picture and amount,
// the taken mark and today's mark.
class DayModule : public engine::Component {
  ENGINE_COMPONENT(DayModule)

 public:
  static constexpr int kCardLevels = 5;
  static constexpr int kCapsuleKinds = 3;

  engine::Ref<engine::Text> dayNumTxt;
  engine::Ref<engine::Text> amountTxt;
  engine::Ref<engine::Object> done;
  engine::Ref<engine::Object> selecter;
  // Crystals, gold, card, capsule.
  std::vector<engine::Ref<engine::Object>> colorBgElements;
  // The card pictures of levels 1 to 5, and the capsules of kinds 1 to 3.
  std::vector<engine::Ref<engine::Object>> cardsImages;
  std::vector<engine::Ref<engine::Object>> capsules;
  // The amount's colour: crystals, gold.
  std::vector<engine::Color> textColors;

  static void Describe(auto& type) {
    type.Field("dayNumTxt", &DayModule::dayNumTxt)
        .Field("amountTxt", &DayModule::amountTxt)
        .Field("done", &DayModule::done)
        .Field("selecter", &DayModule::selecter)
        .Field("colorBgElements", &DayModule::colorBgElements)
        .Field("cardsImages", &DayModule::cardsImages)
        .Field("capsules", &DayModule::capsules)
        .Field("textColors", &DayModule::textColors);
  }

  int currDay = 0;
  Items currItem = Items::Crystal;
  // The record's amount as it stands, not limited: the limits apply when the reward is taken.
  int currAmount = 0;
  DailyBonusJSON::DailyItem currDailyItem;

  void SetValue(const DailyBonusJSON::DailyItem& record);
  void SetMarks(bool isDone, bool isToday);
  // Today's mark swells twice and the amount blinks six times.
  void ShowAnimation();
};
