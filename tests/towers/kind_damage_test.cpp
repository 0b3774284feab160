#include "towers/kinds/hologram.h"
#include "towers/tower_fixture.h"

namespace {

using W = Weapon::WName;

enum class Guard { None, Armor, Dome };

// One shot of a kind at a kind of enemy: the raw damage it deals, and the armour, dome and
// through-dome factors it passes.
struct ShotCase {
  W kind;
  const char* enemy;
  float damage;
  float armorKoef, shieldKoef, through;
};

// Built-in research, no cards: the kinds' damage times their category factors.
const ShotCase kShots[] = {
    {W::GHouse, "solder", 1.7f * 8, 0.4f, 0.3f, 0.15f},
    {W::GHouse, "atv", 1.7f * 1.5f, 0.4f, 0.3f, 0.15f},
    {W::GHouse, "jeep", 1.7f * 0.9f, 0.4f, 0.3f, 0.15f},
    {W::GHouse, "gruzovik", 1.7f, 0.4f, 0.3f, 0.15f},
    {W::GHouse, "abrams", 1.7f * 0.4f, 0.4f, 0.3f, 0.15f},
    // The dodge is a light vehicle: the house's own rule for it belongs to other categories.
    {W::GHouse, "dodge", 1.7f * 1.5f, 0.4f, 0.3f, 0.15f},
    {W::Minigun, "solder", 2.3f, 0.35f, 0.4f, 0},
    {W::Minigun, "atv", 2.3f * 7, 0.35f, 0.4f, 0},
    {W::Minigun, "dodge", 2.3f * 7 / 3, 0.35f, 0.4f, 0},
    {W::Minigun, "jeep", 2.3f * 8, 0.35f, 0.4f, 0},
    {W::Minigun, "gruzovik", 2.3f * 5, 0.35f, 0.4f, 0},
    {W::Minigun, "abrams", 2.3f, 0.35f, 0.4f, 0},
    {W::Tank, "solder", 12, 0.7f, 0.6f, 0},
    {W::Tank, "atv", 12, 0.7f, 0.6f, 0},
    {W::Tank, "jeep", 12 * 8, 0.7f, 0.6f, 0},
    {W::Tank, "gruzovik", 12 * 6, 0.7f, 0.6f, 0},
    {W::Tank, "abrams", 12 * 5, 0.7f, 0.6f, 0},
    {W::PVO, "drone", 220, 0.5f, 0.4f, 0},
    {W::PVO, "chameleon", 220 * 1.5f, 0.5f, 0.4f, 0},
    {W::PVO, "fighter", 220 * 1.2f, 0.5f, 0.4f, 0},
    // The flame tower's burn hurts every category alike, through armour and dome at full weight.
    {W::AZS, "solder", 3, 1, 1, 0},
    {W::AZS, "jeep", 3, 1, 1, 0},
    {W::AZS, "abrams", 3, 1, 1, 0},
    // The lightning hologram's discharge; a hunter takes a third.
    {W::Hologram, "atv", 10, 0.2f, 0.2f, 0},
    {W::Hologram, "gruzovik", 10, 0.2f, 0.2f, 0},
    {W::Hologram, "hunter", 10.0f / 3, 0.2f, 0.2f, 0},
};

class KindDamageTest : public TowerFixture, public testing::WithParamInterface<ShotCase> {};

// Where an enemy stands for each kind: inside the range, and outside the tank's dead zone.
glm::vec3 Offset(W kind) { return kind == W::Tank ? glm::vec3(1.8f, 0, 0) : glm::vec3(0.5f, 0.1f, 0); }

TEST_P(KindDamageTest, FirstHitTakesTheFormulasDamageThroughArmourAndDome) {
  const ShotCase& c = GetParam();
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  Weapon* tower = Finished<Weapon>(c.kind, {4, 1});
  ASSERT_NE(tower, nullptr);
  if (auto* hologram = dynamic_cast<Hologram*>(tower)) hologram->SetMode(Hologram::HoloMode::Tesla);
  for (const Guard guard : {Guard::None, Guard::Armor, Guard::Dome}) {
    SCOPED_TRACE(std::string(c.enemy) + " guard " + std::to_string(static_cast<int>(guard)));
    Enemy* enemy = EnemyAt(c.enemy, tower->position() + Offset(c.kind));
    constexpr float kPool = 100000;
    enemy->life = enemy->totalLife = kPool;
    enemy->armor = guard == Guard::Armor ? kPool : 0;
    enemy->shieldDome = guard == Guard::Dome ? kPool : 0;
    const int frames = RunUntil([&] { return enemy->damageEarnTotal > 0; }, 60 * 20);
    ASSERT_LT(frames, 60 * 20) << "never hit";
    const float d = c.damage, ka = c.armorKoef, ks = c.shieldKoef, t = c.through;
    EXPECT_NEAR(enemy->damageEarnTotal, d, 1e-3f);
    switch (guard) {
      case Guard::None: EXPECT_NEAR(kPool - enemy->life, d, 1e-2f); break;
      case Guard::Armor:
        EXPECT_NEAR(kPool - enemy->armor, d * ka * 0.75f, 1e-2f);
        EXPECT_NEAR(kPool - enemy->life, d / 10, 1e-2f);
        break;
      case Guard::Dome:
        EXPECT_NEAR(kPool - enemy->shieldDome, d * ks * 0.5f * (1 - t), 1e-2f);
        EXPECT_NEAR(kPool - enemy->life, d * t, 1e-2f);
        break;
    }
    fight->RemoveEnemy(*enemy);
    enemy->object().SetActive(false);
    RunFrames(120);
  }
}

INSTANTIATE_TEST_SUITE_P(Shots, KindDamageTest, testing::ValuesIn(kShots));

}  // namespace
