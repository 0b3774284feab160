#include <gtest/gtest.h>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "core/setting_windows.h"
#include "fight_scene.h"
#include "fight_ui/circle_menu.h"
#include "fight_ui/dialog_window.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/tutor_settings_canvas.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/update_window.h"
#include "global_map/attack_manager.h"
#include "platform/app/app_loop.h"
#include "platform/render/screen.h"
#include "platform/text/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "towers/building_manager.h"
#include "towers/weapon.h"

namespace {

class TutorTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.Open({1280, 720}, true));
    tutor = TutorManager::instance;
    ASSERT_NE(tutor, nullptr) << "the fight scene has the lessons' overlay";
  }
  void TearDown() override {
    AttackManager::AttackLevelNum = 0;
    scene.Close();
  }

  // A campaign fight's start on a level, with the given levels won. The scene was loaded from a
  // map text, which otherwise marks the fight as the editor's test fight.
  void StartOn(int level, std::initializer_list<int> won = {}, bool isEditorTest = false) {
    if (!isEditorTest) GlobalVars::MapStringEditor.clear();
    GlobalVars::CurrLevel = level;
    GlobalVars::levels_normal.assign(1000, 0);
    for (const int w : won) GlobalVars::levels_normal[static_cast<size_t>(w - 1)] = 100;
    tutor->SetStartParams();
  }

  static engine::UiRect RectOf(const engine::Object& object) {
    return object.GetComponent<engine::RectTransform>()->WorldRect();
  }

  FightScene scene;
  TutorManager* tutor = nullptr;
};

TEST_F(TutorTest, EachFightChoosesItsLevelsLessonAndAnAirLessonEndsWithItsLevel) {
  struct Case {
    int level;
    std::initializer_list<int> won;
    bool active;
    bool fly;
    int step;
  };
  const Case cases[] = {
      {1, {}, true, false, -2},  {1, {1}, false, false, 0}, {3, {}, true, false, 0},
      {4, {4}, false, false, 0}, {5, {}, true, true, 0},    {7, {}, true, true, 0},
      {6, {5}, false, false, 0}, {238, {}, true, false, 0}, {8, {}, false, false, 0},
  };
  for (const Case& c : cases) {
    StartOn(c.level, c.won);
    EXPECT_EQ(TutorManager::isActive, c.active) << "level " << c.level;
    EXPECT_EQ(TutorManager::isFlyLevel, c.fly) << "level " << c.level;
    EXPECT_EQ(TutorManager::stepNum, c.step) << "level " << c.level;
  }
  // The day's attacked sector has no lesson, even on an unwon lesson level.
  AttackManager::AttackLevelNum = 3;
  StartOn(3);
  EXPECT_FALSE(TutorManager::isActive);
  // Nor does a test fight from the level editor, even on the unwon first level.
  AttackManager::AttackLevelNum = 0;
  GlobalVars::MapStringEditor = "edited map";
  StartOn(1, {}, true);
  EXPECT_FALSE(TutorManager::isActive);
  EXPECT_EQ(TutorManager::stepNum, 0);
}

// The first level's wave lesson frames the wave counter wherever the HUD puts it, at every
// window shape, and its arrow ends under the counter; no finger asks for a tap on the counter, which
// is only to be read.
TEST_F(TutorTest, TheWaveLessonFramesTheWaveCounter) {
  for (const glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}}) {
    engine::Screen::SetSize(size);
    engine::AppLoop::RunFrames(1);
    StartOn(1);
    TutorManager::stepNum = 8;
    TutorManager::Do();
    engine::AppLoop::RunFrames(60);
    const engine::UiRect mask = RectOf(*tutor->psevdoMask);
    const engine::UiRect wave = RectOf(*scene.ui->wavePanel);
    EXPECT_LE(mask.min.x, wave.min.x) << size.x;
    EXPECT_LE(mask.min.y, wave.min.y) << size.x;
    EXPECT_GE(mask.max().x, wave.max().x) << size.x;
    EXPECT_GE(mask.max().y, wave.max().y) << size.x;
    const engine::UiRect arrow = RectOf(*tutor->arrow);
    EXPECT_LE(arrow.max().y, wave.min.y + 1) << size.x;
    EXPECT_NEAR(arrow.center().x, wave.center().x, 1) << size.x;
    EXPECT_TRUE(tutor->arrow->activeInHierarchy()) << size.x;
    EXPECT_FALSE(tutor->fingerTouchPlate->activeInHierarchy()) << size.x;
    EXPECT_EQ(TutorManager::stepNum, 9);
  }
}

