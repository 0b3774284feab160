#include "battlefield/fight_fixture.h"

#include <cmath>
#include <set>

#include "collections/usb_in_fight.h"
#include "store/subscribes.h"
#include "towers/strikes/air_strike.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr MapCell kEntry{0, 0};
constexpr MapCell kBase{5, 3};
// Two waves: two quad bikes worth 22 each, then three soldiers worth 9.
constexpr const char* kTwoWaves = "1 atv 2 1 22 0 0 0, 2 solder 3 1 9 0 0 0";

class FightTest : public FightFixture {};

TEST_F(FightTest, BattleTicksComeTwentyTimesASecondAtEitherSpeed) {
  StartFight(kBentRoad, kEntry, kBase, "");
  for (const int speed : {1, 2}) {
    if (Fight::kTime != speed) fight->SpeedX2();
    const int timerBefore = WaveManager::waveTimer;
    int ticks = 0;
    int last = fight->updateIntCounter;
    for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
      engine::World::RunFrame();
      ticks += fight->updateIntCounter != last;
      last = fight->updateIntCounter;
    }
    EXPECT_EQ(ticks, 200) << "speed " << speed;
    // Every second battle tick is a timer tick, whose counters advance by the speed factor.
    EXPECT_EQ(WaveManager::waveTimer - timerBefore, 100 * speed) << "speed " << speed;
  }
  fight->SetPause(true);
  const int counter = fight->updateIntCounter;
  const float gathered = fight->globalTimeCounter;
  const float statTime = WinWindow::StatTime;
  RunFrames(kFramesPerSecond);
  EXPECT_EQ(fight->updateIntCounter, counter);
  EXPECT_FLOAT_EQ(fight->globalTimeCounter, gathered);
  EXPECT_NEAR(WinWindow::StatTime - statTime, 1.0f, 1e-3f);
}

TEST_F(FightTest, StartSetsMoneyArmourAndAnnouncesTheFirstWaveWithALongCountdown) {
  StartFight(kBentRoad, kEntry, kBase, kTwoWaves);
  EXPECT_EQ(Fight::money, 100);
  EXPECT_EQ(Fight::kTime, 1);
  EXPECT_FLOAT_EQ(Baza::armor, 100);
  EXPECT_EQ(ui->waveText, "1 / 2");
  EXPECT_EQ(EnemyPool::AllEnemyNum, 5);
  RunFrames(6);
  EXPECT_EQ(WaveManager::tempNumWave, 1);
  EXPECT_TRUE(countdown->isActive);
  EXPECT_FLOAT_EQ(countdown->totalCounter, StartPointManager::FIRST_WAVE_COUNT);
  RunFrames(kFramesPerSecond);
  EXPECT_TRUE(fight->aEnemy->empty()) << "nothing comes before the countdown ends";
  // Calling the wave at once pays the whole bonus and starts it at the next timer tick.
  countdown->OnClick();
  EXPECT_EQ(Fight::money, 199);
  RunFrames(6);
  EXPECT_EQ(fight->aEnemy->size(), 1u);
  EXPECT_FALSE(countdown->isActive);
}

// The banner names each wave as it is announced and hides itself after its slide; the last wave
// of a level reads "last wave", survival always shows the number, and the lessons' opening steps
// keep it hidden.
TEST_F(FightTest, EachAnnouncedWaveIsNamedByTheBannerWhichThenHidesItself) {
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));
  StartFight(kBentRoad, kEntry, kBase, kTwoWaves);
  engine::Object* bannerObject = engine::Object::Create("Banner");
  auto* banner = bannerObject->AddComponent<WaveLineAnim>();
  engine::Object* band = engine::Object::Create("Band", bannerObject);
  banner->band = band->AddComponent<engine::RectTransform>();
  banner->text = engine::Object::Create("Line", band)->AddComponent<engine::Text>();
  fight->waveLineAnim = banner;
  RunFrames(6);
  ASSERT_EQ(WaveManager::tempNumWave, 1);
  EXPECT_TRUE(bannerObject->activeSelf());
  EXPECT_EQ(banner->text->text(), "Wave 1");
  RunFrames(kFramesPerSecond / 2);
  EXPECT_NEAR(banner->band->anchoredPosition().x, 0, 1) << "in the middle while it stays";
  RunFrames(3 * kFramesPerSecond);
  EXPECT_FALSE(bannerObject->activeSelf());

  struct Line {
    int wave, waves;
    bool survival;
    const char* text;
  };
  for (const Line& line :
       {Line{1, 5, false, "Wave 1"}, Line{4, 5, false, "Wave 4"}, Line{5, 5, false, "Last wave!"},
        Line{5, 5, true, "Wave 5"}, Line{12, 5, true, "Wave 12"}})
    EXPECT_EQ(WaveLineAnim::LineFor(line.wave, line.waves, line.survival), line.text) << line.wave;

  TutorManager::isActive = true;
  for (const int step : {0, -2}) {
    TutorManager::stepNum = step;
    banner->SetStartParams(2);
    EXPECT_FALSE(bannerObject->activeSelf()) << "lesson step " << step;
  }
  TutorManager::isActive = false;
}

