#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "battlefield/enemy_name.h"
#include "battlefield/graph_node.h"
#include "battlefield/grid.h"
#include "enemies/picture_lift.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

class Baza;
class Fight;
class FuelBarrel;
class LifeLine;
class Map;
class RoadPiece;
class Skydiver;
namespace engine {
class SpriteRenderer;
}

// One hostile unit on the fight map: a ground vehicle, a soldier, a road flyer or an aircraft. A
// copy of its kind's template; the fight driver and its movement tween drive it. Its kind's
// numbers (life, reward, damage, speed, category, movement class) come from the kind table.
class Enemy : public engine::Component {
  ENGINE_COMPONENT(Enemy)

 public:
  // Target categories; towers choose targets and damage factors by them.
  enum class CategoryList { Solder = 0, Light, Middle, Truck, Heavy, FlyOnRoad, Stealth, FlyOther };

  // Height of an aircraft's visible copy above its ground shadow.
  static constexpr float FLY_OFFSET = 0.7f;
  // Seconds of fight time between two movement steps.
  static constexpr float kMovementStep = 0.2f;

  // The direction pictures: 8 for road units, 24 for aircraft; frame n shows entry n - 1.
  std::vector<engine::SpriteRef> sprites;
  CategoryList category = CategoryList::Solder;
  bool isAcc = false;         // on an acceleration tile: three times as fast
  bool isRoadShield = false;  // on a road-shield tile: takes no hits
  EnemyName enemyName = EnemyName::abrams;
  Path path;  // the remaining road path; entry 0 is the node last reached
  float totalLife = 0;
  float life = 0;
  bool deadFromEnergyStrike = false;
  float totalArmor = 0;
  float armor = 0;
  float totalShieldDome = 0;
  float shieldDome = 0;
  float acc = 1;  // speed in world units per second of the movement tween
  int cost = 0;
  bool flying = false;
  bool onRoad = true;
  engine::Tween tween;
  int baseDamage = 0;
  float OFFSET_X = 0;
  float OFFSET_Y = 0;
  engine::SpriteRenderer* sprR = nullptr;
  engine::Ref<engine::Object> child;  // the sprite child that carries the picture
  Map* map = nullptr;
  Fight* fight = nullptr;
  int dX = 0;
  int dY = 0;
  int mapX = 0;
  int mapY = 0;
  int currFrame = 0;
  int currStartIndex = 0;
  bool isArmor = false;
  bool isShieldDome = false;
  bool isBoss = false;
  float damageEarnTotal = 0;
  float damageEarn = 0;
  bool isFuelBarrel = false;
  engine::Ref<FuelBarrel> fuelBarrel;  // the barrel carried in escape mode
  std::vector<int> aFrames;
  std::vector<glm::vec3> tweenPath;
  bool isGift = false;
  float updateTimeCounter = 0;
  // The scara's healing range and the piligrim's freezing range.
  float rangeNum = 0;
  // The buggy's speed factor: 3 on its first path, dropping to 1 waypoint by waypoint.
  float accelerationScale = 1;
  int droidLevel = 0;
  // Status written by towers: an anti-air rocket is on its way; hidden from the launchers; standing
  // still in panic; slowed by a hologram.
  bool isRocketTarget = false;
  bool isHidden = false;
  bool isPanic = false;
  float panicTimer = 0;
  bool isFreeze = false;
  // Burning: the flame on the picture, the burn's clock, length, damage per step and earn factor.
  bool isFire = false;
  engine::Ref<engine::Object> fire;
  float fireTimer = 0;
  float fireDuration = 0;
  float fireDamage = 0;
  float fireEarn = 0;
  bool isVDV = false;  // a paratrooper soldier ("VDV": the airborne troops)
  // A flyer's visible copy, FLY_OFFSET above `sprR`, which becomes its ground shadow.
  engine::Ref<engine::SpriteRenderer> shadow;
  // What made the last hit, for the way the unit goes down: a tank throws the wreck away from
  // itself, a blast (mine, RPG, grenade) throws it along its way. A copy, not the shooter.
  enum class KillerKind { none, tank, blast };
  struct Killer {
    KillerKind kind = KillerKind::none;
    glm::vec3 position{0.0f};
  };
  Killer deadFrom;
  // The destruction's look, from the kind's template: explosions used in turn and their scale,
  // the crater, the kind's own wreck pieces and how many pieces fly at most, their scale, and the
  // weight in tons that makes heavy wrecks jump lower and spin less.
  std::vector<engine::TemplateRef> booms;
  int currBoomIndex = 0;
  float BoomsScale = 1;
  engine::TemplateRef voronkaOr{"effects/crater"};  // the crater (established name: a funnel)
  std::vector<engine::SpriteRef> charachterParts;   // odd spelling kept
  std::vector<engine::SpriteRef> ordinaryParts;
  int partMaxNum = 5;
  float startPartScale = 1;
  float massaTon = 4;
  int rotateDelta = 1;
  float rotateDeltaTime = 0.12f;
  // Dust behind the unit: whether it raises any, the chance of a puff per movement step, its size.
  bool isDust = true;
  float DustKoef = 0.2f;
  float DustScale = 1;
  float brUpkoef = 1;  // the picture's speed factor on a bridge ramp: 0.7 going up, 1.3 going down
  int deadRotateFrame = 1;
  // The bars over the unit, made with it.
  engine::Ref<LifeLine> lifeLine;
  // The shield's bubble over the picture while the dome holds; made the first time it does.
  engine::Ref<engine::Object> domeBubble;
  // The picture of the piligrim's freezing or the scara's healing range, sized to it.
  engine::Ref<engine::Object> rangeGO;
  // The boss star the unit wears: under the visible copy of a flyer, else under the sprite child.
  engine::Ref<engine::Object> bossStar;