TEST_F(TutorTest, TheHighlightLeavesOneRectangleClearAndTakesTheTapThere) {
  StartOn(3);
  TutorManager::ShowOnScreen({400, 300, 0}, {200, 100}, 0);
  engine::AppLoop::RunFrames(1);
  const engine::UiRect mask = RectOf(*tutor->psevdoMask);
  EXPECT_EQ(mask.min, glm::vec2(300, 250));
  EXPECT_EQ(mask.size, glm::vec2(200, 100));
  const engine::UiRect left = RectOf(tutor->bgs[0]->object()), right = RectOf(tutor->bgs[1]->object());
  const engine::UiRect above = RectOf(tutor->bgs[2]->object()), below = RectOf(tutor->bgs[3]->object());
  EXPECT_EQ(left.size, glm::vec2(300, 720));
  EXPECT_EQ(right.min.x, 500);
  EXPECT_EQ(right.size.x, 780);
  EXPECT_EQ(above.min, glm::vec2(300, 350));
  EXPECT_EQ(above.size, glm::vec2(200, 370));
  EXPECT_EQ(below.size, glm::vec2(200, 250));
  EXPECT_TRUE(tutor->fingerTouchPlate->activeSelf());

  // The tap on the frame goes to the lesson, and through it to the step's one cell: level 3's
  // first step opens the build menu on its flame tower's plate.
  TutorManager::stepNum = 1;
  TutorManager::iMapV = *scene.PlateNearMiddle();
  FightScene::Tap(FightScene::Centre(*tutor->psevdoMask));
  EXPECT_TRUE(scene.ui->weaponPanel->object().activeSelf());
  EXPECT_EQ(scene.map->currIMapClick, glm::vec2(TutorManager::iMapV.x, TutorManager::iMapV.y));
}

TEST_F(TutorTest, BlinkingMarksEveryFreePlateAndStoppingKeepsNoMarker) {
  StartOn(3);
  int plates = 0;
  for (const MapObjType cell : Map::aMap.Cells()) plates += cell == MapObjType::Plate;
  ASSERT_GT(plates, 0);
  TutorManager::FlashPlates(true, -1);
  EXPECT_EQ(static_cast<int>(TutorManager::aPlates.size()), plates);
  TutorManager::FlashPlates(true, 3);
  EXPECT_EQ(static_cast<int>(TutorManager::aPlates.size()), plates) << "fresh markers replace the old ones";
  auto marker = TutorManager::aPlates.front();
  TutorManager::FlashPlates(false, -1);
  EXPECT_TRUE(TutorManager::aPlates.empty());
  EXPECT_FALSE(marker->object().activeSelf());
}

TEST_F(TutorTest, AStoryComesOnItsLevelsUntilWonAndEndsWithItsLastPhrase) {
  struct Case {
    int level;
    std::initializer_list<int> won;
    int scene;
  };
  for (const Case& c : {Case{10, {}, 1}, Case{10, {10}, 0}, Case{148, {}, 5}, Case{149, {}, 5},
                        Case{149, {148}, 0}, Case{148, {149}, 0}, Case{384, {}, 10}, Case{11, {}, 0}}) {
    GlobalVars::CurrLevel = c.level;
    GlobalVars::levels_normal.assign(1000, 0);
    for (const int w : c.won) GlobalVars::levels_normal[static_cast<size_t>(w - 1)] = 100;
    EXPECT_EQ(tutor->GetNumOfCutScene(), c.scene) << "level " << c.level;
  }

  // Level 10: the villain speaks first, up and to the left; the second tap ends the scene.
  StartOn(10);
  DialogWindow& bubble = *tutor->dialogWindow;
  EXPECT_TRUE(TutorManager::isCutscene);
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_TRUE(Map::IsLockMove);
  EXPECT_EQ(bubble.nameTxt->text(), "Mr. Grost");
  engine::AppLoop::RunFrames(40);
  const glm::vec2 at = RectOf(bubble.object()).center();
  EXPECT_LT(at.x, 640);
  EXPECT_GT(at.y, 360);
  EXPECT_TRUE(bubble.CutsceneVariant->activeSelf());
  EXPECT_FALSE(bubble.TutorVariant->activeSelf());
  bubble.Close();
  EXPECT_EQ(bubble.nameTxt->text(), "Pemrath");
  EXPECT_TRUE(TutorManager::isCutscene);
  bubble.Close();
  EXPECT_FALSE(TutorManager::isCutscene);
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_FALSE(Map::IsLockMove);
  EXPECT_FALSE(tutor->overlay->activeSelf());

  // A hint bubble shows the hint layout only, and one without its tap marker is not tapped away.
  TutorManager::ShowDialog({960, 540}, "hint", DialogWindow::DialogHeroType::TankHero,
                           DialogWindow::Type::Tutor, false);
  EXPECT_FALSE(bubble.CutsceneVariant->activeSelf());
  EXPECT_TRUE(bubble.TutorVariant->activeSelf());
  EXPECT_FALSE(bubble.tapToContinueTutor->activeSelf());
  bubble.Close();
  EXPECT_TRUE(bubble.object().activeSelf());
}

}  // namespace

