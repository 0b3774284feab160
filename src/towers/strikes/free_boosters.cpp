/*
 * Advances the charges of the mines, the air strike and the rocket batteries, and launches the
 * last two. Iteration turns a timer tick into one step, adds it to the static timers kept in
 * Mines, AirStrike and Katana, and redraws their lines. The launch methods unpause the fight,
 * fire, show the target marker and put the HUD and map mode back; they do not look at the charge.
 * Without a fight the public entry points do nothing, while a missing map or HUD is skipped.
 */
#include "towers/strikes/free_boosters.h"

#include <algorithm>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/pseudo_fight.h"
#include "core/glu.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "platform/render/sprite_renderer.h"
#include "towers/strikes/air_strike.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"

namespace {

// The erector stands up during the last seconds of the heavy launcher's charge.
constexpr float kTopolRaiseBefore = 6;
constexpr int kHeadOpenFrom = 3;    // a head at this frame or below opens when the charge is full
constexpr int kStandRaiseFrom = 2;  // a stand at this frame or below rises

bool IsIdle(const Weapon& launcher) { return !launcher.isBuilding && !launcher.isRemoving; }

// An empty handle stays null through the cast, so callers can test the result.
Katana* TopolOf(const Fight& fight) { return static_cast<Katana*>(fight.currTopol.TryGet()); }

}  // namespace

void FreeBoosters::Iteration(float currTimeDelta) {
  if (PseudoFight::isPseudoFightEnebled || !fight) return;
  // Timer ticks come every other battle tick: the factor 2 stands for the one in between.
  const float step = 2 * currTimeDelta * static_cast<float>(Fight::kTime);
  RechargeMines(step);
  RechargeAirStrike(step);
  // Batteries and the heavy launcher share Katana::currTime, so just one of the two branches may
  // advance it in a tick.
  if (!fight->aKatana->empty())
    DriveBatteries(step);
  else if (TopolOf(*fight))
    DriveTopol(step);
}

void FreeBoosters::RechargeMines(float step) {
  if (Mines::globalLevel <= 0 || Mines::globalTimer >= Mines::globalTotalTimer) return;
  Mines::globalTimer = std::min(Mines::globalTimer + step, Mines::globalTotalTimer);
  UIManager::SetMinesLine();
}

void FreeBoosters::RechargeAirStrike(float step) {
  if (GLU::baza_Num_air_attack <= 0 || AirStrike::currTime >= AirStrike::totalTime) return;
  // With a total of 80, a charge of 79.95 plus 0.08 is cut to exactly 80; from the next tick the
  // test above stops both charging and redrawing.
  AirStrike::currTime = std::min(AirStrike::currTime + step, AirStrike::totalTime);
  UIManager::SetAirStrikeLine();
}

// The batteries share one charge: it grows by a single step a tick however many stand idle, and
// not at all while every battery is being built or removed.
void FreeBoosters::DriveBatteries(float step) {
  bool someIdle = false;
  const auto launchers = fight->aKatana;
  for (const auto& handle : *launchers) {
    auto* battery = static_cast<Katana*>(handle.TryGet());
    if (!battery) continue;
    if (battery->isBuilding) {
      battery->BuildingProcess();
    } else if (battery->isRemoving) {
      battery->RemovingProcess();
    } else {
      someIdle = true;
      engine::SpriteRenderer* cover = battery->close.TryGet();
      if (Katana::currTime < Katana::totalTime) {
        if (cover && !cover->enabled()) cover->SetEnabled(true);
      } else if (battery->headIndex <= kHeadOpenFrom) {
        // Asked again on each tick until headIndex passes the limit; the battery ignores the
        // request while its head is moving.
        battery->KatanaOpenOrClose(true);
        if (cover) cover->SetEnabled(false);
      }
    }
  }
  if (!someIdle || Katana::currTime >= Katana::totalTime) return;
  Katana::currTime = std::min(Katana::currTime + step, Katana::totalTime);
  UIManager::SetKatanaLine(Katana::currTime, Katana::totalTime);
}

