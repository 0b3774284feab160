/*
 * Fills the chapter's grid of sectors and handles taps on them. AfterConstructMap runs for a newly
 * built map: SetLevels places the numbered sectors as fogged or green, then AnalyzeAvailable
 * reddens those within reach, which needs the neighbours in place. OnSector turns a tap into a
 * selection, an entry into the sector or a notice. A selection also sets GLU::other_Sector_damage
 * from the fully won neighbours, so the choice on the map changes shared balance data.
 */
#include "battlefield/map.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "fight_ui/tutor_manager.h"
#include "global_map/chapter_map.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "global_map/levels_utils.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"

namespace {

constexpr int kFullNormal = 100;
constexpr float kArrowGrowSeconds = 0.5f;
constexpr float kArrowStartScale = 0.001f;
// The bonus per neighbour is kept in hundredths of a percent: 500 is 5%, or 0.05 after the
// division.
constexpr float kHundredthsOfPercent = 10000;
// A sector selected near the top of the view is brought down to leave room for its mode window.
constexpr float kModeWindowRoom = 6.5f;
constexpr float kModeWindowCameraSeconds = 0.4f;

// A step to an adjoining cell and the number passed to GSector::Arrow for that side.
// AnalyzeAvailable uses the steps alone.
struct Neighbour {
  int dx;
  int dy;
  int arrow;
};
// The order of the arrows' test: x - 1, x + 1, y - 1, y + 1.
constexpr Neighbour kArrowNeighbours[] = {{-1, 0, 2}, {1, 0, 4}, {0, -1, 1}, {0, 1, 3}};

}  // namespace

void GlobalManager::AfterConstructMap(const std::vector<MapCell>& startMapPoints) {
  numCounter = LevelsUtils::GetStartNumCounter(GlobalVars::CurrChapter);
  startSectorPositions = startMapPoints;
  // One sector cell covers four map cells a side; the division drops a remainder, so 50 gives 12.
  WIDTH = Map::WIDTH / 4;
  HEIGHT = Map::HEIGHT / 4;
  engine::log::Debug("sector grid {} x {}", WIDTH, HEIGHT);
  sectors = Grid<GSector*>(WIDTH, HEIGHT, nullptr);
  SetLevels();
  AnalyzeAvailable();
  if (!isCheckWinAndGetRes) CheckWinAndGetRes();
}

void GlobalManager::SetLevels() {
  Map* chapter = map.TryGet();
  if (!chapter) return;
  const SectorNumbering numbering = ChapterMap::Number(chapter->BGGraph, startSectorPositions, numCounter);
  for (const SectorPlace& place : numbering.sectors) {
    // Sectors are children of the map's object and are destroyed with it, so the plain pointers in
    // the grid are good only as long as that map.
    engine::Object* made = engine::Templates::Instantiate(gSectorOr.path, &chapter->object());
    GSector* sector = made ? made->GetComponent<GSector>() : nullptr;
    if (!sector) {
      engine::log::Error("a sector cannot be made: {}", engine::Templates::LastError());
      return;
    }
    sector->isStart = place.isStart;
    // PlaceSector takes the level from numCounter, so the counter is set from the numbering before
    // the call.
    numCounter = place.level;
    PlaceSector(*sector, place.cell.x, place.cell.y);
  }
  if (numbering.complete && sectorsNumTxt)
    sectorsNumTxt->SetText(engine::Localization::LabelValue(engine::Localization::Get("Секторов"),
                                                            std::to_string(numbering.sectors.size())));
}

void GlobalManager::PlaceSector(GSector& sector, int X, int Y) {
  const glm::vec3 at = Map::iMapToStage(static_cast<float>(X), static_cast<float>(Y), kSectorStep);
  sector.transform().SetLocalPosition({at.x, at.y, 0});
  sector.SetSelectersCoordZ(at.y);
  if (sectors.Contains(X, Y)) sectors(X, Y) = &sector;
  sector.coordX = X;
  sector.coordY = Y;
  sector.allWIDTH = WIDTH;
  sector.allHEIGHT = HEIGHT;
  sector.GM = this;
  sector.levelNum = numCounter;
  if (LevelsUtils::NormalResult(sector.levelNum) <= 0)
    sector.SetFog();
  else
    sector.SetGreen();
  // Comes after the choice of fog or green so that it has the last word on the state;
  // AnalyzeAvailable leaves a sector under attack as it is.
  sector.SetUnderAttack();
  ++numCounter;
}

// True for a cell that BGGraph marks and no sector has taken. The bounds are tested before either
// grid is read, and without a map the answer is false.
bool GlobalManager::IsEmptySector(int X, int Y) const {
  const Map* chapter = map.TryGet();
  return chapter && chapter->BGGraph.Contains(X, Y) && chapter->BGGraph(X, Y) && sectors.Contains(X, Y) &&
         !sectors(X, Y);
}

GSector* GlobalManager::SectorAt(int X, int Y) const {
  return sectors.Contains(X, Y) ? sectors(X, Y) : nullptr;
}

void GlobalManager::AnalyzeAvailable() {
  for (int x = 0; x < WIDTH; ++x)
    for (int y = 0; y < HEIGHT; ++y) {
      GSector* sector = sectors(x, y);
      // Only a sector with a result of 0 can turn red. Red does not count as green for the
      // neighbours, so the order of the scan does not change the outcome.
      if (!sector || LevelsUtils::NormalResult(sector->levelNum) != 0) continue;
      if (sector->currState == SectorState::UnderAttack) continue;
      bool nearGreen = false;
      for (const Neighbour& step : kArrowNeighbours) {
        const GSector* near = SectorAt(x + step.dx, y + step.dy);
        if (near && near->currState == SectorState::Green) nearGreen = true;
      }
      if (nearGreen || sector->isStart) sector->SetRed();
    }
}