namespace {

// The first level's settings button shows over the lesson only while that level is not won; it
// pauses the fight for the settings, and closing them lets the fight go on while no lesson holds
// it.
TEST_F(TutorTest, TheSpeakersNamesAreWrittenAsTheLanguageWritesThem) {
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("Arabic"));
  StartOn(10);
  DialogWindow& bubble = *tutor->dialogWindow;
  EXPECT_EQ(bubble.nameTxt->text(), "السيد غروست");
  bubble.Close();
  EXPECT_EQ(bubble.nameTxt->text(), "بيمراث");
  EXPECT_EQ(DialogWindow::SpeakerName(static_cast<DialogWindow::DialogHeroType>(DialogWindow::kSpeakers)),
            "");
}

TEST_F(TutorTest, TheFirstLevelsSettingsButtonPausesForTheSettingsUntilTheyClose) {
  UIManager& ui = *scene.ui;
  ASSERT_TRUE(ui.tutorSettingsCanvas);
  EXPECT_FALSE(ui.tutorSettingsCanvas->activeSelf()) << "a player past the first level";
  GlobalVars::levels_normal[0] = 0;
  ui.SetStartParams();
  ASSERT_TRUE(ui.tutorSettingsCanvas->activeSelf());
  auto* canvas = ui.tutorSettingsCanvas->GetComponent<TutorSettingsCanvas>();
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(canvas->settingBtn && canvas->settingWindow);
  EXPECT_TRUE(canvas->settingBtn->activeSelf());

  TutorManager::HideAll();
  canvas->OnSettingBtn();
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_TRUE(canvas->settingWindow->object().activeSelf());
  canvas->settingWindow->Close();
  EXPECT_FALSE(canvas->settingWindow->object().activeSelf());
  EXPECT_FALSE(Fight::isGlobalPause) << "no lesson holds the fight";

  tutor->ShowHideFade(true);
  canvas->OnSettingBtn();
  canvas->settingWindow->Close();
  EXPECT_TRUE(Fight::isGlobalPause) << "the lesson on screen keeps its pause";
}

// Wherever on the screen the first lesson's build menu opens, the bubble that comes with it leaves
// the kind it asks for clear to tap, and the menu's card readable: clear where the screen has room
// for both, and never more than half covered.
TEST_F(TutorTest, TheBuildMenusBubbleKeepsOffTheKindAndTheCardWhereverTheMenuOpens) {
  StartOn(1);
  CircleMenu& menu = *scene.ui->weaponPanel;
  const engine::Object& card = *menu.object().Find("Centre");
  const auto overlap = [](const engine::UiRect& a, const engine::UiRect& b) {
    const glm::vec2 side = glm::max(glm::min(a.max(), b.max()) - glm::max(a.min, b.min), glm::vec2(0.0f));
    return side.x * side.y;
  };
  int opened = 0, cardClear = 0;
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y) {
      if (Map::aMap(x, y) != MapObjType::Plate) continue;
      TutorManager::isActive = true;
      TutorManager::stepNum = 3;  // "Now the Minigun": the menu offers that kind alone
      scene.map->currIMapClick = {static_cast<float>(x), static_cast<float>(y)};
      scene.map->fight->SetPause(true);
      scene.ui->OpenPanel("weapon");
      engine::AppLoop::RunFrames(30);  // the menu and the bubble have grown in
      ASSERT_TRUE(tutor->dialogWindow->object().activeInHierarchy());
      const engine::UiRect bubble = tutor->dialogWindow->SeenRect();
      for (const auto* button : menu.object().GetComponentsInChildren<engine::Button>())
        EXPECT_LT(overlap(bubble, RectOf(button->object())), 1.0f)
            << "plate " << x << "," << y << ": the bubble covers " << button->object().name();
      const engine::UiRect shown = RectOf(card);
      const float cardCovered = overlap(bubble, shown);
      EXPECT_LT(cardCovered, shown.size.x * shown.size.y / 2) << "plate " << x << "," << y;
      if (cardCovered < 1) ++cardClear;
      scene.ui->OpenPanel("close_all");
      TutorManager::HideAll();
      ++opened;
    }
  EXPECT_GT(opened, 10);
  // Each menu opens from the player's own view (the view comes back when a menu closes), so the
  // menus of the plates in the screen's middle open there, where the bubble has no room beside them.
  EXPECT_GE(cardClear, opened * 2 / 3) << "only a menu in the screen's middle leaves no room";
}

