/*
 * Checks the words that float up over towers and mine stacks: the sum a tower has just earned, and
 * the mark of a critical hit. The tests run real frames and read a popup through Shown, where an
 * empty string means hidden. Two of them walk a table whose functions build the towers, stacks and
 * victims of a case. Each round clears away what it built, because the next one uses the same
 * cells.
 */
#include <functional>
#include <string>

#include "battlefield/effects/indicators.h"
#include "platform/ui/text.h"
#include "towers/kinds/azs.h"
#include "towers/kinds/hologram.h"
#include "towers/projectiles/rocket.h"
#include "towers/strikes/mines.h"
#include "towers/tower_fixture.h"

namespace {

using W = Weapon::WName;
// A popup's clip is over well within this.
constexpr int kClipFrames = 60 * 2;
// Upper bound for a wait. RunUntil returning this many frames means the event never came, and the
// test fails there.
constexpr int kLimit = 60 * 30;
// Deep enough to outlast the shots, so any life below it marks the first hit and not a kill.
constexpr float kTough = 100000;

const std::vector<std::string> kIncomeRoad = {
    ".........B",
    " PPPP PP  ",
    " PPPP     ",
};

class PopupsTest : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    GLU::baza_Money_plus = 0;  // only the towers under test earn
  }

  // The words a popup shows, or "" while it is hidden.
  static std::string Shown(const engine::Ref<MoneyPlus>& popup) {
    // Activity is asked of the whole hierarchy, since a popup is also invisible when its owner is
    // switched off.
    const MoneyPlus* shown = popup.TryGet();
    if (!shown || !shown->object().activeInHierarchy() || !shown->text) return "";
    return shown->text->text();
  }
  // Measures the label's height inside the popup, so the owner's place on the map does not enter
  // into it.
  static float Rise(const engine::Ref<MoneyPlus>& popup) {
    const engine::Ref<engine::Text>& label = popup->text;
    return label->object().transform().localPosition().y;
  }

  Enemy* Tough(const std::string& kind, glm::vec3 at) {
    Enemy* enemy = EnemyAt(kind, at);
    enemy->life = enemy->totalLife = kTough;
    return enemy;
  }
};

TEST_F(PopupsTest, EachEarnerFloatsTheAmountItPaidThenTheClipLiftsFadesAndHidesIt) {
  StartTowerFight(kIncomeRoad, {0, 0}, {9, 0});
  GLU::azs_Plus_money = 5;
  GLU::holo_Dollar_money_plus = 7;
  fight->SetPause(false);
  struct Earner {
    const char* name;
    std::function<engine::Ref<MoneyPlus>()> build;
  };
  // Each function finishes its tower, moves the payment timer close to its end to save the wait,
  // and returns the popup to watch.
  const Earner earners[] = {
      {"flame tower",
       [this] {
         auto* flame = Finished<Azs>(W::AZS, {2, 1});
         flame->moneyTimer = flame->moneyTimerTotal - 1;
         return flame->moneyPlus;
       }},
      {"dollar hologram",
       [this] {
         auto* hologram = Finished<Hologram>(W::Hologram, {2, 1});
         hologram->SetMode(Hologram::HoloMode::Dollar);
         hologram->dollarTimer = hologram->dollarTotalTime - 1;
         return hologram->moneyPlus;
       }},
      {"oil pump",
       [this] {
         auto* pump = Finished<Oilpump>(W::Oilpump, {2, 1});
         pump->timer = pump->totalTime;
         return pump->moneyPlus;
       }},
  };
  for (const Earner& earner : earners) {
    SCOPED_TRACE(earner.name);
    const engine::Ref<MoneyPlus> popup = earner.build();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Shown(popup), "") << "hidden until the first payment";
    int before = Fight::money;
    ASSERT_LT(RunUntil(
                  [&] {
                    // The balance is noted again on each check that finds the popup hidden, so it
                    // ends as the money just before the payment. If 500 becomes 505 as the popup
                    // appears, the words must be +5.
                    if (Shown(popup).empty()) before = Fight::money;
                    return !Shown(popup).empty();
                  },
                  kLimit),
              kLimit);
    EXPECT_EQ(Shown(popup), "+" + std::to_string(Fight::money - before));
    EXPECT_GT(Fight::money, before);
    // 40 frames in, a third of the allowed time, the clip is still lifting the label.
    RunFrames(kClipFrames / 3);
    EXPECT_GT(Rise(popup), 0.1f) << "it rises over its owner";
    RunUntil([&] { return Shown(popup).empty(); }, kClipFrames);
    EXPECT_EQ(Shown(popup), "") << "the clip ended it";
    Weapon* tower = Map::aWeaponPlace(2, 1);
    // Frees cell (2, 1) for the next earner in the table.
    tower->StartRemoving();
    tower->RemovingComplete();
  }
}

