/*
 * Shows a gift on the map, rolls its worth, waits for a tap and adds the amount to the fight's
 * sums. InitShow places it and starts the bobbing, RollAmount fills one of the two amounts, and
 * Show turns that into an icon and a popup text. Take banks the amount at once, while the icon is
 * still shrinking, and OnCompleteGet hides the gift afterwards. isActive stays set from Show to
 * OnCompleteGet and keeps a second InitShow out.
 */
#include "enemies/enemy_gift.h"

#include "core/afx.h"
#include "core/global_vars.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/tap_collider.h"
#include "platform/ui/text.h"

ENGINE_REGISTER(EnemyGift);

namespace {

constexpr float kDepth = -5;
constexpr float kIconHeight = 0.3f;
constexpr float kBobHeight = 0.1f;
constexpr float kBobTime = 0.5f;
constexpr float kShrinkTime = 1;
constexpr int kCrystalsBelow = 80;
constexpr int kBonusDraws = 100000;

// The largest amount plus one: three times the level below 20, the level below 40, half of it on.
int AmountCap(int level) {
  constexpr int kTripleBelow = 20;
  constexpr int kWholeBelow = 40;
  // Level 19 gives 57, so at most 56; level 20 drops to 20, so at most 19; level 40 gives 20
  // again.
  if (level < kTripleBelow) return 3 * level;
  if (level < kWholeBelow) return level;
  return level / 2;
}

int BonusFactor() {
  const int q = engine::Random::Range(0, kBonusDraws);
  // One draw decides: 0 to 9 pays tenfold, 10 to 99 fivefold, 100 to 999 double, which is 0.01,
  // 0.09 and 0.9 percent. The tests must stay in rising order.
  if (q < 10) return 10;
  if (q < 100) return 5;
  if (q < 1000) return 2;
  return 1;
}

}  // namespace

void EnemyGift::InitShow(glm::vec3 pos) {
  if (isActive) return;
  if (!col) col = engine::Ref<engine::BoxTapCollider>(GetComponent<engine::BoxTapCollider>());
  // Clear and craft fights give no gifts.
  if (GlobalVars::FightMode == FightMode::Clear || GlobalVars::FightMode == FightMode::Craft) return;
  if (engine::BoxTapCollider* area = col.TryGet()) area->SetEnabled(true);
  transform().SetLocalPosition({pos.x, pos.y, kDepth});
  if (engine::Object* popup = mp.TryGet()) popup->transform().SetLocalPosition({pos.x, pos.y, kDepth});
  if (engine::SpriteRenderer* picture = ico.TryGet()) {
    engine::Transform& t = picture->transform();
    // Take shrinks the icon to nothing, so its scale has to be restored for the next gift.
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({0, kIconHeight, 0});
    engine::Tweens::MoveLocal(t, {0, kIconHeight + kBobHeight, 0}, kBobTime)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(t.object());
  }
  RollAmount();
  Show();
}

void EnemyGift::RollAmount() {
  // Both are cleared first, so that a gift never pays the last one's amount again.
  plusCrys = plusGold = 0;
  const int cap = AmountCap(GlobalVars::CurrLevel);
  const auto amount = [cap] { return engine::Random::Range(1, cap); };
  switch (GlobalVars::FightMode) {
    case FightMode::Normal:
      if (engine::Random::Range(0, 100) < kCrystalsBelow) {
        plusCrys = amount();
      } else {
        plusGold = amount();
      }
      break;
    case FightMode::Escape:
    case FightMode::Night: plusGold = amount(); break;
    // Survival returns here, so its crystals never get the bonus factor.
    case FightMode::Survival: plusCrys = amount(); return;
    default: return;
  }
  const int factor = BonusFactor();
  // The amount that was not rolled is 0 and stays 0, so one factor serves both.
  plusCrys *= factor;
  plusGold *= factor;
}

void EnemyGift::Show() {
  object().SetActive(true);
  if (engine::Object* s = shadow.TryGet()) s->SetActive(true);
  isActive = true;
  const bool crystals = plusCrys > 0;
  // The same index picks the sprite and the colour, so both lists must hold crystals first and
  // gold second.
  const size_t look = crystals ? 0 : 1;
  popupText_ = "+" + std::to_string(crystals ? plusCrys : plusGold);
  if (engine::SpriteRenderer* picture = ico.TryGet(); picture && look < icoSprites.size())
    picture->sprite = icoSprites[look];
  if (engine::Object* popup = mp.TryGet()) {
    if (auto* text = popup->GetComponentInChildren<engine::Text>(true)) {
      text->SetText(popupText_);
      if (look < icoColors.size()) text->color = icoColors[look];
    }
    // The popup is filled in while hidden; Take brings it up.
    popup->SetActive(false);
  }
}

void EnemyGift::Take() {
  if (!isActive) return;
  if (engine::BoxTapCollider* area = col.TryGet()) {
    if (!area->enabled()) return;
    // Turned off on the first tap, so that a second one during the shrinking cannot bank the
    // amount twice. InitShow turns it on again.
    area->SetEnabled(false);
  }
  if (engine::Object* s = shadow.TryGet()) s->SetActive(false);
  engine::Tweens::Kill(object());
  if (engine::SpriteRenderer* picture = ico.TryGet()) {
    // The bobbing loops without end and belongs to the icon's object, so the kill above does not
    // cover it.
    engine::Tweens::Kill(picture->transform().object());
    engine::Tweens::Scale(picture->transform(), {0, 0, 1}, kShrinkTime)
        .SetEase(engine::Ease::InBack)
        .SetTarget(*this)
        .OnComplete([this] { OnCompleteGet(); });
  } else {
    OnCompleteGet();
  }
  if (engine::Object* popup = mp.TryGet()) popup->SetActive(true);
  SaveResult();
  AFX::Play(SoundType::PickUp);
}

void EnemyGift::OnPointerClick(engine::PointerEvent&) { Take(); }

void EnemyGift::SaveResult() {
  CSumm += plusCrys;
  GSumm += plusGold;
}

void EnemyGift::OnCompleteGet() {
  if (engine::Object* popup = mp.TryGet()) popup->SetActive(false);
  isActive = false;
  object().SetActive(false);
}
