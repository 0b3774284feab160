#pragma once

#include "battlefield/fight_fixture.h"
#include "collections/heroes.h"
#include "core/constants.h"
#include "platform/render/sprite_renderer.h"
#include "towers/building_manager.h"
#include "towers/kinds/ghouse.h"
#include "towers/kinds/minigun.h"
#include "towers/kinds/pvo.h"
#include "towers/kinds/support.h"
#include "towers/kinds/tank.h"
#include "towers/range_radius.h"
#include "towers/weapon.h"
#include "towers/weapons_manager.h"

// A headless fight with towers: builds as the player's build menu does, and puts enemies where a
// test wants them.
class TowerFixture : public FightFixture {
 protected:
  void StartTowerFight(const std::vector<std::string>& rows, MapCell entry, MapCell base, int money = 5000) {
    Heroes::SetHeroes();
    StartFight(rows, entry, base, "");
    // The half-cell grid that scenery and towers cover, laid empty as the map's construction does.
    Map::shadowGrid = Grid<bool>(2 * Map::WIDTH, 2 * Map::HEIGHT, false);
    Fight::money = money;
    engine::Object* plate = engine::Object::Create("PlateX", &map->object());
    plate->AddComponent<engine::SpriteRenderer>();
    plate->SetActive(false);
    fight->plateX = plate->GetComponent<engine::SpriteRenderer>();
  }

  // What the build menu does: pause, pay, build.
  bool PlayerBuild(Weapon::WName kind, MapCell cell) {
    fight->SetPause(true);
    Fight::money -= Weapon::aCurrPrices[static_cast<size_t>(Weapon::KindIndex(kind))];
    map->currIMapClick = {static_cast<float>(cell.x), static_cast<float>(cell.y)};
    return BuildingManager::Build(static_cast<int>(kind), "", nullptr, 0, false, false);
  }

  // A finished tower of the kind on the cell, without payment.
  template <typename T>
  T* Finished(Weapon::WName kind, MapCell cell) {
    map->currIMapClick = {static_cast<float>(cell.x), static_cast<float>(cell.y)};
    EXPECT_TRUE(BuildingManager::Build(static_cast<int>(kind), "", nullptr, 0, false, true));
    return dynamic_cast<T*>(Map::aWeaponPlace(cell.x, cell.y));
  }

  // An enemy of a kind standing at a world point, joined to the fight, with no path ahead.
  Enemy* EnemyAt(const std::string& name, glm::vec3 at, bool armor = false, bool dome = false) {
    Enemy* enemy = map->enemyPool->InstantiateEnemy(name);
    enemy->SetStartParams();
    enemy->isArmor = armor;
    enemy->isShieldDome = dome;
    enemy->SetStartArmorAndDome();
    enemy->map = map;
    enemy->fight = fight;
    enemy->object().SetActive(true);
    enemy->object().transform().SetPosition(at);
    if (enemy->flying) enemy->onRoad = false;
    fight->AddEnemy(*enemy);
    return enemy;
  }

  // An enemy on a road cell that follows its path to the base.
  Enemy* EnemyOnRoad(const std::string& name, MapCell cell) {
    Enemy* enemy =
        EnemyAt(name, Map::iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), Map::ST));
    Path path = PathLogic::PathSelect({cell.x, cell.y});
    enemy->SetPathAndTween(PathLogic::DeletePiecesInPath(path));
    return enemy;
  }

  static glm::vec3 CellPoint(MapCell cell) {
    return Map::iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), Map::ST);
  }
};

// A road east along row 0 to the base at its end, with free plates beside it.
inline const std::vector<std::string> kPlatesRoad = {
    ".........B",
    " P  P  P  ",
    "          ",
};