TEST_F(PopupsTest, APopupEndsEvenWhenItsTowerStartsAnUpgradeWhileItRises) {
  StartTowerFight(kIncomeRoad, {0, 0}, {9, 0});
  // A short period brings the first payment soon.
  GLU::holo_Dollar_moneyTimerTotal = 20;
  auto* hologram = Finished<Hologram>(W::Hologram, {2, 1});
  hologram->SetMode(Hologram::HoloMode::Dollar);
  fight->SetPause(false);
  ASSERT_LT(RunUntil([&] { return !Shown(hologram->moneyPlus).empty(); }, kLimit), kLimit);
  // The tower panel pauses, pays the upgrade and resumes; the building phase outlasts the clip.
  fight->SetPause(true);
  // LevelUp takes no argument and works on the selected object, so the selection has to come
  // first.
  map->currSelectedObj = hologram;
  BuildingManager::LevelUp();
  fight->SetPause(false);
  RunFrames(kClipFrames);
  // The upgrade must still be running here. Otherwise its end, and not the clip, might have hidden
  // the popup.
  ASSERT_TRUE(hologram->isBuilding);
  EXPECT_EQ(Shown(hologram->moneyPlus), "");
}

TEST_F(PopupsTest, ACriticalHitFloatsCritWhereItLandsAndAnOrdinaryHitShowsNothing) {
  StartTowerFight(kIncomeRoad, {0, 0}, {9, 0});
  fight->SetPause(false);
  struct Shot {
    const char* name;
    // Points at the shared setting behind this shooter's critical hits. The two values below it
    // force such a hit or rule it out, and they differ between towers and mines.
    float* chance;
    float always, never;
    float scale;
    // Builds the shooter and its victim; gives the popup and where a critical hit must show it.
    std::function<std::pair<engine::Ref<MoneyPlus>, Enemy*>()> aim;
  };
  const Shot shots[] = {
      {"tank shell", &GLU::tank_KRIT_koef, 1000, -1, 0.7f,
       [this] {
         auto* tank = Finished<Tank>(W::Tank, {2, 1});
         return std::pair{tank->moneyPlus, Tough("jeep", tank->position() + glm::vec3(1.4f, -0.3f, 0))};
       }},
      {"air-defence rocket", &GLU::pvo_KRIT_koef, 1000, -1, 0.7f,
       [this] {
         auto* launcher = Finished<Pvo>(W::PVO, {2, 1});
         return std::pair{launcher->moneyPlus,
                          Tough("fighter", launcher->position() + glm::vec3(1.5f, 0.4f, 0))};
       }},
      {"mine stack", &GLU::other_Mines_KRIT_koef, 1001, 0, 0.6f,
       [this] {
         // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
         // function has one to return.
         EXPECT_TRUE(BuildingManager::StandMines(5, 0, 5, 1.001f, false));
         // The stack just laid is the last in the list.
         Mines* stack = fight->aMines->back().TryGet();
         return std::pair{stack->moneyPlus, Tough("jeep", stack->object().transform().position())};
       }},
  };
  // The ordinary hit goes first and the critical one second, each with a newly built shooter and
  // victim.
  for (const Shot& shot : shots)
    for (const bool critical : {false, true}) {
      SCOPED_TRACE(std::string(shot.name) + (critical ? ", critical" : ", ordinary"));
      *shot.chance = critical ? shot.always : shot.never;
      const auto aimed = shot.aim();
      const engine::Ref<MoneyPlus> popup = aimed.first;
      Enemy* victim = aimed.second;
      ASSERT_TRUE(popup);
      ASSERT_LT(RunUntil([&] { return victim->life < kTough; }, kLimit), kLimit);
      // One more frame lets the popup appear after the hit has landed.
      RunFrames(1);
      if (!critical) {
        EXPECT_EQ(Shown(popup), "");
      } else {
        EXPECT_EQ(Shown(popup), "CRIT!");
        // Time to grow to full size while the clip is still running.
        RunFrames(40);
        EXPECT_NEAR(popup->object().transform().localScale().x, shot.scale, 1e-4f) << "grown to its size";
        const glm::vec3 at = popup->object().transform().position();
        const glm::vec3 hit = victim->object().transform().position();
        EXPECT_NEAR(at.x, hit.x, 0.3f) << "shown where the shot struck";
      }
      fight->RemoveEnemy(*victim);
      victim->object().SetActive(false);
      // The mine round has no tower on this cell, so there may be nothing to sell.
      if (Weapon* tower = Map::aWeaponPlace(2, 1)) {
        tower->StartRemoving();
        tower->RemovingComplete();
      }
      // The old stack has to go before the next round: its cell would refuse a new one. The
      // Interview pass below then drops the removed stack from the list.
      for (const auto& handle : *fight->aMines)
        if (Mines* stack = handle.TryGet()) stack->RemoveMe();
      BuildingManager::Interview();
      // Lets a popup still in the air finish, so it cannot be taken for one of the next round.
      RunFrames(kClipFrames);
    }
}

}  // namespace
