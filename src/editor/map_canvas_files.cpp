// Saving and opening level files through the file dialogs, and handing the level to a test fight.
#include <fmt/format.h>

#include "battlefield/calc_balance.h"
#include "battlefield/map.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "editor/map_canvas.h"
#include "editor/test_fight_return.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/templates.h"
#include "platform/services/file_dialog.h"

namespace {

// A test fight of a map without a level number runs as the first level.
constexpr int kDefaultLevel = 1;

}  // namespace

void MapCanvas::Save() {
  if (editor_->filename.empty()) {
    SaveAs();
    return;
  }
  editor_->Save();
  filename = editor_->filename;
}

void MapCanvas::SaveAs() {
  const std::string proposed = LevelEditor::getFileName(editor_->filename);
  const bool shown =
      engine::FileDialog::Save("Save File", "", proposed, "txt", [this](const std::string& path) {
        if (path.empty() || !instance) return;
        editor_->SaveAs(path);
        filename = editor_->filename;
      });
  if (!shown) SetConsole("no file dialog could be shown");
}

void MapCanvas::Load() {
  const bool shown = engine::FileDialog::Open("Open File", "", "txt", [this](const std::string& path) {
    if (path.empty() || !instance) return;
    if (editor_->Load(path)) {
      filename = editor_->filename;
      CentreCamera();
    }
  });
  if (!shown) SetConsole("no file dialog could be shown");
}

void MapCanvas::MyAtvDamageOnRoad() {
  const auto& paths = editor_->balance.GlobalPathes;
  if (paths.empty() || !paths[0] || paths[0]->size() < 2) return;
  const Path& path = *paths[0];
  const EditorLevel& level = editor_->level;
  Map::OFFSETX = level.OFFSETX;
  Map::OFFSETY = level.OFFSETY;
  glm::vec3 from = level.iMapToStage(static_cast<float>(path[0].x), static_cast<float>(path[0].y), kRoadStep);
  const glm::vec3 to =
      level.iMapToStage(static_cast<float>(path[1].x), static_cast<float>(path[1].y), kRoadStep);
  from.z = from.y - 1;
  if (atv_) engine::Object::Destroy(atv_.get());
  atv_ = engine::Templates::Instantiate("editor/quad_bike", from, layerMarkers.get());
  // Eight body pictures, one for every three of the 24 directions.
  constexpr int kDirectionsPerPicture = 3;
  const int frame = (Logic::gradToFrameFlyXY(from, to) - 1) / kDirectionsPerPicture + 1;
  if (atv_)
    if (auto* sprite = atv_->GetComponent<engine::SpriteRenderer>())
      sprite->sprite = engine::SpriteRef::Named(fmt::format("enemy/atv/body_{:02d}", frame));
}

void MapCanvas::TestMapFromEditor() {
  const EditorLevel& level = editor_->level;
  if (!editor_->filename.empty() || level.aStartPoints.empty() || level.aEndPoints.empty()) {
    // A level that cannot be fought is saved when named, but not asked for a name.
    if (!editor_->filename.empty()) editor_->Save();
    StartTestFight();
    return;
  }
  // A level without a name is asked for one first. A cancelled dialog, or one that cannot be
  // shown (its answer is then ""), fights the level unsaved.
  engine::FileDialog::Save("Save File", "", LevelEditor::getFileName(""), "txt",
                           [this](const std::string& path) {
                             if (instance != this) return;
                             if (!path.empty()) editor_->SaveAs(path);
                             StartTestFight();
                           });
}

void MapCanvas::StartTestFight() {
  const int entries = static_cast<int>(editor_->level.aStartPoints.size());
  if (entries == 0 || editor_->level.aEndPoints.empty()) {
    SetConsole("a test fight needs an entry and a base");
    return;
  }
  filename = editor_->filename;
  testFightLevel = editor_->LevelText();
  GlobalVars::MapStringEditor = editor_->GetStringMap();
  // The hand-over string is the map alone: the entries by wave travel through the table.
  CalcBalance::StartPointsByWave =
      CalcBalance::ConvertSPBWfromString(CalcBalance::startPointsByWaveStr, entries);
  GlobalVars::CurrLevel = editor_->balance.LevelNumber().value_or(kDefaultLevel);
  GlobalVars::FightMode = FightMode::Normal;
  GlobalVars::isFight = true;
  TestFightReturn::BeginTestFight();
  engine::SceneManager::Load("1");
}
