#pragma once

#include <glm/glm.hpp>

#include <array>
#include <span>
#include <vector>

#include "enemies/enemy.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "towers/build_ui.h"

class Baza;
class Fight;

// A tower ("weapon"): everything the player builds on a plate, and the doomsday gun a level may
// place. The base of every tower kind; the kinds set their start values in SetStartParams.
class Weapon : public engine::Component {
  ENGINE_COMPONENT(Weapon)

 public:
  // Tower kinds. A built tower of kinds 1 to 10 marks its cell with MapObjType kind + 1.
  enum class WName {
    none = 0,
    GHouse = 1,  // siege house
    Minigun,
    Hologram,
    Tank,
    PVO,  // anti-air launcher
    AZS,  // flame tower
    Buldozer,
    Radar,
    Oilpump,
    Katana,     // rocket battery
    Agerichon,  // doomsday gun
  };
  static constexpr int KIND_NUM = 10;
  static constexpr int ATTACK_KIND_NUM = 6;
  static constexpr int MAX_LEVEL = 5;

  // Damage, radius and reload of each attack kind at the last set-up of the balance constants.
  static inline std::array<float, 3> GhouseStartParams{}, MinigunStartParams{}, HoloStartParams{},
      TankStartParams{}, PVOStartParams{}, AZSStartParams{};
  // The extremes an attack kind reaches at the top level: scales of the panels' bars.
  static inline float maxDamage = 0;
  static inline float maxRange = 0;
  static inline float maxFireRate = 100000;
  // Whether a hero tower of a kind stands, index = kind - 1.
  static inline std::array<bool, ATTACK_KIND_NUM> HeroesIsPlace{};
  // Build prices of the running fight, index = kind - 1.
  static inline std::array<int, KIND_NUM> aCurrPrices{};

  // Pictures and marks, from the tower's template.
  std::vector<engine::SpriteRef> mainLevelSpritres;  // main picture per level (odd spelling kept)
  engine::Ref<engine::Object> mainGO;
  engine::Ref<BuildUI> buildUI;
  engine::Ref<engine::Object> freezeIco;
  engine::Ref<engine::Object> buildUpFX;
  engine::Ref<engine::Object> friendIco;
  engine::Ref<engine::Object> rageIco;
  engine::Ref<engine::Object> upDamageIco;
  engine::Ref<engine::Object> upMoneyFrameIco;
  engine::Ref<engine::Object> heroIco;
  engine::Ref<engine::Object> heroWireMesh;
  // The light this tower casts in a night fight.
  engine::Ref<engine::Object> nightMask;

  float freezeTimer = 0;
  float freezeTotalTime = 5;
  // Build progress (counting up) or sale progress (counting down).
  float buildTimer = 0;
  float buildTotalTime = 10;
  bool isRadar = false;    // the radar's range bonus is applied
  bool isBlocked = false;  // frozen
  bool isBlockedA10 = false;
  bool isBuilding = false;
  bool isRemoving = false;
  // Attack ellipse: half-axes range across and range / 2 up and down.
  float range = 0;
  float deadZoneRange = 0;
  float damage = 0;
  float fireRate = 0;  // reload in battle ticks at speed 1
  glm::vec2 fireOffset{0.0f};
  engine::Ref<Enemy> currTarget;
  int timeCounter = 0;
  int level = 1;
  int cost = 0;  // the sale value
  WName buildName = WName::none;
  int mapX = 0;
  int mapY = 0;
  int rageTotalTime = 500;
  int rageTimer = 0;
  int toRageTotalTimer = 2000;
  int toRageTimer = 0;
  bool isRage = false;
  // Upgrade tables: entry i belongs to the step to level i + 2.
  std::vector<int> updCost = std::vector<int>(5, 0);
  std::vector<float> updDamage = std::vector<float>(5, 0.0f);
  std::vector<float> updRange = std::vector<float>(5, 0.0f);
  std::vector<float> updRate = std::vector<float>(5, 0.0f);
  bool isBase = false;  // a base's built-in tower: never selected, upgraded, sold or raging
  Baza* parentBaza = nullptr;
  Fight* fight = nullptr;
  float this_maxDamage = 0;
  float this_maxRange = 0;
  float this_maxFireRate = 0;
  float earnKoef = 1;
  float armorDamageKoef = 1;
  float shieldDamageKoef = 1;
  // Neighbour bonuses; 1 is none.
  float fromAZSDamageKoef = 1;
  float fromRadarDamageKoef = 1;
  float fromHoloDamageKoef = 1;
  float fromHoloEarnKoef = 1;
  bool isHero = false;
  float heroDamageKoef = 1;
  float heroRange = 1;
  float heroRate = 1;
  float heroTimeCounter = 1;
  engine::Ref<Enemy> heroTarget;
  int friendProcent = 0;
  bool damagePlusIsEnable = false;

