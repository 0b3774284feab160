#pragma once

#include <array>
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
  static constexpr int kNoUpgrade = 100000000;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.3f;

  static inline NotificationManager* instance = nullptr;
  // The cheapest upgrade that can be bought next in each research tree; kNoUpgrade when none.
  // Written by the research trees.
  static inline std::array<int, 8> MinPricePossibleUpdate{};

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

  static bool CheckCards();
  static bool CheckUpdates();

 protected:
  void Destroyed() override;

 private:
  std::vector<engine::Ref<engine::Object>>& Of(NotificationType type);
  static void ShowAttention(std::vector<engine::Ref<engine::Object>>& badges, bool isEnable);
};