  // Aircraft flight: the look-ahead point runs `delayPerPivot` seconds ahead on the same path.
  engine::Tween tweenFP;
  engine::Ref<engine::Object> flyPivot;
  float delayPerPivot = 0.4f;
  glm::vec3 endPoint{0.0f};
  Baza* bombedBaza = nullptr;
  MapCell bazaBPoint{};
  bool isBazaFlyPointComplete = false;
  int bombsNum = 0;  // bombs carried, from the template
  std::vector<engine::Ref<engine::Object>> bombs;
  int bombCount = 0;
  // The explosions of this unit's bombs, used in turn.
  std::vector<engine::TemplateRef> boomsForAirAttack{{"effects/boom_ground_a"}, {"effects/boom_ground_b"}};
  int currBoomAirAttackIndex = 0;
  // A hologram's slowdown of an aircraft: frames x speed counted against the total.
  float timeScaleTimer = 0;
  float timeScaleTimerTotal = 0;

  static void Describe(auto& type) {
    type.Field("sprites", &Enemy::sprites)
        .Field("enemyName", &Enemy::enemyName)
        .Field("child", &Enemy::child)
        .Field("OFFSET_X", &Enemy::OFFSET_X)
        .Field("OFFSET_Y", &Enemy::OFFSET_Y)
        .Field("rangeNum", &Enemy::rangeNum)
        .Field("rangeGO", &Enemy::rangeGO)
        .Field("bombsNum", &Enemy::bombsNum)
        .Field("booms", &Enemy::booms)
        .Field("BoomsScale", &Enemy::BoomsScale)
        .Field("voronkaOr", &Enemy::voronkaOr)
        .Field("charachterParts", &Enemy::charachterParts)
        .Field("ordinaryParts", &Enemy::ordinaryParts)
        .Field("partMaxNum", &Enemy::partMaxNum)
        .Field("startPartScale", &Enemy::startPartScale)
        .Field("massaTon", &Enemy::massaTon)
        .Field("boomsForAirAttack", &Enemy::boomsForAirAttack)
        .Field("isDust", &Enemy::isDust)
        .Field("DustKoef", &Enemy::DustKoef)
        .Field("DustScale", &Enemy::DustScale);
  }

  void SetStartParams();
  // Redraws the bars from life, armour and dome; ShowBars hides them when the unit goes down.
  void RedrawBars();
  void ShowDome(bool raised);
  void SetRange();
  void ShowBars(bool isShown);
  void SetStartArmorAndDome();
  void SetOffset(float range);

