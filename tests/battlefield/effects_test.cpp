/*
 * Plays the battle's visual effects frame by frame and checks when they return to the pool, how
 * they look and what they leave in the shared counters. The fight tests start a battle on a bent
 * road, spawn a pooled copy under the map and run frames until the pool has it back. Speed is set
 * before spawning where the copy should take it up, and a pause comes afterwards. The life bar and
 * money popup tests at the end need no fight: they build their objects by hand in a world they
 * reset themselves.
 */
#include "battlefield/effects/booms.h"
#include "battlefield/effects/indicators.h"
#include "battlefield/fight_fixture.h"
#include "battlefield/road_piece.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/scene/templates.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr MapCell kEntry{0, 0};
constexpr MapCell kBase{5, 3};

class EffectsTest : public FightFixture {
 protected:
  void StartEmptyFight() { StartFight(kBentRoad, kEntry, kBase, ""); }

  // A fight must have been started first, because the copy is parented to the map's object.
  engine::Object* Spawn(std::string_view path) {
    engine::Object* copy = engine::Pool::Spawn(path, {0, 0, 0}, &map->object());
    EXPECT_NE(copy, nullptr) << path;
    return copy;
  }

  // Frames until the copy is back in the pool, or -1 within the limit.
  int FramesUntilDespawned(engine::Object* copy, int limit) {
    // The count starts at 1 and includes the frame in which the copy went back. The -1 for a copy
    // that stays out lies outside the ranges the callers accept, so it fails their checks.
    for (int frame = 1; frame <= limit; ++frame) {
      engine::World::RunFrame();
      if (!engine::Pool::IsSpawned(copy)) return frame;
    }
    return -1;
  }
};

TEST_F(EffectsTest, EveryEffectTemplateLoads) {
  int loaded = 0;
  for (const std::string& path : engine::Templates::All()) {
    if (!path.starts_with("effects/")) continue;
    EXPECT_NE(engine::Templates::Instantiate(path), nullptr) << engine::Templates::LastError();
    ++loaded;
  }
  // Without a lower bound the test would also pass if no template path began with the prefix.
  EXPECT_GE(loaded, 8);
}

// Two simulated seconds divided by the simulation speed give the life: 2 / 2 is 1 s or 60 frames,
// and 2 / 4 is 0.5 s or 30 frames.
struct SpeedCase {
  int speed;
  float simulationSpeed;
  int lifeFrames;
};

class ParticleExplosionTest : public EffectsTest, public testing::WithParamInterface<SpeedCase> {};

