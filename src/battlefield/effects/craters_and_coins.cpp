/*
 * Dresses craters and kill coins that are reused from the pool, and sends them back when their
 * tweens end. A crater starts its removal timer on enabling, apart from the setters that choose
 * its sprite and scale by the kind of ground. A coin is sized and set in motion by one call, and
 * the end of its rise returns it.
 */
#include "battlefield/effects/booms.h"
#include "battlefield/map.h"
#include "battlefield/wave_manager.h"
#include "enemies/enemy.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/pool.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(Voronka);
ENGINE_REGISTER(CoinAnim);

namespace {
constexpr float kBridgeDepth = 0.28f;
constexpr float kMinAsphaltScale = 0.7f;
constexpr float kMaxAsphaltScale = 1;
constexpr float kMinVillageScale = 0.3f;
constexpr float kMaxVillageScale = 0.7f;

// These values are matched against the result of Map::GetRoadType, so the two must agree.
enum RoadType { kVillageRoad = 1, kAsphaltRoad = 2, kPlate = 3, kBridge = 4 };

// A coin's size: its worth relative to the biggest kill, over a least size.
constexpr float kCoinWorthScale = 160;
constexpr float kCoinScaleRange = 0.6f;
constexpr float kCoinLeastScale = 0.2f;
constexpr float kMinCoinSpeed = 0.7f;
constexpr float kMaxCoinSpeed = 2;
constexpr float kCoinRise = 0.7f;
constexpr float kMinCoinRiseTime = 0.5f;
constexpr float kMaxCoinRiseTime = 0.7f;
constexpr float kCoinDelay = 0.02f;
}  // namespace

void Voronka::Pick(const std::vector<engine::SpriteRef>& set) {
  if (set.empty()) {
    engine::log::Error("the crater '{}' has an empty sprite set", object().Path());
    return;
  }
  const int index = engine::Random::Range(0, static_cast<int>(set.size()));
  if (spr) spr->sprite = set[static_cast<size_t>(index)];
}

void Voronka::Enabled() {
  engine::SpriteRenderer* picture = spr.TryGet();
  if (!picture) return;
  // The last fade of a reused copy left it transparent.
  picture->color.rgba.a = 1;
  // A tween left from an earlier use would fade the crater and despawn it too soon, so it is
  // killed before the new one starts.
  engine::Tweens::Kill(object());
  engine::Ref<engine::SpriteRenderer> look(picture);
  // The fade begins 30 seconds after enabling and the crater is despawned at 33. The callbacks
  // hold references and test them, because the object may be gone by then.
  engine::Tweens::To([look] { return look ? look->color.rgba.a : 0.0f; },
                     [look](float a) {
                       if (look) look->color.rgba.a = a;
                     },
                     0.0f, kFadeSeconds)
      .SetDelay(kLyingSeconds)
      .SetTarget(object())
      .OnComplete([crater = engine::Ref<engine::Object>(&object())] {
        if (crater) engine::Pool::Despawn(crater.get());
      });
}

void Voronka::SetTech(bool) {
  Pick(techSprites);
  // A reused copy may still carry the random scale of an asphalt or village crater.
  transform().SetLocalScale(glm::vec3(1.0f));
}

void Voronka::SetAsphalt(bool isBridge) {
  Pick(tankAsphaltSprites);
  const float s = engine::Random::Range(kMinAsphaltScale, kMaxAsphaltScale);
  transform().SetLocalScale({s, s, 1});
  // The shift is relative to the current position, so the crater must be placed before this call,
  // and a second call would shift it again.
  if (isBridge) transform().SetPosition(transform().position() - glm::vec3(0, 0, kBridgeDepth));
}

void Voronka::SetVillage() {
  Pick(tankVillageSprites);
  const float s = engine::Random::Range(kMinVillageScale, kMaxVillageScale);
  transform().SetLocalScale({s, s, 1});
}

void Voronka::SetFromTank(glm::vec3 pos) {
  switch (Map::GetRoadType(pos)) {
    case kVillageRoad: SetVillage(); break;
    case kAsphaltRoad: SetAsphalt(false); break;
    case kPlate: SetTech(); break;
    case kBridge: SetAsphalt(true); break;
    default: break;
  }
}

float CoinAnim::ScaleFor(int cost, int waveCount) {
  // The + 1 keeps the divisor above zero at wave count 0, and the division drops the fraction. A
  // cost of 320 at wave count 1 gives a worth of 160 and a scale of 0.6 + 0.2 = 0.8; a worth of 0
  // still gives 0.2.
  const int worth = cost / (waveCount + 1);
  return static_cast<float>(worth) / kCoinWorthScale * kCoinScaleRange + kCoinLeastScale;
}

void CoinAnim::SetStart(const Enemy& enemy) {
  const float s = ScaleFor(enemy.cost, WaveManager::waveCount);
  transform().SetLocalScale({s, s, 1});
  const float speed = engine::Random::Range(kMinCoinSpeed, kMaxCoinSpeed);
  if (animator) animator->speed = speed;
  // The rise, not the animator's clip, decides when the coin ends: 0.52 to 0.72 seconds after the
  // start, delay included.
  engine::Tweens::MoveY(transform(), kCoinRise, engine::Random::Range(kMinCoinRiseTime, kMaxCoinRiseTime))
      .SetRelative()
      .SetDelay(kCoinDelay)
      .SetEase(engine::Ease::InSine)
      .SetTarget(object())
      .OnComplete([this] { OnComplete(); });
}

void CoinAnim::OnComplete() {
  transform().SetLocalScale(glm::vec3(1.0f));
  engine::Pool::Despawn(&object());
}