  void SetPathAndTween(const Path& currPath);
  void OnWaypoint(int index);
  static int GetCFrame(float deltaX, float deltaY);
  void SetFrame(int num);
  void OnUpdate();

  // Names what makes the next hit; shootInEnemy records it (or none) as the unit's killer.
  void HitFrom(KillerKind kind, glm::vec3 position) { pendingKiller_ = {kind, position}; }
  void shootInEnemy(float damage, float armorDamageKoef, float shieldDamageKoef, float THROUGH_shield,
                    float earnKoef, bool isHit);
  void CalculateDamage(float damage, float armorKoef, float shieldDomeKoef, float THROUGH_shield);
  // Sets the unit burning with a flame of the given template; a viper and a burning unit refuse.
  void fireEnemy(const std::string& fireOriginal, float fDmg, float fEarn, float _fireDuration);
  void CompleteFireScale();

  void checkDead();
  // Every death counts for the kill achievements, and a slowed one for the platform's too.
  void CountDeathForAchievements();
  void ComeToBase();
  void HideDestroeydEnemy();
  void VariantOfDead();
  void BoomSpawn();
  void VoronkaSpawn();
  void TechByPart();
  void InertionJump();
  void JumpAndBoom();
  void ReboundByFrame(glm::vec3 from);
  void OnCompleteJump(bool isFly);
  void DeadRotateByFrame();
  // The picture that shows the unit: a flyer's visible copy, else `sprR`.
  engine::SpriteRenderer* Picture() const;

  void StartFly(const std::vector<glm::vec3>& airPath, Baza* bazaBombed);
  void updateFly();
  void completeFlyToBaza();
  void completeFlyToEnd();
  // A shot-down flyer goes straight to `ground` in `seconds`, its visible copy sinking onto its
  // shadow on the way, and ends there.
  void CrashTo(glm::vec3 ground, float seconds);
  void OnFlyCrashComplete();
  bool IsAboveBaza() const;
  void BombDrop();
  void OnBombComplete(engine::Object& bomb);
  void CheckFlyTimeScale();

  // Drops a paratrooper that lands on the first node of `checkPath`, or on the carrier's cell.
  void StartSkyDiver(const Path* checkPath);
  void OnCompleteSkyDiver(Skydiver& sd);
  // A paratrooper touching down: a paratrooper soldier on a road cell, nothing elsewhere.
  static void LandSkyDiver(Skydiver& sd);

 private:
  void AttachBars();
  void CheckAccAndRoadShield();
  void SpeedUpOnStraight(bool straight);
  // The picture's climb over bridges: back down off the spans, ready, up a ramp, down a ramp.
  void ExtCheckBridgeUpOrDown(const RoadPiece* tile);
  void CheckBridge();
  void PrepareUpBridge();
  void childBridgeUp();
  void childBridgeDown();
  void SetEnemyIsRoadShield(bool enable);
  void CheckMedScara();
  void StartDust();
  // A paratrooper crawls while a tank has it in range, unless an anti-paratrooper flame tower does.
  void CheckVDV();
  void CheckPiligrimRange();
  // One burn step of the movement step.
  void BurnStep();
  void CheckCarrierKinds();
  void SpawnChildren();
  void StartFlyOnRoadFall();
  void OnCompleteFlyOnRoadFall();
  // Leaves a carried fuel barrel on the road, where other units may pick it up.
  void DropBarrel();
  Killer pendingKiller_;
  // The wreck's flight: the sprite child's tweens end and the bars hide first.
  engine::Object* StartWreckMotion();
  // Where the current path tween started: the point before its first waypoint.
  glm::vec3 tweenStart_{0.0f};
  // Identifies the current path tween, so that a replaced tween's late reports are ignored.
  int pathGeneration_ = 0;
  bool rangeScaled_ = false;  // the range has taken the fight mode's factor
  engine::Tween atvTween_;    // a quad bike's speed-up or slow-down of its path tween
  // The picture's climb on bridges, and how much of the current path tween's time it has been
  // given.
  PictureLift pictureLift_;
  float movementSeen_ = 0;
  // Hands the picture's climb the time the path tween has advanced since the last call.
  void FollowMovement();
};
