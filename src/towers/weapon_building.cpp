/*
 * Takes a tower through building, upgrading and sale as timed states. StartBuilding raises
 * isBuilding and BuildingProcess counts buildTimer up to buildTotalTime, where BuildingComplete
 * settles pairs, merges, achievements and the picture. StartRemoving reuses the same two fields
 * for the sale, counting down to RemovingComplete. Both ends rerun the pair check and the
 * neighbour bonuses, since a tower that comes or goes can change them for others.
 */
#include <cmath>
#include <optional>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/night_mode.h"
#include "collections/achiv.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "enemies/storm_cloud.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "towers/build_ui.h"
#include "towers/building_manager.h"
#include "towers/kinds/azs.h"
#include "towers/kinds/hologram.h"
#include "towers/kinds/minigun.h"
#include "towers/kinds/support.h"
#include "towers/kinds/tank.h"
#include "towers/strikes/katana.h"
#include "towers/weapon.h"

namespace {

// A sale takes this much longer than the last building phase.
constexpr float kSaleTimeFactor = 1.3f;
// A radar sells in 20 steps; every bulldozer sale of a fight takes 5 steps longer than the last.
constexpr float kRadarSaleTime = 20;
constexpr float kBuldozerSaleStep = 5;

// What a finished build counts and sounds like, per kind.
struct KindAchievement {
  Weapon::WName kind;
  std::optional<AA> build;  // none for the doomsday gun
  SoundType sound;
};
// The oil pump has no row: its sound depends on isBig, so BuildingComplete handles it separately.
constexpr KindAchievement kBuildAchievements[] = {
    {Weapon::WName::GHouse, AA::BuildGhouse, SoundType::BuildGhouse},
    {Weapon::WName::Minigun, AA::BuildMinigun, SoundType::BuildMinigun},
    {Weapon::WName::Hologram, AA::BuildHolo, SoundType::BuildHolo},
    {Weapon::WName::Tank, AA::BuildTank, SoundType::BuildTank},
    {Weapon::WName::PVO, AA::BuildPVO, SoundType::BuildPvo},
    {Weapon::WName::AZS, AA::BuildAZS, SoundType::BuildAzs},
    {Weapon::WName::Buldozer, AA::BuildBuldozer, SoundType::BuildBuldozer},
    {Weapon::WName::Radar, AA::BuildRadar, SoundType::BuildRadar},
    {Weapon::WName::Katana, AA::BuildKatana, SoundType::BuildKatana},
    {Weapon::WName::Agerichon, std::nullopt, SoundType::agerichonBuild},
};

// The levels whose achievement asks for towers of one kind only.
struct SingleKindLevel {
  int level;
  Weapon::WName kind;
  AA achievement;
};
// Finishing another attack kind on such a level cancels the achievement: a tank on level 5 loses
// OnlyHologram. Support buildings do not count against it.
constexpr SingleKindLevel kSingleKindLevels[] = {
    {5, Weapon::WName::Hologram, AA::OnlyHologram}, {25, Weapon::WName::GHouse, AA::OnlyGhouse},
    {50, Weapon::WName::Minigun, AA::OnlyMinigun},  {150, Weapon::WName::Tank, AA::OnlyTank},
    {222, Weapon::WName::PVO, AA::OnlyPVO},         {300, Weapon::WName::AZS, AA::OnlyAZS},
};

bool IsAttackKind(Weapon::WName kind) {
  return static_cast<int>(kind) >= 1 && static_cast<int>(kind) <= Weapon::ATTACK_KIND_NUM;
}

}  // namespace

void Weapon::StartBuilding() {
  if (engine::Object* fx = buildUpFX.TryGet()) fx->SetActive(false);
  if (BuildUI* ui = buildUI.TryGet()) ui->ShowBuildOrRemove(level, true);
  buildTimer = 0;
  isBuilding = true;
  if (GlobalVars::FightMode == FightMode::Craft) buildTotalTime = 0;
  buildAndRemoveFreeze(true);
}

void Weapon::PairCheck(Fight& running) {
  switch (buildName) {
    // The cast relies on buildName: a tower marked Tank must really be a Tank object. The flame
    // tower and hologram are found by class instead.
    case WName::Tank: static_cast<Tank&>(*this).CheckTankAround(*running.aWeap); break;
    default: break;
  }
  if (auto* flame = dynamic_cast<Azs*>(this)) flame->CheckAzsAround(*running.aWeap);
  if (auto* hologram = dynamic_cast<Hologram*>(this)) hologram->CheckHoloAround(*running.aWeap);
}

void Weapon::BuildingProcess() {
  buildTimer += static_cast<float>(Fight::kTime);
  // Craft mode sets the total to 0, which the division below could not take. The total stays 1
  // afterwards.
  if (buildTotalTime == 0) buildTotalTime = 1;
  if (BuildUI* ui = buildUI.TryGet()) ui->SetFilling(buildTimer / buildTotalTime);
  if (buildTimer >= buildTotalTime) BuildingComplete(false);
}

