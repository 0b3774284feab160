#pragma once

#include <string>
#include <vector>

#include "battlefield/grid.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"

class LevelEditor;

// The layers the editor view puts its objects under.
struct EditorLayers {
  engine::Object* background = nullptr;
  engine::Object* relief = nullptr;
  engine::Object* roads = nullptr;
  engine::Object* buildings = nullptr;
  engine::Object* markers = nullptr;
};

// Shows an edited level: the ground pieces and borders, the road tiles, relief and scenery, the
// markers and the balance tab's paths and plate tints. Once a frame it compares the level with
// what it shows and remakes only the cells that changed, so the tools never deal with objects.
class EditorView {
 public:
  EditorView(LevelEditor& editor, EditorLayers layers) : editor_(editor), layers_(layers) {}
  ~EditorView();
  EditorView(const EditorView&) = delete;
  EditorView& operator=(const EditorView&) = delete;

  void Sync();
  // The number of objects shown.
  int ObjectCount() const;

 private:
  struct Cell {
    engine::Ref<engine::Object> object;
    std::string shown;  // what the object shows; "" for none
  };
  struct CellLayer {
    Grid<Cell> cells;
  };

  void SyncBackground();
  void SyncBorders();
  void SyncRoad();
  void SyncObjects(CellLayer& layer, const Grid<std::string>& tokens, bool isRelief);
  void SyncMarkers();
  void SyncPaths();
  engine::Object* Place(const std::string& templatePath, engine::Object* parent, glm::vec3 position);
  static void Drop(engine::Ref<engine::Object>& object);

  LevelEditor& editor_;
  EditorLayers layers_;
  CellLayer background_;
  CellLayer road_;
  CellLayer relief_;
  CellLayer scenery_;
  std::vector<engine::Ref<engine::Object>> borders_;
  std::string bordersShown_;
  std::vector<engine::Ref<engine::Object>> markers_;
  std::string markersShown_;
  std::vector<engine::Ref<engine::Object>> paths_;
  std::string pathsShown_;
};
