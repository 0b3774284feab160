#pragma once

#include <string>
#include <vector>

#include "battlefield/enemy_name.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// One kind's record of the encyclopedia; the texts shown come from the entry's terms.
struct EnemyInfoType {
  EnemyName name = EnemyName::abrams;
  std::string naim;  // odd spelling kept: the name
  std::string info;
};

// One entry of the encyclopedia: the kind's portrait, name and what it does and what beats it.
class InfoEnemyModule : public engine::Component {
  ENGINE_COMPONENT(InfoEnemyModule)

 public:
  engine::Ref<engine::Text> naimTxt;
  engine::Ref<engine::Text> infoTxt;
  engine::Ref<engine::Image> ico;
  EnemyName enemyName = EnemyName::abrams;
  EnemyInfoType info;
  int levelFrom = 0;

  static void Describe(auto& type) {
    type.Field("naimTxt", &InfoEnemyModule::naimTxt)
        .Field("infoTxt", &InfoEnemyModule::infoTxt)
        .Field("ico", &InfoEnemyModule::ico);
  }

  // Shows the kind: its portrait and the terms of its name and text.
  void SetKind(EnemyName kind);
};

// The encyclopedia window of the main menu: one entry per kind, listed once the player's best
// level comes within three levels of the kind's first level, the latest kinds on top.
class InfoEnemy : public engine::Component {
  ENGINE_COMPONENT(InfoEnemy)

 public:
  static constexpr int kEntryCount = 33;  // every kind but the boss ship
  static constexpr int kLevelsAhead = 3;
  static constexpr float kEntryHeight = 320;
  static inline std::vector<EnemyInfoType> enemiesInfo;
  // Set while the global map prepares its windows at a cold start: opening then stores nothing.
  static inline bool isPrewarm = false;

  std::string moduleOr;  // the entry template
  engine::Ref<engine::RectTransform> content;
  std::vector<InfoEnemyModule*> aModules;
  int counter = 0;

  static void Describe(auto& type) {
    type.Field("moduleOr", &InfoEnemy::moduleOr).Field("content", &InfoEnemy::content);
  }

  void Show();
  static bool IsCheckForNew();
  void PrepareModules();
  static void SetInfos();
  void SetContentSize();
  void Sort();
  InfoEnemyModule* GetModuleByName(EnemyName enemyName) const;

  // The highest level won in normal mode, 1 when none.
  static int MaxLastLevel();
};
