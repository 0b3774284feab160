#include "bot_player.h"

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/night_mode.h"
#include "core/global_vars.h"
#include "fight_ui/circle_menu.h"
#include "fight_ui/ui_manager.h"
#include "towers/building_manager.h"
#include "towers/weapon.h"

namespace {

// A build menu's kind is built by its second tap: the first selects it.
constexpr int kTapsToBuild = 2;

}  // namespace

bool BotPlayer::CanBuildOn(MapCell plate) const {
  if (!Map::aMap.Contains(plate.x, plate.y) || Map::aMap(plate.x, plate.y) != MapObjType::Plate) return false;
  if (GlobalVars::FightMode == FightMode::Night && NightMode::instance)
    return NightMode::instance->IsBuildingPossible(plate.x, plate.y);
  return true;
}

bool BotPlayer::BuildMenuOpen() const {
  const UIManager* ui = UIManager::instance;
  return ui && ui->isCircleMenuEnabled && ui->weaponPanel;
}

bool BotPlayer::Build(MapCell plate, int kind) {
  if (!CanBuildOn(plate)) return false;
  map_.onMap(plate.x, plate.y);
  // A craft fight's plate takes its tower at the tap, without a menu.
  if (GlobalVars::FightMode != FightMode::Craft) {
    for (int tap = 0; tap < kTapsToBuild && BuildMenuOpen(); ++tap)
      UIManager::instance->weaponPanel->OnTowerButton(kind);
    // A menu left open (the money did not suffice) is closed as the player would, off the map.
    if (BuildMenuOpen()) map_.OnCloseBtnUpdWindow();
  }
  return Map::aWeaponPlace(plate.x, plate.y) != nullptr;
}

bool BotPlayer::Upgrade(Weapon& tower) {
  if (tower.isBase || tower.isBuilding || tower.isRemoving || tower.level >= GlobalVars::WeaponCurrLevel ||
      GlobalVars::FightMode == FightMode::Craft)
    return false;
  const int price = tower.updCost[static_cast<size_t>(tower.level - 1)];
  // The tower panel offers the upgrade only when the money suffices.
  if (Fight::money < price) return false;
  const int before = tower.level;
  // A tap on the tower selects it and pauses the fight; the panel's upgrade pays and resumes.
  map_.onMap(tower.mapX, tower.mapY);
  map_.currSelectedObj = &tower;
  if (Fight::instance) Fight::instance->SetPause(true);
  BuildingManager::LevelUp();
  if (Fight::isGlobalPause) map_.OnCloseBtnUpdWindow();
  return tower.level > before;
}
