/*
 * Fills the enemy encyclopedia window and decides which kinds it lists. Show builds the entries on
 * first use, refreshes the wave table, stores the player's best level in GlobalVars::MaxLastLevel,
 * then switches, counts, sizes and orders the entries. The count goes to the preferences, where
 * IsCheckForNew compares it with the number of rows now within reach.
 */
#include "enemies/info_enemy.h"

#include <algorithm>

#include "battlefield/wave_generator.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/pref_keys.h"
#include "platform/scene/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

ENGINE_REGISTER(InfoEnemyModule);
ENGINE_REGISTER(InfoEnemy);

namespace {
constexpr int kHighestSortedLevel = 999;

const EInfo* RowOf(EnemyName kind) {
  for (const EInfo& row : WaveGenerator::aEInfo)
    if (row.naim == kind) return &row;
  return nullptr;
}
}  // namespace

void InfoEnemyModule::SetKind(EnemyName kind) {
  enemyName = kind;
  const std::string name = EnemyNameToString(kind);
  if (engine::Text* text = naimTxt.TryGet()) text->SetTerm("enemy_info_" + name + "_name");
  if (engine::Text* text = infoTxt.TryGet()) text->SetTerm("enemy_info_" + name + "_text");
  if (engine::Image* picture = ico.TryGet())
    picture->sprite = engine::SpriteRef::Named("enemy/" + name + "/portrait");
}

void InfoEnemy::SetInfos() {
  enemiesInfo.clear();
  for (int i = 0; i < kEntryCount; ++i) enemiesInfo.push_back({static_cast<EnemyName>(i), "", ""});
}

void InfoEnemy::PrepareModules() {
  if (enemiesInfo.empty()) SetInfos();
  // The entries are gathered once and kept as raw pointers, so none may be destroyed while this
  // window still uses the list.
  if (!aModules.empty()) return;
  aModules = object().GetComponentsInChildren<InfoEnemyModule>(true);
  // A window without entries of its own gets one per kind from the entry template.
  if (aModules.empty() && !moduleOr.empty() && content) {
    for (int i = 0; i < kEntryCount; ++i) {
      engine::Object* made = engine::Templates::Instantiate(moduleOr, &content->object());
      auto* entry = made ? made->GetComponent<InfoEnemyModule>() : nullptr;
      if (!entry) continue;
      entry->SetKind(static_cast<EnemyName>(i));
      aModules.push_back(entry);
    }
  }
  for (InfoEnemyModule* entry : aModules)
    for (const EnemyInfoType& record : enemiesInfo)
      if (record.name == entry->enemyName) entry->info = record;
}

int InfoEnemy::MaxLastLevel() {
  int best = 1;
  // The scan covers the whole list because a zero does not end it: values of 2, 0, 3, 0 give level
  // 3.
  for (size_t i = 0; i < GlobalVars::levels_normal.size(); ++i)
    if (GlobalVars::levels_normal[i] > 0) best = std::max(best, static_cast<int>(i) + 1);
  return best;
}

void InfoEnemy::Show() {
  PrepareModules();
  WaveGenerator::SetEInfo();
  counter = 0;
  GlobalVars::MaxLastLevel = MaxLastLevel();
  for (InfoEnemyModule* entry : aModules) {
    // A kind numbered 33 or higher, or one without a table row, ends up with a null row and is
    // hidden.
    const EInfo* row = static_cast<int>(entry->enemyName) < kEntryCount ? RowOf(entry->enemyName) : nullptr;
    // With a best level of 5, a kind that starts on level 8 is listed and one that starts on level
    // 9 is not.
    const bool listed = row && row->levelFrom <= GlobalVars::MaxLastLevel + kLevelsAhead;
    entry->object().SetActive(listed);
    if (!listed) continue;
    entry->levelFrom = row->levelFrom;
    ++counter;
  }
  SetContentSize();
  Sort();
  // Storing the count during a prewarm would make IsCheckForNew treat new kinds as seen before the
  // player opened the window.
  if (!isPrewarm) ExtPrefs::SetInt(pref_keys::kEnemyInfoCount, counter);
}

bool InfoEnemy::IsCheckForNew() {
  WaveGenerator::SetEInfo();
  int reachable = 0;
  for (const EInfo& row : WaveGenerator::aEInfo)
    reachable += row.levelFrom <= GlobalVars::MaxLastLevel + kLevelsAhead;
  // A stored count of 10 against 12 reachable rows reports something new. MaxLastLevel is used as
  // last stored, not worked out again here.
  return ExtPrefs::GetInt(pref_keys::kEnemyInfoCount, 0) < reachable;
}

void InfoEnemy::SetContentSize() {
  engine::RectTransform* rect = content.TryGet();
  if (!rect) return;
  // Needs the counter that Show has just filled: 10 listed entries give a height of 3200, and the
  // width is kept.
  rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(counter) * kEntryHeight});
}

void InfoEnemy::Sort() {
  // Each match jumps to the front, so climbing through the levels leaves the highest one on top. A
  // row with a first level outside 0 to 999 is not moved.
  for (int level = 0; level <= kHighestSortedLevel; ++level)
    for (const EInfo& row : WaveGenerator::aEInfo)
      if (row.levelFrom == level)
        if (InfoEnemyModule* entry = GetModuleByName(row.naim)) entry->object().SetAsFirstSibling();
}

InfoEnemyModule* InfoEnemy::GetModuleByName(EnemyName enemyName) const {
  for (InfoEnemyModule* entry : aModules)
    if (entry->enemyName == enemyName) return entry;
  return nullptr;
}
