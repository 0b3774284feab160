#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class GlobalManager;

// The pulsing badges on the main menu's buttons that say something can be done there.
class NotificationManager : public engine::Component {
  ENGINE_COMPONENT(NotificationManager)
 public:
  enum class NotificationType { Achivs = 0, Cards = 1, Heroes = 2, Updates = 3 };
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.3f;

  static inline NotificationManager* instance = nullptr;

  std::vector<engine::Ref<engine::Object>> achivAttentions;
  std::vector<engine::Ref<engine::Object>> heroesAttentions;
  std::vector<engine::Ref<engine::Object>> cardsAttentions;
  std::vector<engine::Ref<engine::Object>> updAttentions;
  GlobalManager* GM = nullptr;

  static void Describe(auto& type) {
    type.Field("achivAttentions", &NotificationManager::achivAttentions)
        .Field("heroesAttentions", &NotificationManager::heroesAttentions)
        .Field("cardsAttentions", &NotificationManager::cardsAttentions)
        .Field("updAttentions", &NotificationManager::updAttentions);
  }

  void SetStartParams(GlobalManager* gm);
  static void CheckAllNotification();
  static void HideNotification(NotificationType type);
  static void HideAll();
  // Whether a kind's badge is lit now.
  static bool IsShown(NotificationType type);

  // A hero's next level or an unlocked perk is affordable; marks each perk's unlock on the way.
  static bool CheckHeroes();
  static bool CheckCards();
  // Some achievement's reached grade waits to be taken.
  static bool CheckAchivs();
  // The gold reaches the cheapest next upgrade of some research tree.
  static bool CheckUpdates();

 protected:
  void Destroyed() override;

 private:
  std::vector<engine::Ref<engine::Object>>& Of(NotificationType type);
  static void ShowAttention(std::vector<engine::Ref<engine::Object>>& badges, bool isEnable);
};
