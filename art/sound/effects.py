"""Every effect clip of the game: one recipe each, with the gain the game plays it at, so that
mastering can set how loud it is heard in the mix rather than how loud the file is."""

from effect_building import (build_ghouse, build_minigun, build_holo, build_tank, build_pvo,
                             build_azs, build_buldozer, build_radar, build_oil, build_katana,
                             build_tesla, build_topol, build_tower, update, mines_stand, welding,
                             weapon_teleport, hero_plant)
from effect_interface import (click_new, tab, error, win, lose, battle_lost, money_pay, res_get,
                              crystall_get, pick_up, pick_up_anything, hero_level_up, booster_rage,
                              booster_money, booster_ion_strike, card_plant, capsule_lock,
                              capsule3_cut_air, capsule3_glass)
from effect_weapons import (ghouse_shoot, explosion, tank_shoot, bullet_hit, soldier_die,
                            rocket_launch, azs_shoot, azs_sniper_shoot, lighting_damage,
                            air_strike, topol_missile_start, topol_explosion, katana_missile_start,
                            katana_explosion, agerichon_build, agerichon_shoot, doomsday_start,
                            doomsday_shoot, minigun_loop)

# The game's own level for a clip: positional effects start at 0.7, times the type's volume.
POS = 0.7

# How loud each kind of clip should be heard in play (loudest 0.3 s, dBFS).
# A busy fight stacks many of them, so they leave headroom: see art/sound/mix_preview.
HUGE, LOUD, SHOT, MEDIUM, SOFT, UI = -16.0, -19.0, -22.0, -23.0, -25.0, -26.0


EFFECTS = {}


def effect(name, recipe, played_gain, target_db, loop=False):
    EFFECTS[name] = {"recipe": recipe, "gain": played_gain, "target": target_db, "loop": loop}


effect("AirStrike", air_strike, POS * 0.9, LOUD)
effect("BattleLost", battle_lost, 1.0, LOUD)
effect("BuildGhouse", build_ghouse, POS, MEDIUM)
effect("BuildMinigun", build_minigun, POS, MEDIUM)
effect("BuildHolo", build_holo, POS, MEDIUM)
effect("BuildTank", build_tank, POS, MEDIUM)
effect("BuildPvo", build_pvo, POS, MEDIUM)
effect("BuildAzs", build_azs, POS, MEDIUM)
effect("BuildBuldozer", build_buldozer, POS, MEDIUM)
effect("BuildRadar", build_radar, POS, MEDIUM)
effect("BuildOil", build_oil, POS, MEDIUM)
effect("BuildKatana", build_katana, POS, MEDIUM)
effect("BuildTesla", build_tesla, POS, MEDIUM)
effect("BuildTopol", build_topol, POS * 0.9, MEDIUM)
for v in range(3):
    effect(f"ghouseShoots_{v + 1}", ghouse_shoot(v), POS * 0.4, SHOT)
for v in range(4):
    effect(f"explosions_{v + 1}", explosion(v), POS, LOUD)
for v in range(3):
    effect(f"tankShoots_{v + 1}", tank_shoot(v), POS, LOUD)
for v in range(4):
    effect(f"bulletsHits_{v + 1}", bullet_hit(v), POS * 0.6, SOFT)
for v in range(3):
    effect(f"soldierDies_{v + 1}", soldier_die(v), POS * 0.3, SOFT)
for v in range(3):
    effect(f"rocketLaunches_{v + 1}", rocket_launch(v), POS * 0.9, SHOT)
effect("azsShoot", azs_shoot, POS, SHOT)
effect("heroPlant", hero_plant, 0.9, MEDIUM)
effect("ClickNew", click_new, 0.7, UI)
effect("Tab", tab, 0.7, UI)
effect("Error", error, 0.7, SOFT)
effect("win", win, 1.0, LOUD)
effect("lose", lose, 1.0, LOUD)
effect("moneyPay", money_pay, 1.0, SOFT)
effect("resGet", res_get, 1.0, SOFT)
effect("crystallGet", crystall_get, 1.0, MEDIUM)
effect("pickUp", pick_up, 1.0, SOFT)
effect("pickUpAnything", pick_up_anything, 1.0, SOFT)
effect("heroLevelUp", hero_level_up, 1.0, MEDIUM)
effect("update", update, 0.9, MEDIUM)
effect("minesStand", mines_stand, 0.7, SOFT)
effect("buildTower", build_tower, POS * 0.7, MEDIUM)
effect("topolMissileStart", topol_missile_start, POS * 0.9, LOUD)
effect("topolExplosion", topol_explosion, POS * 0.9, HUGE)
effect("katanaMissileStart", katana_missile_start, POS * 0.9, SHOT)
effect("katanaExplosion", katana_explosion, POS * 0.9, LOUD)
effect("azsSniperShoot", azs_sniper_shoot, POS * 0.2, SHOT)
effect("lightingDamage", lighting_damage, POS * 0.2, SHOT)
effect("boosterRage", booster_rage, 0.9, MEDIUM)
effect("boosterMoney", booster_money, 0.9, MEDIUM)
effect("boosterIonStrike", booster_ion_strike, 0.9, LOUD)
effect("cardPlant", card_plant, 0.9, SOFT)
effect("welding", welding, 0.9, SOFT)
effect("weaponTeleport", weapon_teleport, 0.9, MEDIUM)
effect("agerichonBuild", agerichon_build, POS * 0.5, MEDIUM)
effect("agerichonShoot", agerichon_shoot, POS * 0.5, SHOT)
effect("doomsdayStart", doomsday_start, POS * 0.5, LOUD)
effect("doomsdayShoot", doomsday_shoot, POS * 0.5, LOUD)
effect("capsuleLock1", capsule_lock(0), 0.5, SOFT)
effect("capsuleLock2", capsule_lock(1), 0.5, SOFT)
effect("capsule3CutAir", capsule3_cut_air, 0.5, SOFT)
effect("capsule3Glass", capsule3_glass, 0.5, MEDIUM)
# A continuous roll sits under the single shots.
effect("minigun", minigun_loop, 0.15, SHOT - 5, loop=True)
