/*
 * Sets four kinds of tower against targets placed near them, checks how they aim and fire, and
 * saves a close picture of each one. The world runs frame by frame, and each tower is caught at
 * its first shot, before later frames can move the target or turn the turret. Then a tank shell is
 * followed to its burst. The pictures go to the temporary folder to be looked at; the test checks
 * only that they were saved.
 */
#include <filesystem>
#include <map>

#include "battlefield/effects/booms.h"
#include "core/logic.h"
#include "platform/app/app_loop.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"
#include "support/picture_window.h"
#include "towers/projectiles/rocket.h"
#include "towers/tower_fixture.h"

namespace {

using W = Weapon::WName;
constexpr float kCloseSize = 1.4f;

// The plates are three cells apart, so no tower has a neighbour that could change it or crowd its
// picture.
const std::vector<std::string> kShowRow = {
    "..........B",
    " P  P  P  P",
    "           ",
};

class TowersPictureTest : public WithPictureWindow<TowerFixture> {
 protected:
  // A close picture around a tower.
  void Shoot(engine::Camera& camera, const std::string& name, const Weapon& around) {
    const glm::vec3 at = around.position();
    camera.object().transform().SetPosition({at.x, at.y + 0.3f, -50});
    camera.orthographicSize = kCloseSize;
    // The picture is drawn into a texture of fixed size, from which the pixels can be read back
    // for the file.
    auto target = engine::RenderTexture::Create(kShotWidth, kShotHeight);
    camera.SetTargetTexture(target);
    camera.Render();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "iron-detour-towers";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(
        engine::Graphics::SavePng(folder / (name + ".png"), kShotWidth, kShotHeight, target->ReadPixels()));
  }
};

// Counts the shots of one kind that are in use. Those returned to the pool must not count, which
// is why IsSpawned is asked for each one found.
template <typename T>
int InAir() {
  int count = 0;
  for (auto* found : engine::World::FindComponents<T>(false))
    count += engine::Pool::IsSpawned(&found->object());
  return count;
}

TEST_F(TowersPictureTest, TurretsFaceTheirTargetsAndShotsLeaveTheMuzzle) {
  StartTowerFight(kShowRow, {0, 0}, {10, 0});
  auto* house = Finished<GHouse>(W::GHouse, {1, 1});
  auto* gun = Finished<Minigun>(W::Minigun, {4, 1});
  auto* tank = Finished<Tank>(W::Tank, {7, 1});
  auto* launcher = Finished<Pvo>(W::PVO, {10, 1});
  // Makes an enemy that survives the whole test, so each tower keeps its target and the burst can
  // be measured against a tank that is still there.
  const auto tough = [&](const char* name, glm::vec3 at) {
    Enemy* enemy = EnemyAt(name, at);
    enemy->life = enemy->totalLife = 100000;
    return enemy;
  };
  Enemy* houseTarget = tough("jeep", house->position() + glm::vec3(-0.6f, -0.35f, 0));
  Enemy* gunTarget = tough("jeep", gun->position() + glm::vec3(0.3f, -0.6f, 0));
  Enemy* tankTarget = tough("abrams", tank->position() + glm::vec3(-1.6f, 0.5f, 0));
  Enemy* flier = tough("fighter", launcher->position() + glm::vec3(-1.2f, -0.9f, 0));
  // Gives each target a depth equal to its height on the map: at y = 2.5 it gets z = 2.5. With the
  // camera at z = -50, a unit higher up lies farther back.
  for (Enemy* enemy : {houseTarget, gunTarget, tankTarget, flier})
    enemy->object().transform().SetPosition(enemy->object().transform().position() * glm::vec3(1, 1, 0) +
                                            glm::vec3(0, 0, enemy->object().transform().position().y));

  engine::Object* cameraObject = engine::Object::Create("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color(0.42f, 0.55f, 0.36f, 1);

  std::map<std::string, bool> shot;
  // Ends once all four pictures are taken or after 1200 frames, 20 seconds. The map remembers
  // which towers are done, so each is taken only once.
  for (int frame = 0; frame < 60 * 20 && shot.size() < 4; ++frame) {
    engine::World::RunFrame();
    if (!shot.contains("ghouse") && house->isShoot) {
      EXPECT_TRUE(house->towerFire->activeSelf());
      shot["ghouse"] = true;
      Shoot(*camera, "ghouse", *house);
    }
    if (!shot.contains("minigun") && gun->isShoot) {
      EXPECT_EQ(gun->_currFrame, Logic::gradToFrame(*gun, *gunTarget));
      shot["minigun"] = true;
      Shoot(*camera, "minigun", *gun);
    }
    if (!shot.contains("tank") && InAir<TankBullet>() > 0) {
      EXPECT_EQ(tank->_currFrame, Logic::gradToFrame(*tank, *tankTarget));
      // The muzzle's offset depends on the turret's frame, so it is looked up for the frame shown
      // now and added to the tank's position.
      const auto muzzle = Tank::frameToBulletXYR(tank->_currFrame);
      const TankBullet* shell = engine::World::FindComponent<TankBullet>();
      const glm::vec3 from = tank->position() + glm::vec3(muzzle[0], muzzle[1], 0);
      // The shell may already have flown a little when it is first seen, hence the margin of 0.2.
      EXPECT_LT(glm::distance(glm::vec2(shell->object().transform().position()), glm::vec2(from)), 0.2f);
      shot["tank"] = true;
      Shoot(*camera, "tank", *tank);
    }
    if (!shot.contains("pvo") && InAir<Rocket>() > 0) {
      EXPECT_EQ(launcher->_currFrame, Logic::gradToFrame(*launcher, *flier));
      shot["pvo"] = true;
      // A few physics steps later the rocket has turned to its heading.
      RunFrames(6);
      Shoot(*camera, "pvo", *launcher);
    }
  }
  // A tower that never fired within the limit is caught here, since its checks in the loop would
  // simply not have run.
  EXPECT_EQ(shot.size(), 4u);
  // The tank's shell bursts on its target: the explosion shows there.
  RunUntil([&] { return InAir<TankBullet>() > 0; }, 60 * 10);
  // First a shell must be in the air, then none: waiting only for an empty sky could succeed
  // before a shot was fired.
  RunUntil([&] { return InAir<TankBullet>() == 0; }, 120);
  RunFrames(4);
  int booms = 0;
  // Adds one for each explosion within 0.3 of the target, so a burst elsewhere on the map does not
  // count.
  for (auto* effect : engine::World::FindComponents<BoomEvents>(false))
    booms += glm::distance(glm::vec2(effect->object().transform().position()),
                           glm::vec2(tankTarget->object().transform().position())) < 0.3f;
  EXPECT_GT(booms, 0);
  Shoot(*camera, "tank_hit", *tank);
}

}  // namespace