struct Outcome {
  int frames = 0;
  std::string window;
};

class FightRunTest : public FightFixture, public testing::WithParamInterface<int> {
 protected:
  // Runs the fight to its end, calling each wave early, checking that every enemy faces the way it
  // moves, and killing enemies that `kill` picks.
  template <typename Kill>
  Outcome RunToEnd(Kill kill) {
    std::map<const Enemy*, glm::vec3> lastPosition;
    std::map<const Enemy*, int> mismatches;
    Outcome outcome;
    while (ui->openWindow.empty() && outcome.frames < 60 * kFramesPerSecond) {
      if (countdown->isActive && !countdown->IsReadyToWave() && WaveManager::tempNumWave > 0)
        countdown->OnClick();
      engine::World::RunFrame();
      ++outcome.frames;
      for (Enemy* enemy : Living()) {
        const glm::vec3 now = enemy->transform().position();
        if (auto found = lastPosition.find(enemy); found != lastPosition.end()) {
          const glm::vec3 step = now - found->second;
          if (std::hypot(step.x, step.y) > 1e-5f) {
            const int expected = Enemy::GetCFrame(step.x, step.y);
            seenFrames.insert(enemy->currFrame);
            mismatches[enemy] += expected != enemy->currFrame;
          }
        }
        lastPosition[enemy] = now;
        if (kill(*enemy)) enemy->shootInEnemy(1000, 1, 1, 0, 1, false);
      }
    }
    // A frame that rounds the turn may straddle it; every other frame faces the way it moves.
    for (const auto& [enemy, count] : mismatches) EXPECT_LE(count, 1);
    outcome.window = ui->openWindow;
    return outcome;
  }

  std::set<int> seenFrames;
};

TEST_P(FightRunTest, EnemiesDriveToTheBaseAndTheFightIsWonWhenTheLastWaveIsClear) {
  StartFight(kBentRoad, kEntry, kBase, kTwoWaves);
  if (GetParam() == 2) fight->SpeedX2();
  const Outcome outcome = RunToEnd([](Enemy&) { return false; });
  EXPECT_EQ(outcome.window, "win");
  EXPECT_TRUE(fight->isWin);
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_EQ(seenFrames, (std::set<int>{3, 5})) << "east is frame 5, south frame 3";
  EXPECT_FLOAT_EQ(Baza::armor, 100 - 2 * 10 - 3 * 3);
  EXPECT_EQ(WinWindow::StatDeadEnemy, 0);
  EXPECT_EQ(Fight::money, 100 + 2 * 100) << "arrivals pay nothing; each early call pays 100";
  EXPECT_EQ(ui->waveText, "2 / 2");
}

TEST_P(FightRunTest, KilledEnemiesPayTheirRewardAndTheWaveStillEnds) {
  StartFight(kBentRoad, kEntry, kBase, kTwoWaves);
  if (GetParam() == 2) fight->SpeedX2();
  // Kill each enemy once it has turned south.
  const Outcome outcome = RunToEnd([](Enemy& enemy) { return enemy.mapX == 5 && enemy.mapY >= 1; });
  EXPECT_EQ(outcome.window, "win");
  EXPECT_EQ(WinWindow::StatDeadEnemy, 5);
  EXPECT_FLOAT_EQ(Baza::armor, 100);
  EXPECT_EQ(Fight::money, 100 + 2 * 100 + 2 * 22 + 3 * 9);
  EXPECT_EQ(Fight::allMoneyEarned, 2 * 22 + 3 * 9);
}