// Both speeds show two seconds of simulated particles.
TEST_P(ParticleExplosionTest, LivesForTwoSimulatedSeconds) {
  StartEmptyFight();
  if (GetParam().speed == 2) fight->SpeedX2();
  engine::Object* boom = Spawn("effects/boom_smoke");
  const auto systems = boom->GetComponentsInChildren<engine::ParticleSystem>();
  ASSERT_EQ(systems.size(), 2u);
  for (const auto* system : systems) EXPECT_FLOAT_EQ(system->simulationSpeed, GetParam().simulationSpeed);
  EXPECT_NEAR(FramesUntilDespawned(boom, 3 * kFramesPerSecond), GetParam().lifeFrames, 1);
  // The copy comes back from the pool and runs its steps again.
  EXPECT_EQ(Spawn("effects/boom_smoke"), boom);
  // A second life of the same length shows that the reused copy starts its timing afresh rather
  // than carrying on from the first.
  EXPECT_NEAR(FramesUntilDespawned(boom, 3 * kFramesPerSecond), GetParam().lifeFrames, 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ParticleExplosionTest,
                         testing::Values(SpeedCase{1, 2, kFramesPerSecond},
                                         SpeedCase{2, 4, kFramesPerSecond / 2}));

TEST_F(EffectsTest, AParticleExplosionWaitsOutAPauseAndKeepsItsSpeedWhenTheFactorChanges) {
  StartEmptyFight();
  engine::Object* boom = Spawn("effects/boom_smoke");
  engine::World::RunFrame();
  fight->SpeedX2();
  // The systems still run at the 2 they were given on spawning, although the fight's factor has
  // changed since.
  for (const auto* system : boom->GetComponentsInChildren<engine::ParticleSystem>())
    EXPECT_FLOAT_EQ(system->simulationSpeed, 2);
  fight->SpeedX2();
  fight->SetPause(true);
  RunFrames(3 * kFramesPerSecond);
  EXPECT_TRUE(engine::Pool::IsSpawned(boom));
  for (const auto* system : boom->GetComponentsInChildren<engine::ParticleSystem>())
    EXPECT_TRUE(system->isPaused());
  // Tests came at 1 s, 1.5 s + 1 s, 3 s + 1 s...: the pause ends at 3 s, the next test passes.
  fight->SetPause(false);
  const int frames = FramesUntilDespawned(boom, 3 * kFramesPerSecond);
  EXPECT_NEAR(frames, kFramesPerSecond + 1, 2);
}

// Clip-driven explosions, dust and coins end themselves at either speed, and a pause holds them
// where they stand.
struct ClipCase {
  const char* path;
  int speed;
  bool pause;
};

class ClipEffectTest : public EffectsTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(ClipEffectTest, ReturnsToThePoolUnderPauseAndDoubleSpeed) {
  StartEmptyFight();
  if (GetParam().speed == 2) fight->SpeedX2();
  const std::string path = GetParam().path;
  engine::Object* copy = Spawn(path);
  // A coin needs an enemy's worth before it plays; this Enemy belongs to no scene and only carries
  // the cost.
  if (auto* coin = copy->GetComponent<CoinAnim>()) {
    Enemy enemyValues;
    enemyValues.cost = 160;
    coin->SetStart(enemyValues);
  }
  // The puff is counted by hand here, so its end must take DustNum from 1 back to 0, as checked
  // last.
  if (copy->GetComponent<DustAnim>()) DustAnim::DustNum = 1;
  // An odd scale is put on the copy so that the return to 1 at the end proves a reset, not a scale
  // that never changed.
  copy->transform().SetLocalScale({2, 2, 1});
  if (GetParam().pause) {
    RunFrames(5);
    // The pause comes after five frames, when the clip is already under way, and lasts 5 s, far
    // longer than any of these clips, so a clip that ignored it would be gone.
    fight->SetPause(true);
    const glm::vec3 held = copy->transform().position();
    RunFrames(5 * kFramesPerSecond);
    EXPECT_TRUE(engine::Pool::IsSpawned(copy));
    EXPECT_EQ(copy->transform().position(), held);
    fight->SetPause(false);
  }
  // Every one of these lasts under 1.5 s at normal speed; the dust's own speed is at least 1.
  const int frames = FramesUntilDespawned(copy, 3 * kFramesPerSecond);
  ASSERT_GT(frames, 0) << path;
  // 1.5 s at 60 frames a second is 90 frames, and half of that at double speed. Frames run before
  // the pause are not counted, which only makes the limit easier to meet.
  EXPECT_LE(frames, GetParam().speed == 2 ? 45 : 90) << path;
  EXPECT_EQ(copy->transform().localScale(), glm::vec3(1.0f)) << path;
  EXPECT_EQ(DustAnim::DustNum, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ClipEffectTest,
    testing::Values(ClipCase{"effects/boom_ground_a", 1, false}, ClipCase{"effects/boom_ground_a", 2, true},
                    ClipCase{"effects/boom_air", 2, false}, ClipCase{"effects/boom_air", 1, true},
                    ClipCase{"effects/dust", 1, true}, ClipCase{"effects/dust", 2, false},
                    ClipCase{"effects/coin", 1, true}, ClipCase{"effects/coin", 2, false}));

TEST_F(EffectsTest, AClipResumesWhereThePauseCaughtIt) {
  StartEmptyFight();
  engine::Object* boom = Spawn("effects/boom_ground_a");
  auto* animator = boom->GetComponent<engine::Animator>();
  RunFrames(15);
  const float caught = animator->time();
  fight->SetPause(true);
  // The pause works by disabling the animator, which keeps its time; enabling it again must not
  // rewind the clip to 0.
  EXPECT_FALSE(animator->enabled());
  RunFrames(kFramesPerSecond);
  fight->SetPause(false);
  EXPECT_TRUE(animator->enabled());
  EXPECT_NEAR(animator->time(), caught, 1e-4f);
}

TEST_F(EffectsTest, OutsideAFightAnExplosionIsOnlyHiddenAndClipEventsHideTheirObjects) {
  StartEmptyFight();
  // Cleared after the fight has started but before the spawn, so the explosion plays its whole
  // life with no fight on.
  GlobalVars::isFight = false;
  engine::Object* boom = Spawn("effects/boom_air");
  RunFrames(kFramesPerSecond);
  EXPECT_FALSE(boom->activeSelf());
  EXPECT_TRUE(engine::Pool::IsSpawned(boom)) << "kept out of the pool";

  engine::Object* popup = engine::Object::Create("Popup", &map->object());
  engine::Object* child = engine::Object::Create("Rise", popup);
  auto* events = child->AddComponent<BoomEvents>();
  // The two events hide different objects: stopMoneyPlus hides the parent, solderDie the object
  // that carries the events. The parent is shown again in between so that the second effect can be
  // told from the first.
  events->stopMoneyPlus();
  EXPECT_FALSE(popup->activeSelf());
  popup->SetActive(true);
  events->solderDie();
  EXPECT_FALSE(child->activeSelf());
  EXPECT_TRUE(popup->activeSelf());
}

TEST_F(EffectsTest, DebrisCountsItselfWhileItFliesAndTheLevelStartResetsTheCounters) {
  // Values left over as if from an earlier level. The start clears DustNum and AllCounter, and
  // TotalNum takes over AllCounter's old 40 in place of its own 3.
  DustAnim::DustNum = DustAnim::kMaxPuffs;
  TechPart::AllCounter = 40;
  TechPart::TotalNum = 3;
  StartEmptyFight();
  EXPECT_EQ(DustAnim::DustNum, 0);
  EXPECT_EQ(TechPart::AllCounter, 0);
  EXPECT_EQ(TechPart::TotalNum, 40);

  fight->SpeedX2();
  std::vector<engine::Object*> pieces;
  for (int i = 0; i < 5; ++i) {
    engine::Object* piece = Spawn("effects/debris");
    // One piece of the five gets a different last argument, so both variants must count themselves
    // and return to the pool.
    piece->GetComponent<TechPart>()->SetStartParams(engine::SpriteRef::Named("fx/debris_02"), 0.5f, i == 0);
    pieces.push_back(piece);
  }
  EXPECT_EQ(TechPart::AllCounter, 5);
  EXPECT_EQ(pieces[0]->transform().localScale(), glm::vec3(0.5f, 0.5f, 1));
  fight->SetPause(true);
  RunFrames(10 * kFramesPerSecond);
  EXPECT_EQ(TechPart::AllCounter, 5) << "a paused tween holds the pieces";
  fight->SetPause(false);
  // The longest flight is √(3² + 1.5²) / 1.1 ≈ 3.05 s at normal speed.
  RunFrames(2 * kFramesPerSecond);
  // At double speed the longest flight shrinks from 3.05 s to about 1.53 s, so the two seconds
  // just run cover it, even without the time flown before the pause.
  EXPECT_EQ(TechPart::AllCounter, 0);
  for (engine::Object* piece : pieces) EXPECT_FALSE(engine::Pool::IsSpawned(piece));
}

TEST_F(EffectsTest, ACoinsSizeFollowsTheKillsWorthInTheWave) {
  EXPECT_FLOAT_EQ(CoinAnim::ScaleFor(160, 0), 0.8f);
  EXPECT_FLOAT_EQ(CoinAnim::ScaleFor(50, 4), 0.2375f);
  EXPECT_FLOAT_EQ(CoinAnim::ScaleFor(7, 9), 0.2f);
}

TEST_F(EffectsTest, AKillPopsACoinExceptInSurvival) {
  for (const FightMode mode : {FightMode::Normal, FightMode::Survival}) {
    // SetUp and TearDown are called by hand so that the second mode gets a world and a fight of
    // its own, with no coin left from the first.
    SetUp();
    GlobalVars::FightMode = mode;
    StartFight(kBentRoad, kEntry, kBase, "1 atv 1 1 22 0 0 0");
    fight->coinOr = {"effects/coin"};
    RunFrames(6);
    // The click on the countdown comes before the wait for the enemy, and the wait is limited to
    // 100.
    countdown->OnClick();
    RunUntil([&] { return !fight->aEnemy->empty(); }, 100);
    // The damage of 1000 is meant to kill at one blow, since the coin comes from the death and not
    // from the hit.
    Living().at(0)->shootInEnemy(1000, 1, 1, 0, 1, false);
    RunFrames(2);
    const auto coins = map->object().GetComponentsInChildren<CoinAnim>();
    EXPECT_EQ(coins.size(), mode == FightMode::Survival ? 0u : 1u);
    if (!coins.empty()) {
      EXPECT_FLOAT_EQ(coins[0]->transform().localScale().x, CoinAnim::ScaleFor(22, 0));
    }
    TearDown();
  }
}

TEST_F(EffectsTest, ATankCraterTakesItsLookFromTheGroundUnderIt) {
  StartEmptyFight();
  roads.tiles[0]->type = 1;  // (0, 0): village road
  roads.tiles[1]->type = 2;  // (1, 0): asphalt
  auto* crater = Spawn("effects/crater")->GetComponent<Voronka>();
  const auto inSet = [&](const std::vector<engine::SpriteRef>& set) {
    // Membership is tested because any sprite of the set is an acceptable look.
    return std::ranges::find(set, crater->spr->sprite) != set.end();
  };
  crater->SetFromTank(Map::iMapToStage(0, 0, Map::ST));
  EXPECT_TRUE(inSet(crater->tankVillageSprites));
  const float villageScale = crater->transform().localScale().x;
  EXPECT_GE(villageScale, 0.3f);
  EXPECT_LE(villageScale, 0.7f);
  // Where no road lies the crater keeps what it showed.
  const engine::SpriteRef before = crater->spr->sprite;
  crater->SetFromTank(Map::iMapToStage(2, 2, Map::ST));
  EXPECT_EQ(crater->spr->sprite, before);
  EXPECT_FLOAT_EQ(crater->transform().localScale().x, villageScale);
  crater->SetFromTank(Map::iMapToStage(1, 0, Map::ST));
  EXPECT_TRUE(inSet(crater->tankAsphaltSprites));
  EXPECT_GE(crater->transform().localScale().x, 0.7f);
  // The shift is relative, so z is read just before the call: SetAsphalt(true) takes 0.28 off
  // whatever depth the crater has.
  const float z = crater->transform().position().z;
  crater->SetAsphalt(true);
  EXPECT_FLOAT_EQ(crater->transform().position().z, z - 0.28f);
  crater->SetTech();
  EXPECT_TRUE(inSet(crater->techSprites));
  EXPECT_EQ(crater->transform().localScale(), glm::vec3(1.0f));
}

// A crater lies half a minute, waiting out a pause, then fades and goes back to the pool; the copy
// it gives next is whole again.
TEST_F(EffectsTest, ACraterLiesHalfAMinuteThenFadesBackIntoThePool) {
  StartEmptyFight();
  engine::Object* copy = Spawn("effects/crater");
  auto* crater = copy->GetComponent<Voronka>();
  // Stops one frame short of the lying time, the last moment at which the crater must still be
  // fully opaque.
  RunFrames(static_cast<int>(Voronka::kLyingSeconds * kFramesPerSecond) - 1);
  EXPECT_FLOAT_EQ(crater->spr->color.rgba.a, 1.0f);
  fight->SetPause(true);
  RunFrames(10 * kFramesPerSecond);
  EXPECT_TRUE(engine::Pool::IsSpawned(copy)) << "a pause holds it";
  fight->SetPause(false);
  RunFrames(static_cast<int>(Voronka::kFadeSeconds / 2 * kFramesPerSecond));
  EXPECT_LT(crater->spr->color.rgba.a, 1.0f);
  EXPECT_GT(crater->spr->color.rgba.a, 0.0f);
  // Half of the fade has already run, so another full fade time leaves a margin of half a fade for
  // the return to the pool.
  RunFrames(static_cast<int>(Voronka::kFadeSeconds * kFramesPerSecond));
  EXPECT_FALSE(engine::Pool::IsSpawned(copy));
  EXPECT_EQ(Spawn("effects/crater"), copy);
  EXPECT_FLOAT_EQ(crater->spr->color.rgba.a, 1.0f);
}

// One enemy's values and the bars they should give. Scales are current value over total: 50 of 100
// gives 0.5, and 10 of 40 gives 0.25.
struct BarCase {
  float life, totalLife, armor, totalArmor, dome, totalDome;
  float lifeScale;
  bool armorShown;
  float armorScale;  // 7 where the bar keeps its old scale
  bool domeShown;
  float domeScale;
};

class LifeLineTest : public testing::TestWithParam<BarCase> {};

TEST_P(LifeLineTest, BarsShowTheEnemysFractionsUnclamped) {
  engine::World::Reset();
  const BarCase& c = GetParam();
  engine::Object* root = engine::Object::Create("Enemy");
  auto* enemy = root->AddComponent<Enemy>();
  auto* bars = engine::Object::Create("LifeLine", root)->AddComponent<LifeLine>();
  bars->enemy = enemy;
  // The bars start at a width of 7, which none of the tested fractions gives, so a bar that
  // SetLines leaves alone can be recognised.
  for (auto* bar : {&bars->redLine, &bars->blueLine, &bars->greenLine, &bars->greenShield}) {
    *bar = engine::Object::Create("Bar", &bars->object());
    (*bar)->transform().SetLocalScale({7, 1, 1});
  }
  enemy->life = c.life;
  enemy->totalLife = c.totalLife;
  enemy->armor = c.armor;
  enemy->totalArmor = c.totalArmor;
  enemy->shieldDome = c.dome;
  enemy->totalShieldDome = c.totalDome;
  bars->SetLines();
  EXPECT_FLOAT_EQ(bars->redLine->transform().localScale().x, c.lifeScale);
  EXPECT_EQ(bars->blueLine->activeSelf(), c.armorShown);
  EXPECT_FLOAT_EQ(bars->blueLine->transform().localScale().x, c.armorScale);
  EXPECT_EQ(bars->greenLine->activeSelf(), c.domeShown);
  EXPECT_EQ(bars->greenShield->activeSelf(), c.domeShown);
  EXPECT_FLOAT_EQ(bars->greenLine->transform().localScale().x, c.domeScale);
  engine::World::Reset();
}

// Showing a bar and scaling it are separate decisions. Armor 0 of 60 hides the bar yet still
// scales it to 0, while a dome of 5 with a total of 0 is shown but keeps its 7, as there is no
// total to divide by. Life of -10 gives -0.1, so nothing is clamped.
INSTANTIATE_TEST_SUITE_P(Values, LifeLineTest,
                         testing::Values(BarCase{50, 100, 30, 60, 10, 40, 0.5f, true, 0.5f, true, 0.25f},
                                         BarCase{80, 100, 0, 0, 0, 0, 0.8f, false, 7, false, 7},
                                         BarCase{40, 100, 0, 60, 0, 40, 0.4f, false, 0, false, 0},
                                         BarCase{-10, 100, 0, 0, 5, 0, -0.1f, false, 7, true, 7}));

TEST(MoneyPlus, APopupHiddenWithItsOwnerStaysHiddenWhenTheOwnerReturns) {
  engine::World::Reset();
  engine::Object* tower = engine::Object::Create("Tower");
  engine::Object* popupObject = engine::Object::Create("MoneyPlus", tower);
  auto* popup = popupObject->AddComponent<MoneyPlus>();
  popup->setText("+100");
  // Hiding the tower must also clear the popup's own active flag; otherwise the popup would
  // reappear with the tower on the next line.
  tower->SetActive(false);
  tower->SetActive(true);
  EXPECT_FALSE(popupObject->activeSelf());
  // The popup is not disabled for good: activating it directly shows it again, until RemoveThis
  // hides it.
  popupObject->SetActive(true);
  EXPECT_TRUE(popupObject->activeInHierarchy());
  popup->RemoveThis();
  EXPECT_FALSE(popupObject->activeSelf());
  engine::World::Reset();
}

}  // namespace
