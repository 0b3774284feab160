#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "battlefield/arr.h"
#include "battlefield/enemy_name.h"
#include "battlefield/graph_node.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"

class AirStrike;
class Booms;
class Boosters;
class DoomsdayManager;
class Enemy;
class InstWeapon;
class Tyre;
class Mines;
class Map;
class StormCloud;
class UIManager;
class WaveLineAnim;
class Weapon;
namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

// The fight driver: one component of the fight scene, under the map object. Its creation starts
// the level; afterwards it runs the fight frame by frame. Its statics are the fight-wide state that
// towers, enemies, panels and windows read.
class Fight : public engine::Component {
  ENGINE_COMPONENT(Fight)

 public:
  using EnemyRef = engine::Ref<Enemy>;
  using WeaponRef = engine::Ref<Weapon>;
  using WeaponArray = CowArray<WeaponRef>;

  // Battle ticks: a frame in which more than this much unpaused time has gathered.
  static constexpr float kBattleTickTime = 0.05f;
  // Battle ticks of one cycle: odd ones run the timers, even ones the building pass.
  static constexpr int kTicksPerCycle = 4;

  static inline int kTime = 1;  // the speed factor, 1 or 2
  static inline bool isGlobalPause = false;
  // Enemies off the map for a while (falling paratroopers, a reborn enemy): no wave is announced
  // or ended while there is one.
  static inline std::vector<EnemyRef> aNotVisibleEnemies;
  static inline int money = 12;
  // Every coin paid into the fight money by kills in this fight.
  static inline int allMoneyEarned = 0;
  static inline bool IsReplayLevel = false;
  static inline Fight* instance = nullptr;
  static inline bool isRestartLevelAfterDead = false;
  static inline bool isRestartLevelFromPause = false;
  static inline float DifficultyPercentage = 1.0f;

  UIManager* UIM = nullptr;
  // The paid boosters of the interface; started at every fight start, recharged by the timers.
  Boosters* boosters = nullptr;
  // The armour bar of the panel: its fill and its text.
  float baseArmorFill = 1;
  std::string baseArmorLineText;
  bool isBaseDisplayProcent = true;
  // The bar and its icon, which pulses at every hit; an escape battle shows its barrels there,
  // with the barrel bar and icon.
  engine::Ref<engine::Image> baseArmorLine;
  engine::Ref<engine::Image> baseArmorHeart;
  engine::SpriteRef greenBarrelLineSpr;
  engine::SpriteRef barrelSpr;
  Map* map = nullptr;
  CowArray<EnemyRef> aEnemy = std::make_shared<const std::vector<EnemyRef>>();
  float globalTimeCounter = 0;
  int updateIntCounter = 0;
  int currStartPointIndx = 0;
  std::vector<Path> aPathes;
  bool isWin = false;
  // The attack towers and the doomsday guns, which the tower loop drives; the support buildings,
  // which it does not. Sold and merged towers are hidden, not destroyed, and leave their list.
  CowArray<WeaponRef> aWeap = std::make_shared<const std::vector<WeaponRef>>();
  CowArray<WeaponRef> aBuldozers = std::make_shared<const std::vector<WeaponRef>>();
  CowArray<WeaponRef> aRadars = std::make_shared<const std::vector<WeaponRef>>();
  CowArray<WeaponRef> aOilpump = std::make_shared<const std::vector<WeaponRef>>();
  // The rocket batteries, and the heavy launcher two of them merged into (never both at once).
  CowArray<WeaponRef> aKatana = std::make_shared<const std::vector<WeaponRef>>();
  WeaponRef currTopol;
  // The base's air-strike formation, inactive between strikes.
  engine::Ref<AirStrike> airStrike;
  // The hero miniguns' burning tyres lying on the road.
  CowArray<engine::Ref<Tyre>> aTyre = std::make_shared<const std::vector<engine::Ref<Tyre>>>();
  // The mine stacks on the road, and the template they are made from.
  CowArray<engine::Ref<Mines>> aMines = std::make_shared<const std::vector<engine::Ref<Mines>>>();
  engine::TemplateRef minesOriginal{"towers/mines"};
  // The tower templates, and the picture that blinks on a refused plate.
  InstWeapon* weaponClass = nullptr;
  StormCloud* stormCloud = nullptr;  // the thundercloud of a storm level
  engine::Ref<engine::SpriteRenderer> plateX;
  engine::Ref<WaveLineAnim> waveLineAnim;  // the banner naming each wave
  // The effects: the object that holds their pool, and the templates of a kill's coin, a vehicle's
  // dust and its debris.
  engine::Ref<Booms> boomsClass;
  engine::TemplateRef coinOr;
  engine::TemplateRef DustOr;
  engine::TemplateRef TechPartOr;
  // The fight's own explosions, used in turn where a unit's own would hide under tall scenery or a
  // tower, and for wrecks that burst in the air.
  std::vector<engine::TemplateRef> ExtendedBooms{engine::TemplateRef{"effects/boom_ground_a"},
                                                 engine::TemplateRef{"effects/boom_ground_b"}};
  std::vector<engine::TemplateRef> ExtendedBoomsFly{engine::TemplateRef{"effects/boom_air"}};
  size_t ExtendedBoomsIndex = 0;
  size_t ExtendedBoomsIndexFly = 0;
  // The star over each child of a dying boss.
  engine::TemplateRef BossStarOr{"enemies/boss_star"};
  // The boss ships' control; the driver's own, else the map's, else made for the fight.
  DoomsdayManager* doomsdayManager = nullptr;