void FreeBoosters::DriveTopol(float step) {
  // Dereferenced without a test: Iteration calls this only after finding a heavy launcher.
  Katana& topol = *TopolOf(*fight);
  if (topol.isBuilding) {
    topol.BuildingProcess();
    return;
  }
  if (topol.isRemoving) {
    topol.RemovingProcess();
    return;
  }
  Katana::currTime = std::min(Katana::currTime, Katana::totalTime);
  UIManager::SetKatanaLine(Katana::currTime, Katana::totalTime);
  if (Katana::currTime >= Katana::totalTime) return;
  // Clamped before it is drawn at the next tick.
  Katana::currTime += step;
  // With a total of 60 the stand begins to rise once the charge reaches 54.
  if (Katana::totalTime - Katana::currTime <= kTopolRaiseBefore && topol.headIndex <= kStandRaiseFrom)
    topol.TopolOpenOrClose(true);
}

bool FreeBoosters::IsKatanaReady() {
  if (!fight) return false;
  // A heavy launcher decides alone: while it is being built or removed the answer is no.
  if (const Katana* topol = TopolOf(*fight)) return IsIdle(*topol);
  return std::ranges::any_of(*fight->aKatana, [](const Fight::WeaponRef& handle) {
    const Weapon* battery = handle.TryGet();
    return battery && IsIdle(*battery);
  });
}

void FreeBoosters::KatanaShoot(glm::vec3 coords) {
  if (!fight) return;
  const glm::vec2 target{coords.x, coords.y};
  fight->SetPause(false);
  if (Katana* topol = TopolOf(*fight)) {
    topol->ShootTopol(target, *fight);
    topol->setSelecter(true, {target, 0});
    KatanaShootComplete();
    return;
  }
  bool markerShown = false;
  const auto launchers = fight->aKatana;
  for (const auto& handle : *launchers) {
    auto* battery = static_cast<Katana*>(handle.TryGet());
    if (!battery || !IsIdle(*battery)) continue;
    // The marker belongs to the first battery that fires: it hides it when its rockets have landed.
    if (!markerShown) {
      battery->setSelecter(true, {target, 0});
      markerShown = true;
    }
    // Every idle battery fires at the same point, each scattering its own rockets around it.
    battery->ShootKatana(target, *fight);
  }
  // Reached even when no battery was idle, so the strike's map mode is left in any case.
  KatanaShootComplete();
}

// Runs at the launch and again when the heavy rocket lands, so it may only set states, not count
// anything.
void FreeBoosters::KatanaShootComplete() {
  if (UIManager* hud = UIManager::instance) {
    if (hud->katanaBtn) hud->katanaBtn->object().SetActive(true);
    if (hud->katanaCancel) hud->katanaCancel->SetActive(false);
  }
  if (map) map->switchMode("main");
}

void FreeBoosters::AirStrikeShoot(glm::vec3 coords) {
  if (!fight) return;
  fight->SetPause(false);
  AirStrike* strike = fight->airStrike.TryGet();
  if (!strike) {
    if (map) map->switchMode("main");
    return;
  }
  // EndFlight left the object inactive, so it is woken before the flight starts.
  strike->object().SetActive(true);
  strike->StartFly({coords.x, coords.y}, *fight);
  strike->setSelecter(true, {coords.x, coords.y, 0});
}

void FreeBoosters::AirStrikeComplete() {
  if (UIManager* hud = UIManager::instance) {
    if (hud->AirStrikeBtn) hud->AirStrikeBtn->object().SetActive(true);
    if (hud->AirStrikeCancel) hud->AirStrikeCancel->SetActive(false);
  }
  if (map) map->switchMode("main");
  // StartFly calls this once per flight, which makes it the place to count.
  ++WinWindow::StatAirStrike;
}