TEST_P(FightRunTest, TheFightIsLostWhenTheArmourIsGone) {
  StartFight(kBentRoad, kEntry, kBase, kTwoWaves);
  if (GetParam() == 2) fight->SpeedX2();
  Baza::SetArmorOnStart(15);
  const Outcome outcome = RunToEnd([](Enemy&) { return false; });
  EXPECT_EQ(outcome.window, "lose");
  EXPECT_FLOAT_EQ(Baza::armor, 0);
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_FALSE(fight->isWin);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FightRunTest, testing::Values(1, 2));

TEST_F(FightTest, APauseFreezesEnemiesAndCountdownAndTheFightGoesOnAfterIt) {
  StartFight(kBentRoad, kEntry, kBase, "1 atv 1 1 22 0 0 0");
  RunFrames(6);
  countdown->OnClick();
  RunUntil([&] { return !fight->aEnemy->empty(); }, 100);
  RunFrames(20);
  Enemy* enemy = Living().at(0);
  fight->SetPause(true);
  fight->SetPause(true);
  const glm::vec3 held = enemy->transform().position();
  RunFrames(3 * kFramesPerSecond);
  EXPECT_EQ(enemy->transform().position(), held);
  EXPECT_FALSE(countdown->object().activeSelf());
  fight->SetPause(false);
  EXPECT_TRUE(countdown->object().activeSelf());
  RunFrames(5);
  EXPECT_NE(enemy->transform().position(), held);
  const int frames = RunUntil([&] { return !ui->openWindow.empty(); }, 60 * kFramesPerSecond);
  EXPECT_LT(frames, 60 * kFramesPerSecond);
  EXPECT_EQ(ui->openWindow, "win");
}

TEST_F(FightTest, ArmourTextShowsTheFractionAfterAHitThenThePercentage) {
  StartFight(kBentRoad, kEntry, kBase, "");
  Baza::Hit(65);
  fight->SetBaseArmor(false);
  EXPECT_EQ(fight->baseArmorLineText, "35/100");
  RunFrames(kFramesPerSecond);
  fight->SetBaseArmor(true);
  EXPECT_EQ(fight->baseArmorLineText, "35/100") << "a recovery within the two seconds keeps the fraction";
  RunFrames(kFramesPerSecond + 1);
  EXPECT_EQ(fight->baseArmorLineText, "35%");
  EXPECT_TRUE(fight->isBaseDisplayProcent);
}

// The start reads what depends on this fight's upgrades only after the map's start has computed
// them, and forgets what an earlier fight left behind.
TEST_F(FightTest, TheStartTakesTheAirStrikeChargeOfThisFightAndForgetsAnEarlierDrive) {
  GLU::baza_Air_charge = 1234;  // left by an earlier computation
  USBInFight::isGet = true;     // picked up in the fight before
  StartFight(kBentRoad, kEntry, kBase, "");
  EXPECT_NE(GLU::baza_Air_charge, 1234);
  EXPECT_FLOAT_EQ(AirStrike::totalTime, GLU::baza_Air_charge * Subscribes::GetBoostChargeKoef());
  EXPECT_FALSE(USBInFight::isGet);
}

// A wave text that skips a wave number has a wave without pieces: it counts as sent at once and the
// fight goes on to the next wave instead of waiting for ever.
TEST_F(FightTest, AWaveWithoutPiecesIsPassedAndTheFightCanStillBeWon) {
  StartFight(kBentRoad, kEntry, kBase, "2 atv 1 1 22 0 0 0");
  EXPECT_EQ(ui->waveText, "1 / 2");
  RunFrames(6);
  countdown->OnClick();
  const int frames = RunUntil([&] { return !ui->openWindow.empty(); }, 60 * kFramesPerSecond);
  EXPECT_LT(frames, 60 * kFramesPerSecond);
  EXPECT_EQ(ui->openWindow, "win");
  EXPECT_EQ(ui->waveText, "2 / 2");
}

// Resuming the fight takes the selection frame off the map along with the panels.
TEST_F(FightTest, ResumingHidesTheSelectionFrame) {
  StartFight(kBentRoad, kEntry, kBase, "");
  engine::Object* frame = engine::Object::Create("Selecter", &map->object());
  map->selecter = engine::Ref<engine::Object>(frame);
  fight->SetPause(true);
  EXPECT_TRUE(frame->activeSelf()) << "a pause leaves it where the player put it";
  fight->SetPause(false);
  EXPECT_FALSE(frame->activeSelf());
}

}  // namespace