  static void Describe(auto& type) {
    type.Field("mainLevelSpritres", &Weapon::mainLevelSpritres)
        .Field("mainGO", &Weapon::mainGO)
        .Field("buildUI", &Weapon::buildUI)
        .Field("freezeIco", &Weapon::freezeIco)
        .Field("buildUpFX", &Weapon::buildUpFX)
        .Field("friendIco", &Weapon::friendIco)
        .Field("rageIco", &Weapon::rageIco)
        .Field("upDamageIco", &Weapon::upDamageIco)
        .Field("upMoneyFrameIco", &Weapon::upMoneyFrameIco)
        .Field("heroIco", &Weapon::heroIco)
        .Field("heroWireMesh", &Weapon::heroWireMesh)
        .Field("fireOffset", &Weapon::fireOffset);
  }

  // The kind's start values, once when the tower is placed.
  virtual void SetStartParams() {}

  static void SetAllWeaponsPrices();
  static void SetStartWeaponsParams();
  static float multiplication(std::span<const float> arr);
  // Support buildings (kinds 7 to 10) never enter the tower loop.
  static bool IsDopBuilding(const Weapon& weap);
  static int KindIndex(WName kind) { return static_cast<int>(kind) - 1; }

  // The common tail of an attack kind's start values.
  void OnStarting();
  // The upgrade tables and the sale value.
  void setPricesAndApadates();
  void SetPlusMinusDamagePlate();
  void LevelUp();
  // Raises a tower just placed to level num without cost or build time.
  void InstanstlyLevelUp(int num);

  void StartBuilding();
  void BuildingComplete(bool isSilence);
  void BuildingProcess();
  // The pair check of the tower's kind (tanks, flame towers, Dollar holograms).
  void PairCheck(Fight& running);
  void StartRemoving();
  void RemovingComplete();
  void RemovingProcess();
  // Pauses or resumes the animation of a pump or radar while it builds or sells.
  void buildAndRemoveFreeze(bool freze);

  // true freezes for at least totalTimer; false is one step of the countdown.
  void SetFreeze(bool isEnabled, float totalTimer = 0);
  void ResetFreeze() { freezeTotalTime = 0; }
  void CheckRage();
  void EnableRAGE(bool enable);
  void SetHero(bool isEnable);
  void CheckHeroPerks(bool isEnable);
  void AddHeroExp(bool isForDead);
  void CheckIsHeroRemoving();
  void SetDamageIco();

  // The enemy behind a target handle while it lives: a dead, arrived or pooled enemy is gone.
  static Enemy* Living(const engine::Ref<Enemy>& target);

  // "Still there": neither sold nor hidden by a merge.
  bool IsStanding() const;
  glm::vec3 position() const;

 protected:
  void ShowRageIcon();
  void ShowObject(const engine::Ref<engine::Object>& part, bool show);
};

using WeaponRef = engine::Ref<Weapon>;