  static void Describe(auto& type) {
    type.Field("isBaseDisplayProcent", &Fight::isBaseDisplayProcent)
        .Field("plateX", &Fight::plateX)
        .Field("waveLineAnim", &Fight::waveLineAnim)
        .Field("boomsClass", &Fight::boomsClass)
        .Field("airStrike", &Fight::airStrike)
        .Field("coinOr", &Fight::coinOr)
        .Field("DustOr", &Fight::DustOr)
        .Field("TechPartOr", &Fight::TechPartOr)
        .Field("BossStarOr", &Fight::BossStarOr)
        .Field("baseArmorLine", &Fight::baseArmorLine)
        .Field("baseArmorHeart", &Fight::baseArmorHeart)
        .Field("greenBarrelLineSpr", &Fight::greenBarrelLineSpr)
        .Field("barrelSpr", &Fight::barrelSpr);
  }

  // The level's start; the demonstration fight has its own.
  virtual void Init();
  void CheckReplayLevel();
  void StartStaticClasses();
  void CheckWeaponLevel();
  // The effects' limits, and their live counters set back for the new level.
  void SetPlatformsRules();
  // The bases' own towers, when the research has bought them.
  void BuildBaseTowers();
  // The lesson or story scene of the level, when the scene has the tutorial's overlay.
  void StartTutor();
  // An escape battle's armour bar counts the barrels still at the bases.
  void SetEscapeModeUI();
  // Rebuilds the stored unfinished fight when this start takes it up; any other start drops it.
  void TakeUpStoredFight();

  // The battlefield's pause: acts only when the state changes.
  void SetPause(bool enabled);
  void SpeedX2();
  // Redraws the armour bar; the fight is lost (in survival: won) when the armour is gone.
  void SetBaseArmor(bool isRecovery);
  void PulseArmorIcon();
  void TimerListener(float currTimeDelta);
  void Loose();
  void StartWin();
  // The next explosion of the ground (or air) list at the point, drawn at the depth of its y.
  void PlayExtendedBoom(glm::vec3 at, bool isFly);
  // Appends an enemy to the map's array.
  void AddEnemy(Enemy& enemy);
  void RemoveEnemy(Enemy& enemy);
  // Makes `numOf` units of kind `nameOf`, each with `life`, at the dying unit's place, following
  // a copy of `path` (or a path searched from their cell when it is empty); they join the fight at
  // once. Nothing after a death by the energy strike. A paratrooper lands exactly on its cell.
  void MobIntoDieEnemy(Enemy& dying, int currFrame, const Path& path, int startPointIndex, int numOf,
                       EnemyName nameOf, float life, bool isSkyDiver);

 protected:
  void Created() override;
  void Frame() override;
  void ApplicationPause(bool paused) override;

 private:
  void RunBattleTick();
  void PayKillReward(Enemy& enemy);
  void SpawnCoin(const Enemy& enemy);
  // Pause or resume the particle systems and the animators under the map.
  void PauseParticles(bool paused);
  void PauseAnimators(bool paused);
  engine::Routine Win();
  engine::Routine ShowArmorPercentLater();
};