// A silent finish still runs the pair and merge checks and refreshes the bonuses and the picture,
// but plays no sound, counts no achievement and shows no upgrade effect here.
void Weapon::BuildingComplete(bool isSilence) {
  buildTimer = buildTotalTime;
  if (BuildUI* ui = buildUI.TryGet()) ui->object().SetActive(false);
  isBuilding = false;
  buildAndRemoveFreeze(false);
  if (auto* gun = dynamic_cast<Minigun*>(this)) gun->ShowMeshOfLevel();
  Fight* running = fight;
  if (running) PairCheck(*running);
  // Upgrades complete here too, so level 1 limits the road check to the first build.
  if (auto* flame = dynamic_cast<Azs*>(this); flame && level == 1 && !isSilence && GLU::azs_Is_mines)
    flame->CheckRoadForMines();
  if (auto* pump = dynamic_cast<Oilpump*>(this); pump && !pump->isBig && GLU::other_Oil_unity)
    BuildingManager::checkOil(mapX, mapY, isSilence);
  const auto* battery = dynamic_cast<Katana*>(this);
  // The merge checks come before the counting below, so isBig is read there as the merge left it.
  if (battery && !battery->isBig && GLU::other_Is_Topol) BuildingManager::check2Katana(mapX, mapY);
  const bool countable = !isSilence && !(isBase && (buildName == WName::GHouse || buildName == WName::PVO));
  if (countable) {
    for (const auto& [kind, achievement, sound] : kBuildAchievements) {
      if (kind != buildName || (battery && battery->isBig)) continue;
      // Attack kinds count at level 1 only, so an upgrade adds nothing, though its sound still
      // plays. Support kinds count at each completion.
      if (achievement && (level == 1 || !IsAttackKind(kind))) Achiv::Collect(*achievement, 1);
      AFX::PlayPos(sound, position());
    }
    if (battery && battery->isBig) AFX::PlayPos(SoundType::BuildTopol, position());
    if (auto* pump = dynamic_cast<Oilpump*>(this)) {
      if (!pump->isBig) Achiv::Collect(AA::BuildOil, 1);
      AFX::PlayPos(pump->isBig ? SoundType::BuildOil2 : SoundType::BuildOil, position());
    }
    if (IsAttackKind(buildName))
      for (const auto& single : kSingleKindLevels)
        if (single.level == GlobalVars::CurrLevel && single.kind != buildName)
          Achiv::CollectCancel(single.achievement);
  }
  BuildingManager::RecomputeNeighbourBonuses();
  if (GlobalVars::FightMode == FightMode::Night && !isBase) NightMode::UpdateRangeWeap(*this);
  if (running && running->stormCloud) running->stormCloud->CheckCloudFreeze(*running->aWeap, false);
  if (IsAttackKind(buildName) || buildName == WName::Agerichon) {
    // Level 3 shows entry 2, and a level below 1 falls back to entry 0. A level beyond the list
    // keeps the picture it had.
    const auto picture = static_cast<size_t>(std::max(level, 1) - 1);
    if (engine::Object* main = mainGO.TryGet(); main && picture < mainLevelSpritres.size())
      if (auto* renderer = main->GetComponent<engine::SpriteRenderer>())
        renderer->sprite = mainLevelSpritres[picture];
    if (level > 1 && !isSilence)
      if (engine::Object* fx = buildUpFX.TryGet()) fx->SetActive(true);
  }
}

void Weapon::StartRemoving() {
  if (BuildUI* ui = buildUI.TryGet()) ui->ShowBuildOrRemove(level, false);
  if (buildName == WName::Buldozer) {
    // With numOfRemoving at 2 this gives 10, stretched below to 13 steps; the next sale starts
    // from 15.
    buildTotalTime = kBuldozerSaleStep * static_cast<float>(Buldozer::numOfRemoving);
    ++Buldozer::numOfRemoving;
  } else if (buildName == WName::Radar) {
    buildTotalTime = kRadarSaleTime;
  }
  if (GlobalVars::FightMode == FightMode::Craft) {
    buildTotalTime = buildTimer = 0;
  } else {
    // Total and timer start equal, so the bar begins full. A last phase of 10 gives 13 steps, and
    // the radar's 20 becomes 26.
    buildTotalTime = buildTimer = kSaleTimeFactor * buildTotalTime;
  }
  isRemoving = true;
  buildAndRemoveFreeze(true);
  if (fight && fight->stormCloud) fight->stormCloud->CheckCloudFreeze(*fight->aWeap, false);
}

void Weapon::RemovingProcess() {
  // The sale counts steps, whatever the speed.
  buildTimer -= 1;
  // In Craft mode both start at 0: the total becomes 1 for the division, and this first step ends
  // the sale.
  if (buildTotalTime == 0) buildTotalTime = 1;
  if (BuildUI* ui = buildUI.TryGet()) ui->SetFilling(buildTimer / buildTotalTime);
  if (buildTimer <= 0) RemovingComplete();
}

// BuildingManager hears of the sale before the pair check and the bonuses are rerun, so both work
// from the state after it. The object is switched off here, not destroyed.
void Weapon::RemovingComplete() {
  CheckIsHeroRemoving();
  buildTimer = 0;
  if (BuildUI* ui = buildUI.TryGet()) ui->object().SetActive(false);
  isRemoving = false;
  BuildingManager::RemoveWeaponComplete(*this);
  if (fight) PairCheck(*fight);
  if (auto* flame = dynamic_cast<Azs*>(this)) flame->HideSniperLine();
  BuildingManager::RecomputeNeighbourBonuses();
  object().SetActive(false);
  buildAndRemoveFreeze(false);
  Achiv::Collect(AA::RemoveBuild, 1);
}

// Resuming sets the animators to Fight::kTime, not 1, so they run on at the fight's speed. Kinds
// other than pump and radar are left untouched.
void Weapon::buildAndRemoveFreeze(bool freze) {
  if (buildName != WName::Oilpump && buildName != WName::Radar) return;
  for (auto* animator : object().GetComponentsInChildren<engine::Animator>(true))
    animator->speed = freze ? 0.0f : static_cast<float>(Fight::kTime);
}
