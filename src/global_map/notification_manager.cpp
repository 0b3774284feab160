/*
 * Decides which menu badges are lit and drives their pulse. The static calls that light, hide or
 * query badges go through the instance registered by SetStartParams, and without one they do
 * nothing or report false. CheckAllNotification works out each kind afresh from game state, while
 * the hide calls only switch badges off, so a later full check can light them again.
 */
#include "global_map/notification_manager.h"

#include "collections/achiv.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/global_vars.h"
#include "fight_ui/tutor_manager.h"
#include "global_map/global_manager.h"
#include "global_map/research/glu_play_manager.h"
#include "platform/base/log.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(NotificationManager);

void NotificationManager::SetStartParams(GlobalManager* gm) {
  engine::log::Debug("NotificationM SetStart");
  GM = gm;
  instance = this;
}

void NotificationManager::Destroyed() {
  // Another manager may have registered itself since; its pointer must survive the end of this
  // one.
  if (instance == this) instance = nullptr;
}

std::vector<engine::Ref<engine::Object>>& NotificationManager::Of(NotificationType type) {
  switch (type) {
    case NotificationType::Achivs: return achivAttentions;
    case NotificationType::Cards: return cardsAttentions;
    case NotificationType::Heroes: return heroesAttentions;
    case NotificationType::Updates: break;
  }
  return updAttentions;
}

bool NotificationManager::CheckHeroes() {
  bool lit = false;
  // There is no early return once something is affordable, because the loop also refreshes
  // isUnblock on every perk of every hero.
  for (int heroNum = 1; heroNum <= Heroes::kHeroCount; ++heroNum) {
    Hero& hero = Heroes::heroes[static_cast<size_t>(heroNum) - 1];
    if (Heroes::CanLevelUp(heroNum) && GlobalVars::GoldNum >= Heroes::GetCurrPrice(heroNum)) lit = true;
    for (int slot = 0; slot < Heroes::PERK_NUM; ++slot) {
      HeroPerk& perk = hero.perks[static_cast<size_t>(slot)];
      perk.isUnblock = Heroes::IsPerkOpen(heroNum, slot);
      const int price = Heroes::kPerkPrices[static_cast<size_t>(heroNum) - 1][static_cast<size_t>(slot)];
      if (!perk.isBuy && perk.isUnblock && price <= GlobalVars::GoldNum) lit = true;
    }
  }
  return lit;
}

bool NotificationManager::CheckCards() {
  for (const CardObj& card : GLUCards::MyCards)
    if (card.isNew == 1) return true;
  return false;
}

bool NotificationManager::CheckAchivs() { return Achiv::AnyClaimable(); }

bool NotificationManager::CheckUpdates() {
  // Only reads the prices that the research trees store in AnalizeOpen; gold equal to a price is
  // enough.
  for (int price : GLUPlayManager::MinPricePossibleUpdate)
    if (GlobalVars::GoldNum >= price) return true;
  return false;
}

void NotificationManager::CheckAllNotification() {
  // During a tutorial or a fight the badges stay as they are, neither lit nor hidden.
  if (TutorManager::isActive || GlobalVars::isFight || !instance) return;
  ShowAttention(instance->heroesAttentions, CheckHeroes());
  ShowAttention(instance->cardsAttentions, CheckCards());
  ShowAttention(instance->updAttentions, CheckUpdates());
  ShowAttention(instance->achivAttentions, CheckAchivs());
}

void NotificationManager::ShowAttention(std::vector<engine::Ref<engine::Object>>& badges, bool isEnable) {
  for (const engine::Ref<engine::Object>& badge : badges) {
    engine::Object* object = badge.TryGet();
    if (!object) continue;
    // The pulse loops without end, so without this kill each repeated check would stack another
    // tween on the badge.
    engine::Tweens::Kill(*object);
    object->SetActive(isEnable);
    if (!isEnable) continue;
    // A killed pulse can leave the badge partly enlarged; the reset gives the new one a start at
    // normal size.
    object->transform().SetLocalScale(glm::vec3(1));
    engine::Tweens::Scale(object->transform(), {kPulseScale, kPulseScale, 1}, kPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*object);
  }
}

void NotificationManager::HideNotification(NotificationType type) {
  // Badges are left alone while isPrewarm is set; HideAll has no such exception.
  if (GlobalManager::isPrewarm || !instance) return;
  ShowAttention(instance->Of(type), false);
}

void NotificationManager::HideAll() {
  if (!instance) return;
  for (auto type : {NotificationType::Achivs, NotificationType::Cards, NotificationType::Heroes,
                    NotificationType::Updates})
    ShowAttention(instance->Of(type), false);
}

bool NotificationManager::IsShown(NotificationType type) {
  if (!instance) return false;
  // Reads the badge objects themselves, so a hidden badge counts as unlit even if its condition
  // still holds.
  for (const engine::Ref<engine::Object>& badge : instance->Of(type))
    if (badge && badge->activeSelf()) return true;
  return false;
}