// The flyers' lesson speaks over the open build menu: its bubble leaves the money, from which the
// prices are paid, in sight.
TEST_F(TutorTest, TheFlyersBubbleKeepsOffTheMenuAndTheMoney) {
  StartOn(5, {1, 2, 3, 4});
  TutorManager::isActive = true;
  TutorManager::isFlyLevel = true;
  WaveManager::waveCount = 1;
  const auto plate = scene.PlateNearMiddle();
  ASSERT_TRUE(plate.has_value());
  scene.map->currIMapClick = {static_cast<float>(plate->x), static_cast<float>(plate->y)};
  scene.map->fight->SetPause(true);
  scene.ui->OpenPanel("weapon");
  engine::AppLoop::RunFrames(30);
  ASSERT_TRUE(tutor->dialogWindow->object().activeInHierarchy());
  const engine::UiRect bubble = tutor->dialogWindow->SeenRect();
  const engine::UiRect money = RectOf(*scene.ui->moneyTxt->object().parent());
  const auto apart = [](const engine::UiRect& a, const engine::UiRect& b) {
    return a.max().x <= b.min.x || b.max().x <= a.min.x || a.max().y <= b.min.y || b.max().y <= a.min.y;
  };
  EXPECT_TRUE(apart(bubble, money)) << "the bubble covers the money";
  TutorManager::isFlyLevel = false;
  WaveManager::waveCount = 0;
}

// Level 2's nudge to upgrade runs while the fight goes on and no bubble speaks: the finger carries
// its word, and leaves the tower panel alone once the player has opened it.
TEST_F(TutorTest, TheUpgradeFingerSaysUpgradeAndKeepsOffTheTowerPanel) {
  StartOn(2);
  const auto plate = scene.PlateNearMiddle();
  ASSERT_TRUE(plate.has_value());
  scene.map->currIMapClick = {static_cast<float>(plate->x), static_cast<float>(plate->y)};
  ASSERT_TRUE(BuildingManager::Build(static_cast<int>(Weapon::WName::Minigun), "", nullptr, 0, false, false));
  Weapon& tower = *Map::aWeaponPlace(plate->x, plate->y);
  tower.BuildingComplete(true);
  Fight::money = 5000;
  TutorManager::isActive = true;
  TutorManager::CheckUpLevelWeapons();
  ASSERT_EQ(TutorManager::stepNum, 10);
  engine::Object& finger = *tutor->fingerTouchPlate;
  ASSERT_TRUE(finger.activeInHierarchy());
  ASSERT_NE(finger.Find("Caption"), nullptr);
  EXPECT_TRUE(finger.Find("Caption")->activeSelf());
  EXPECT_EQ(finger.Find("Caption/Text")->GetComponent<engine::Text>()->text(),
            engine::Localization::Get("tower_upgrade"));

  scene.map->currSelectedObj = engine::Ref<engine::Component>(&tower);
  scene.map->fight->SetPause(true);
  scene.ui->OpenPanel("update");
  EXPECT_TRUE(scene.ui->updateWindow->object().activeSelf());
  EXPECT_FALSE(finger.activeInHierarchy()) << "the panel's pulsing button takes over";

  // Any other pointing of the finger says nothing.
  TutorManager::ShowOnScreen({400, 300, 0}, {200, 100}, 0);
  EXPECT_FALSE(finger.Find("Caption")->activeSelf());
}

}  // namespace
