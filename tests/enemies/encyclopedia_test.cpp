/*
 * Checks the encyclopedia window of enemy kinds and the panel that shows which types a wave
 * brings. Both depend on the levels won, kept in the static levels_normal. InfoEnemy::Show lists
 * the kinds within reach and stores their number in the preferences, and IsCheckForNew reports
 * news until that has been done. The panel works in two steps: GenTypes turns the parsed waves
 * into type lists, then ShowByWaveNum switches the icons for one of them.
 */
#include <gtest/gtest.h>

#include <set>

#include "battlefield/wave_generator.h"
#include "battlefield/wave_manager.h"
#include "battlefield/wave_text.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/pref_keys.h"
#include "enemies/enemies_type_panel.h"
#include "enemies/info_enemy.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

class EncyclopediaTest : public testing::Test {
 protected:
  // The levels, the prewarm flag and the stored count do not belong to the scene, so resetting the
  // world is not enough. A thousand zeros mean that no level has been won.
  void SetUp() override {
    engine::World::Reset();
    engine::Tweens::Reset();
    GlobalVars::levels_normal.assign(1000, 0);
    InfoEnemy::isPrewarm = false;
    ExtPrefs::SetInt(pref_keys::kEnemyInfoCount, 0);
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Tweens::Reset();
  }

  InfoEnemy* OpenWindow() {
    engine::Object* made = engine::Templates::Instantiate("windows/enemy_info", nullptr);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value; callers get null instead.
    EXPECT_NE(made, nullptr);
    return made ? made->GetComponent<InfoEnemy>() : nullptr;
  }
};

TEST_F(EncyclopediaTest, ThirtyThreeEntriesEachNamedAndExplainedInEveryLanguage) {
  InfoEnemy* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  window->Show();
  ASSERT_EQ(window->aModules.size(), 33u);
  std::set<EnemyName> kinds;
  for (const std::string language : {"English", "Russian"}) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language)) << language;
    std::set<std::string> names;
    for (const InfoEnemyModule* entry : window->aModules) {
      // Both languages add to the same set, so it stays at 33 only if the second pass meets the
      // same kinds.
      kinds.insert(entry->enemyName);
      const std::string kind = EnemyNameToString(entry->enemyName);
      EXPECT_TRUE(engine::Localization::HasTerm("enemy_info_" + kind + "_name")) << language << " " << kind;
      EXPECT_TRUE(engine::Localization::HasTerm("enemy_info_" + kind + "_text")) << language << " " << kind;
      names.insert(engine::Localization::Get("enemy_info_" + kind + "_name"));
      EXPECT_TRUE(entry->ico->sprite) << kind << " has a portrait";
    }
    EXPECT_EQ(names.size(), 33u) << "every name is different";
  }
  EXPECT_EQ(kinds.size(), 33u);
  EXPECT_EQ(kinds.count(EnemyName::doomsday), 0u);
  // The current language is global, so it is set back for later tests.
  engine::Localization::SetCurrentLanguage("English");
}

TEST_F(EncyclopediaTest, ListsKindsWithinThreeLevelsLatestFirstAndClearsTheMark) {
  // Level n is stored at index n - 1.
  GlobalVars::levels_normal[41] = 3;  // level 42 won
  GlobalVars::MaxLastLevel = 42;
  EXPECT_TRUE(InfoEnemy::IsCheckForNew());
  InfoEnemy* window = OpenWindow();
  window->Show();
  WaveGenerator::SetEInfo();
  int reachable = 0;
  // Level 42 plus three gives 45. Each row that starts at or below it adds one, so the expected
  // length comes from the table itself and follows changes to it.
  for (const EInfo& row : WaveGenerator::aEInfo) reachable += row.levelFrom <= 45;
  EXPECT_EQ(window->counter, reachable);
  EXPECT_TRUE(window->GetModuleByName(EnemyName::chameleon)->object().activeSelf()) << "first level 45";
  EXPECT_TRUE(window->GetModuleByName(EnemyName::abrams)->object().activeSelf()) << "first level 42";
  EXPECT_FLOAT_EQ(window->content->sizeDelta().y, 320.0f * static_cast<float>(reachable));
  // Latest first: the listed entries' first levels never rise down the list.
  int previous = 1000;
  const engine::Object& list = window->content->object();
  for (size_t i = 0; i < list.childCount(); ++i) {
    const engine::Object* child = list.child(i);
    const auto* entry = child->GetComponent<InfoEnemyModule>();
    if (!entry || !child->activeSelf()) continue;
    EXPECT_LE(entry->levelFrom, previous);
    previous = entry->levelFrom;
  }
  // Show has stored the count, which is why the mark for news is gone afterwards.
  EXPECT_EQ(ExtPrefs::GetInt(pref_keys::kEnemyInfoCount, 0), reachable);
  EXPECT_FALSE(InfoEnemy::IsCheckForNew());
}

TEST_F(EncyclopediaTest, OpeningWhileTheMapPreparesStoresNothing) {
  // The same Show call as above, but the flag keeps the stored count at 0, so the player still
  // gets the mark.
  InfoEnemy::isPrewarm = true;
  OpenWindow()->Show();
  EXPECT_EQ(ExtPrefs::GetInt(pref_keys::kEnemyInfoCount, 0), 0);
}

TEST_F(EncyclopediaTest, WaveTypesComeOncePerWaveInOrderAndOnlyAfterLevelTwo) {
  WaveManager::aWaves =
      *ParseWaveText(
           "1 solder 2 1 9 0 0 0, 1 atv 2 1 9 0 0 0, 1 solder2 1 1 9 0 0 0, 2 barracuda 1 1 9 0 0 0, "
           "3 scara 1 1 9 0 0 0, 3 galaxy 1 1 9 0 0 0")
           .value;
  EnemiesTypePanel::GenTypes();
  using T = EnemiesTypePanel::TYPE;
  ASSERT_EQ(EnemiesTypePanel::aWaveTypes.size(), 3u);
  // The first number in the wave text is the wave, counted from 1, while the lists count from 0.
  // Wave 1 has three entries but two types, as solder2 adds nothing after solder.
  EXPECT_EQ(EnemiesTypePanel::aWaveTypes[0], (std::vector<T>{T::solders, T::light}));
  // A wave without types keeps its empty list; dropping it would shift the lists of later waves.
  EXPECT_TRUE(EnemiesTypePanel::aWaveTypes[1].empty()) << "barracuda brings no type";
  // The types follow the wave text: scara comes before galaxy, so spec stands before fly.
  EXPECT_EQ(EnemiesTypePanel::aWaveTypes[2], (std::vector<T>{T::spec, T::fly}));

  engine::Object* panelObject = engine::Object::Create("Panel");
  auto* panel = panelObject->AddComponent<EnemiesTypePanel>();
  for (auto* icon :
       {&panel->solders, &panel->light, &panel->heavy, &panel->onRoad, &panel->fly, &panel->spec})
    *icon = engine::Ref<engine::Object>(engine::Object::Create("Icon", panelObject));
  // The icons are filled in first, and SetStart comes before the static ShowByWaveNum, which has
  // no panel passed to it.
  panel->SetStart();
  EnemiesTypePanel::ShowByWaveNum(0);
  EXPECT_FALSE(panelObject->activeSelf()) << "not before level 2 is won";
  GlobalVars::levels_normal[1] = 1;
  EnemiesTypePanel::ShowByWaveNum(0);
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_TRUE(panel->solders->activeSelf() && panel->light->activeSelf());
  EXPECT_FALSE(panel->heavy->activeSelf() || panel->fly->activeSelf() || panel->spec->activeSelf());
}

}  // namespace
