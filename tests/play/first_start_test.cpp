#include <gtest/gtest.h>

#include "app/driver.h"
#include "battlefield/map.h"
#include "collections/achiv.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/privacy_policy_window.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"
#include "platform/ui/text.h"

namespace {

using engine::World;

// The road cell under each finger in the frame it goes down, as the map reads it.
class PressedCells : public engine::Component {
  ENGINE_COMPONENT(PressedCells)

 public:
  static void Describe(auto&) {}
  std::vector<MapCell> cells;

 protected:
  void Frame() override {
    for (const engine::Touch& touch : engine::Input::touches())
      if (touch.phase == engine::TouchPhase::Began)
        cells.push_back(Map::instance->touchToIMap(touch.position.x, touch.position.y));
  }
};
ENGINE_REGISTER(PressedCells);

class FirstStartTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(driver.Open({})) << driver.error(); }

  void AcceptTerms() {
    ASSERT_TRUE(driver.Tap("Accept")) << driver.error();
    ASSERT_TRUE(driver.RunUntil(
        [] {
          return engine::SceneManager::ActiveName() == Preloader::kFightScene && Map::instance != nullptr;
        },
        "the first fight", 3 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
  }

  void StartAtPrivacyWindow() {
    ASSERT_TRUE(driver.Start()) << driver.error();
    ASSERT_TRUE(driver.AnswerConsent()) << driver.error();
    ASSERT_TRUE(driver.RunUntil([] { return World::FindComponent<PrivacyPolicyWindow>() != nullptr; },
                                "the privacy window"))
        << driver.error();
    driver.RunFrames(1);
  }

  PlayDriver driver;
};

// A new player meets the privacy choices and then the privacy window and nothing else; choosing
// Russian there and accepting, by taps, stores the acceptance and leads into the first fight.
TEST_F(FirstStartTest, AcceptingThePrivacyTermsByTapsStartsTheFirstFight) {
  StartAtPrivacyWindow();
  EXPECT_TRUE(driver.Shows("Accept and play"));
  driver.RunFrames(PlayDriver::kDefaultWaitFrames / 4);
  EXPECT_EQ(engine::SceneManager::ActiveName(), Preloader::kScene) << "held until the terms are accepted";

  ASSERT_TRUE(driver.Tap("Languages/Lang0")) << driver.error();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
  EXPECT_TRUE(driver.Shows("Принять и играть"));

  AcceptTerms();
  EXPECT_EQ(PrefsM::GetINIT(2), 1);
  EXPECT_EQ(World::FindComponent<PrivacyPolicyWindow>(), nullptr);
}

// The privacy window clears the loading hint while it stands over it. After a language is chosen
// there and the terms accepted, the loading shows a hint again, and the tables that keep their
// translated names (the achievements') read in the chosen language.
TEST_F(FirstStartTest, AcceptingInAnotherLanguageRetranslatesTheHintAndTheAchievements) {
  StartAtPrivacyWindow();
  ASSERT_NE(Preloader::instance, nullptr);
  ASSERT_TRUE(Preloader::instance->console);
  EXPECT_EQ(Preloader::instance->console->text(), "") << "the window stands over the hint";
  ASSERT_FALSE(Achiv::achivs.empty());
  const std::string englishName = Achiv::achivs.front().naim;

  ASSERT_TRUE(driver.Tap("Languages/Lang0")) << driver.error();
  ASSERT_TRUE(driver.Tap("Accept")) << driver.error();
  ASSERT_NE(Preloader::instance, nullptr) << "still loading";
  const std::string hint = Preloader::instance->console->text();
  EXPECT_NE(hint, "");
  EXPECT_EQ(hint.find("loader_help"), std::string::npos) << "a translated hint, not its term";
  EXPECT_NE(Achiv::achivs.front().naim, englishName);
  EXPECT_NE(Achiv::achivs.front().naim, "");
}

TEST_F(FirstStartTest, TappingWhatIsNotShownFailsAndSaysWhatIs) {
  StartAtPrivacyWindow();
  EXPECT_FALSE(driver.Tap("NoSuchButton"));
  EXPECT_NE(driver.error().find("no control 'NoSuchButton'"), std::string::npos) << driver.error();
  EXPECT_NE(driver.error().find("Panel/Accept"), std::string::npos) << "lists the shown controls";
  EXPECT_FALSE(driver.Tap("ccept")) << "a name matches whole path segments only";
  EXPECT_NE(World::FindComponent<PrivacyPolicyWindow>(), nullptr) << "a failed tap taps nothing";
}

TEST_F(FirstStartTest, ATappedCellIsTheCellUnderThePointer) {
  StartAtPrivacyWindow();
  AcceptTerms();
  auto* pressed = engine::Object::Create("PressedCells")->AddComponent<PressedCells>();
  // A release may move the camera back inside the map's bounds, so each cell is read at its press.
  const std::vector<MapCell> tapped = {{0, 0}, {3, 4}, {-2, 5}};
  for (const MapCell cell : tapped) ASSERT_TRUE(driver.TapCell(cell.x, cell.y)) << driver.error();
  EXPECT_EQ(pressed->cells, tapped);
  EXPECT_FALSE(driver.TapCell(400, 400));
  EXPECT_NE(driver.error().find("outside the screen"), std::string::npos) << driver.error();
}

// The driver's player speaks the language asked for, whatever this machine's is.
TEST(FirstStartLanguage, TheDriversLanguageIsTheNewPlayersLanguage) {
  PlayDriver driver;
  PlayDriver::Options options;
  options.language = "Russian";
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.AnswerConsent()) << driver.error();
  ASSERT_TRUE(driver.RunUntil([] { return World::FindComponent<PrivacyPolicyWindow>() != nullptr; },
                              "the privacy window"));
  driver.RunFrames(1);
  EXPECT_TRUE(driver.Shows("Принять и играть"));
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");

  PlayDriver unknown;
  options.language = "Klingon";
  EXPECT_FALSE(unknown.Open(options));
  EXPECT_NE(unknown.error().find("Klingon"), std::string::npos) << unknown.error();
}

}  // namespace