GSector* GlobalManager::GetGSectorByLevel(int level) const {
  for (int x = 0; x < WIDTH; ++x)
    for (int y = 0; y < HEIGHT; ++y)
      if (sectors(x, y) && sectors(x, y)->levelNum == level) return sectors(x, y);
  return nullptr;
}

void GlobalManager::OnSector(MapCell cell) {
  if (!sectors.Contains(cell.x, cell.y)) {
    DisableCurrSelect();
    AFX::Play(SoundType::Click);
    return;
  }
  // In this step of the lesson only the lesson's cell answers; taps on other cells of the grid are
  // dropped without a sound.
  if (TutorManager::isActive && TutorManager::stepNum == 6 && !(cell == TutorManager::iMapV)) return;
  GSector* sector = sectors(cell.x, cell.y);
  if (!sector) {
    DisableCurrSelect();
    AFX::Play(SoundType::Click);
    return;
  }
  if (sector->levelNum >= GlobalVars::CURR_END_LEVEL) {
    OpenUnderConstructWindow();
    return;
  }
  const bool isSelected = currSelectedSector.TryGet() == sector;
  const int result = LevelsUtils::NormalResult(sector->levelNum);
  // A second tap on the selected sector enters it while its normal mode is unfinished. At 100 the
  // tap only plays the click and the selection stays.
  if (isSelected && result < kFullNormal) {
    sector->InNormalMode();
    return;
  }
  if (sector->currState == SectorState::Fog) {
    DisableCurrSelect();
    AFX::Play(SoundType::Click);
    return;
  }
  if (!isSelected) {
    DisableCurrSelect();
    engine::Camera* camera = engine::Camera::main();
    const float sectorY = sector->transform().position().y;
    if (camera && result == kFullNormal) {
      const float cameraY = camera->transform().position().y;
      const float room = camera->orthographicSize - kModeWindowRoom;
      // With an orthographicSize of 10, room is 3.5. A sector at y 6 is 5 above a camera at y 1,
      // so the camera goes to 2.5 and the sector ends 3.5 above its centre.
      if (sectorY - cameraY > room) {
        engine::Tweens::Kill(*camera);
        engine::Tweens::MoveY(camera->transform(), sectorY - room, kModeWindowCameraSeconds)
            .SetTarget(*camera);
      }
    }
    sector->Select();
    sector->object().SetAsLastSibling();
    currSelectedSector = engine::Ref<GSector>(sector);
    MakeArrowsAround(*sector);
  }
  AFX::Play(SoundType::Click);
}

void GlobalManager::MakeArrowsAround(GSector& sector) {
  arrowCounter = 0;
  if (sector.currState != SectorState::UnderAttack) {
    for (const Neighbour& step : kArrowNeighbours) {
      const GSector* near = SectorAt(sector.coordX + step.dx, sector.coordY + step.dy);
      if (!near || near->currState != SectorState::Green ||
          LevelsUtils::NormalResult(near->levelNum) != kFullNormal)
        continue;
      engine::Object* arrow = sector.Arrow(step.arrow);
      if (!arrow) continue;
      arrow->SetActive(true);
      arrow->transform().SetLocalScale(glm::vec3(kArrowStartScale));
      engine::Ref<GlobalManager> self(this);
      engine::Tweens::Scale(arrow->transform(), sector.arrowScale, kArrowGrowSeconds)
          .SetTarget(*arrow)
          .OnComplete([self] {
            if (self) self->OnCompleteArrow();
          });
      ++arrowCounter;
    }
    // The shown bonus stays at zero while the arrows grow; OnCompleteArrow writes the real value.
    sector.SetArrowExtendedProcent(0);
  }
  // With a bonus of 500 and three arrows this gives 1 + 1500 / 10000 = 1.15. The 1.0 case also
  // clears the factor left by the sector selected before.
  GLU::other_Sector_damage =
      arrowCounter > 0 ? 1 + static_cast<float>(GLU::other_Sector_neighbors_plus_damage * arrowCounter) /
                                 kHundredthsOfPercent
                       : 1.0f;
}

void GlobalManager::OnCompleteArrow() {
  // Runs once for each arrow that finishes growing, with the same value; the selection may have
  // been dropped by then.
  if (arrowCounter > 0 && currSelectedSector)
    currSelectedSector->SetArrowExtendedProcent(GLU::other_Sector_neighbors_plus_damage);
}

void GlobalManager::DisableCurrSelect() {
  GSector* sector = currSelectedSector.TryGet();
  // The sector can be gone together with its map; then only the handle is left to reset.
  if (!sector) {
    currSelectedSector.Reset();
    return;
  }
  sector->UnSelect();
  sector->HideArrows();
  sector->SetArrowExtendedProcent(0);
  currSelectedSector.Reset();
}

void GlobalManager::OpenUnderConstructWindow() {
  if (!instance || !instance->underConstructDialog) return;
  instance->underConstructDialog->SetActive(true);
  GLMainMenu::ShowMainButtons(false, true);
}

void GlobalManager::HideUnderConstructDialog() {
  if (underConstructDialog) underConstructDialog->SetActive(false);
  GLMainMenu::ShowMainButtons(true, false);
}
