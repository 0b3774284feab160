#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_events.h"

namespace engine {
class SpriteRenderer;
class BoxTapCollider;
class Text;
}  // namespace engine

// The gift an enemy drops where it died on the road: crystals or gold, bobbing until tapped. One
// per map, so a second gift is lost while one still lies there. The sums are paid at the end of
// a won fight.
class EnemyGift : public engine::Component, public engine::PointerClickHandler {
  ENGINE_COMPONENT(EnemyGift)

 public:
  static inline int CSumm = 0;  // crystals picked up in this fight
  static inline int GSumm = 0;  // gold picked up in this fight

  engine::Ref<engine::SpriteRenderer> ico;
  engine::Ref<engine::Object> shadow;
  std::vector<engine::SpriteRef> icoSprites;  // crystals, gold
  std::vector<engine::Color> icoColors;
  engine::Ref<engine::Object> mp;  // the "+N" popup
  engine::Ref<engine::BoxTapCollider> col;
  int plusCrys = 0;
  int plusGold = 0;
  bool isActive = false;

  static void Describe(auto& type) {
    type.Field("ico", &EnemyGift::ico)
        .Field("shadow", &EnemyGift::shadow)
        .Field("icoSprites", &EnemyGift::icoSprites)
        .Field("icoColors", &EnemyGift::icoColors)
        .Field("mp", &EnemyGift::mp)
        .Field("col", &EnemyGift::col);
  }

  void InitShow(glm::vec3 pos);
  void Show();
  void SaveResult();
  void OnCompleteGet();
  // The tap on the gift.
  void Take();
  void OnPointerClick(engine::PointerEvent& event) override;
  // The text the popup shows.
  const std::string& popupText() const { return popupText_; }

 private:
  void RollAmount();
  std::string popupText_;
};
