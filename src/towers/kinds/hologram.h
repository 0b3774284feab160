#pragma once

#include <span>
#include <vector>

#include "battlefield/effects/indicators.h"
#include "platform/render/gradient.h"
#include "platform/render/lightning_bolt.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "towers/weapon.h"

// The hologram: projects a field that slows the enemies in its range. Its modes add money
// (Dollar) or lightning discharges (Tesla); it raises its neighbours' damage and, in Dollar mode,
// their kill money. Its `damage` is the slow factor: the time scale it sets, lower is slower.
class Hologram : public Weapon {
  ENGINE_COMPONENT(Hologram)

 public:
  enum class HoloMode { Scull = 0, Dollar = 1, Tesla = 2 };  // Scull: the plain slowing field

  engine::Ref<engine::Object> holoAnimScull, holoAnimDollar, holoAnimTesla;
  engine::Ref<engine::Object> teslaStand;
  engine::Ref<engine::Object> rightMoneyLink, leftMoneyLink;
  engine::Ref<MoneyPlus> moneyPlus;  // "+" and the amount paid
  engine::Ref<engine::Object> dop;   // shown from level 5
  std::vector<engine::Ref<engine::LightningBolt>> lightings;
  engine::Ref<engine::Object> currAnim;
  HoloMode currMode = HoloMode::Scull;
  float teslaTimer = 0;
  float teslaTotalTime = 3000;
  float teslaDamage = 0;
  int dollarTimer = 0;
  int dollarTotalTime = 120;
  float Holo2MoneyPlus = 1;
  int currLightingIndex = 0;
  engine::Ref<engine::LightningBolt> heroLight;
  engine::Ref<engine::LineRenderer> heroLightLineRenderer;
  engine::Gradient normalColorGradient, deadColorGradient, panicColorGradient;

  static void Describe(auto& type) {
    Weapon::Describe(type);
    type.Field("holoAnimScull", &Hologram::holoAnimScull)
        .Field("holoAnimDollar", &Hologram::holoAnimDollar)
        .Field("holoAnimTesla", &Hologram::holoAnimTesla)
        .Field("teslaStand", &Hologram::teslaStand)
        .Field("rightMoneyLink", &Hologram::rightMoneyLink)
        .Field("leftMoneyLink", &Hologram::leftMoneyLink)
        .Field("moneyPlus", &Hologram::moneyPlus)
        .Field("dop", &Hologram::dop)
        .Field("lightings", &Hologram::lightings)
        .Field("heroLight", &Hologram::heroLight)
        .Field("heroLightLineRenderer", &Hologram::heroLightLineRenderer)
        .Field("normalColorGradient", &Hologram::normalColorGradient)
        .Field("deadColorGradient", &Hologram::deadColorGradient)
        .Field("panicColorGradient", &Hologram::panicColorGradient);
  }

  void SetStartParams() override;
  void Iteration();
  void SetMode(HoloMode mode);
  void SetSize();
  void playHolo();
  void stopHolo();
  bool isHoloPlaying() const { return holoPlaying_; }
  void StartMoneyPlus();
  void StartLighting(const Enemy& enemy);
  void HideLighting();
  void CheckForHeroShoot();
  void StartHeroLighting(const Enemy& enemy);
  // What an upgrade step adds for a hologram: the level-5 ring, the lightning damage, the field
  // size and, in crafting mode, the mode of the level.
  void OnLevelUp(float rangeFactor);

  void CheckHoloAround(std::span<const WeaponRef> aWeap);
  static void CheckNeighbors(std::span<const WeaponRef> aWeap);

 private:
  // Slows, discharges at and panics one enemy in the field.
  void Affect(Enemy& enemy, bool discharge);
  engine::Routine BeforeHideLighting();
  engine::Routine BeforeHideHeroLighting();
  bool holoPlaying_ = false;
};
