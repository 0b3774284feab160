#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "battlefield/enemy_name.h"
#include "battlefield/graph_node.h"
#include "battlefield/grid.h"
#include "battlefield/level_text.h"
#include "battlefield/map_obj_type.h"
#include "battlefield/photographer.h"
#include "battlefield/road_piece.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

class Baza;
class CraftMode;
class EnemyGift;
class EnemyPool;
class Fight;
class RangeRadius;
class StartPointManager;
class UIManager;
class Weapon;
class MapObject;
class MEPiece;
class BgBorder;
class PinchZoom;
class Teleport;
class MapLoader;

// The battlefield's map, the scene component of the fight and of the global map. It builds the
// isometric map of a level text from scene templates and keeps the static grids the fight reads:
// background cells of 2.24, road cells of 0.56 (ST) and half cells of 0.28, all indexed [x, y].
class Map : public engine::Component {
  ENGINE_COMPONENT(Map)
 public:
  static constexpr float ST = 0.56f;  // the road cell's step on screen
  static constexpr float kHalfStep = ST * 0.5f;
  static constexpr float kBackgroundStep = ST * 4;

  static int WIDTH;  // road cells across, 4 per background cell
  static int HEIGHT;
  static float OFFSETX;  // the isometric origin: the map is centred on the world origin
  static float OFFSETY;
  static Grid<RoadPiece*> aRoad;  // the tile of each cell, null where none
  static Grid<bool> roadGraph;    // passable: road tiles, plates and base cells without a tower or block
  static Grid<MapObjType> aMap;
  static Grid<Weapon*> aWeaponPlace;
  static Grid<bool> shadowGrid;  // half cells hidden by tall scenery or a tower
  // Set around the path search of a jumper, sapsan or tribola, which pass some towers; only the
  // enemy's kind matters to the road test, so the kind is what is kept.
  static std::optional<EnemyName> enemyForIgnorePath;

  static bool isWinter;
  static bool isStorm;
  static bool isLava;
  static int bgNum;      // the backdrop picture
  static int borderNum;  // the border picture set
  // The zoom range of the camera's orthographic size.
  static float maxOrthoSize;
  static float minOrthoSize;
  // Windows, dialogs and tutorial steps lock taps, drag and zoom; the pause window lets drag and
  // zoom work anyway.
  static bool IsLockMove;
  static bool IsPause;
  static Map* instance;  // the map of the current scene

  // Replaces the road grids with empty ones of the given size.
  static void CreateGrids(int width, int height);
  // Whether an enemy may pass the cell: false outside the grid.
  static bool IsRoad(int x, int y);
  static bool IsBridge(int code);
  static bool IsUpBridge(int code);
  // Whether a scenery name stays live above the baked map and shades the half cells under it.
  static bool IsTall(std::string_view name);

  // A cell of any grid (step 0.56, 0.28 or 2.24) to its world position; z is y, so a lower cell
  // is nearer the camera.
  static glm::vec3 iMapToStage(float mapX, float mapY, float step);
  // A world position to the cell whose centre is nearest in the grid's own skewed axes.
  static MapCell stageToIMap(float x, float y, float step);
  // A screen point (pixels from the bottom left) through the map's camera to a road cell, or to a
  // background cell (a sector of the global map); the pointer's current position likewise.
  MapCell touchToIMap(float px, float py) const;
  MapCell touchToSector(float px, float py) const;
  MapCell mouseToIMap() const;
  MapCell mouseToSector() const;
  // The ground under a world position: 0 none or off the grid, 1 village road, 2 asphalt, 3 plate,
  // 4 bridge.
  static int GetRoadType(glm::vec3 position);
  // "0xRRGGBB[AA]" or "#RRGGBB[AA]"; alpha 255 when absent.
  static engine::Color hexToColor(std::string_view hex);
  // Whether the object's sprite comes from the sheet "DopList".
  static bool IsDopList(const engine::Object& obj);
  // Marks (true) or clears (false) the half cells a tower of the kind covers on road cell (mapX, mapY).
  static void WeaponSGrid(int mapX, int mapY, int buildName, bool isConstruct);

  // The view of a camera with half height h and half width w stays inside the bounds within a
  // slack of h / 1.4.
  static float BoundSlack(float halfHeight) { return halfHeight / 1.4f; }

  // ---- Scene data ----
  std::vector<engine::TemplateRef> BGPieces;  // background pieces, numbered from 1
  std::vector<engine::TemplateRef> VilagePieces;
  std::vector<engine::TemplateRef> AsphaltPieces;
  std::vector<engine::TemplateRef> VilageArmPrefabs;  // 1 is the plate, 2 and 3 the roads under bridges
  std::vector<engine::TemplateRef> AsphaltArmPrefabs;
  engine::TemplateRef borderOr;
  engine::TemplateRef originalReliefObj;
  engine::TemplateRef originalMapObj;
  engine::TemplateRef originalBaza;
  engine::TemplateRef AccCellOriginal;
  engine::TemplateRef RoadShieldOriginal;
  engine::TemplateRef TeleportOriginal;
  engine::TemplateRef WeaponTeleportOriginal;
  engine::TemplateRef AgerichonOriginal;
  engine::TemplateRef DoomsdayPointOriginal;
  engine::TemplateRef TempBlockOriginal;
  engine::Ref<engine::Object> layerBG;
  engine::Ref<engine::Object> layerRelief;
  engine::Ref<engine::Object> layerRoads;
  engine::Ref<engine::Object> layerBridges;
  engine::Ref<engine::Object> layerMapObjHide;  // low scenery, baked in a fight
  engine::Ref<engine::Object> layerMapObjShow;  // tall scenery and live overlays
  engine::Ref<engine::Object> cloudOr;          // the backdrop
  engine::Ref<engine::Object> nightMode;
  engine::Ref<engine::Object> tutor;
  engine::Ref<Photographer> photographer;
  engine::Ref<engine::Camera> camera1;
  engine::Ref<engine::Object> selecter;  // the selection frame under the selected plate or tower
  engine::SpriteRef plateSelect;
  engine::SpriteRef towerSelect;
  std::vector<engine::SpriteRef> bgSprites;
  std::vector<engine::SpriteRef> desertChangeSprs;  // with snowChangeSprs: the winter swap
  std::vector<engine::SpriteRef> snowChangeSprs;
  std::vector<engine::SpriteRef> wasteChangeSprs;  // with lavaChangeSprs: the lava swap
  std::vector<engine::SpriteRef> lavaChangeSprs;
  float speedOffBounds = 0.3f;  // seconds of the glide back inside the bounds

  static void Describe(auto& type) {
    type.Field("BGPieces", &Map::BGPieces)
        .Field("VilagePieces", &Map::VilagePieces)
        .Field("AsphaltPieces", &Map::AsphaltPieces)
        .Field("VilageArmPrefabs", &Map::VilageArmPrefabs)
        .Field("AsphaltArmPrefabs", &Map::AsphaltArmPrefabs)
        .Field("borderOr", &Map::borderOr)
        .Field("originalReliefObj", &Map::originalReliefObj)
        .Field("originalMapObj", &Map::originalMapObj)
        .Field("originalBaza", &Map::originalBaza)
        .Field("AccCellOriginal", &Map::AccCellOriginal)
        .Field("RoadShieldOriginal", &Map::RoadShieldOriginal)
        .Field("TeleportOriginal", &Map::TeleportOriginal)
        .Field("WeaponTeleportOriginal", &Map::WeaponTeleportOriginal)
        .Field("AgerichonOriginal", &Map::AgerichonOriginal)
        .Field("DoomsdayPointOriginal", &Map::DoomsdayPointOriginal)
        .Field("TempBlockOriginal", &Map::TempBlockOriginal)
        .Field("layerBG", &Map::layerBG)
        .Field("layerRelief", &Map::layerRelief)
        .Field("layerRoads", &Map::layerRoads)
        .Field("layerBridges", &Map::layerBridges)
        .Field("layerMapObjHide", &Map::layerMapObjHide)
        .Field("layerMapObjShow", &Map::layerMapObjShow)
        .Field("cloudOr", &Map::cloudOr)
        .Field("nightMode", &Map::nightMode)
        .Field("tutor", &Map::tutor)
        .Field("photographer", &Map::photographer)
        .Field("camera1", &Map::camera1)
        .Field("selecter", &Map::selecter)
        .Field("plateSelect", &Map::plateSelect)
        .Field("towerSelect", &Map::towerSelect)
        .Handler("OnCloseBtnUpdWindow", &Map::OnCloseBtnUpdWindow)
        .Field("bgSprites", &Map::bgSprites)
        .Field("desertChangeSprs", &Map::desertChangeSprs)
        .Field("snowChangeSprs", &Map::snowChangeSprs)
        .Field("wasteChangeSprs", &Map::wasteChangeSprs)
        .Field("lavaChangeSprs", &Map::lavaChangeSprs)
        .Field("speedOffBounds", &Map::speedOffBounds);
  }

  // ---- The level read into the map (the reader's grids and lists) ----
  Grid<std::string> aBGStr;
  Grid<bool> BGGraph;
  Grid<std::string> aReliefStr;
  Grid<std::string> aMapObjStr;
  Grid<std::string> aRoadStr;
  MarkerList aStartPoints;
  MarkerList aAccCells;
  MarkerList aTeleports;
  MarkerList aAgerichons;
  MarkerList aDoomsdayPoints;
  MarkerList aWeaponTeleports;
  MarkerList aTempBlockPoints;
  MarkerList aRoadShieldPoints;

  // ---- What the construction built ----
  // On the global map: the background cells of the chapter's entries, from which the global map
  // lays out the chapter's sectors.
  std::vector<MapCell> startSectors;
  // Half extents of the map in world units from the world origin, its middle.
  float rightBound = 0;
  float topBound = 0;
  float xLimit = 19;  // the wider limits of IsLimitMove
  float yLimit = 10;
  // In a normal fight the entries and the bases' two cells; in escape mode the other way round.
  std::vector<GraphNode> aStartNodes;
  std::vector<GraphNode> aBazaNodes;
  std::vector<std::vector<GraphNode>> graph;  // graph[y][x]
  Grid<MEPiece*> aBG;
  std::vector<BgBorder*> allBorders;
  std::vector<Baza*> aBazaObj;  // the level's bases
  std::vector<engine::Ref<engine::Object>> aDoomsdayPointsObj;
  std::vector<engine::Ref<engine::Object>> aWeaponTeleportsObj;
  std::vector<engine::Ref<engine::Object>> aTempBlocksObjs;
  std::vector<Teleport*> aTeleportMarkers;
  std::vector<MapObject*> aAnimatedObjects;
  const std::vector<engine::TemplateRef>* roadArmPrefabs = nullptr;  // the arm set last chosen
  int deltaForMouseClick = 0;                                        // tap tolerance in pixels

  // The fight's parts on the map object, found or set when the fight starts.
  StartPointManager* SPManger = nullptr;  // the entry countdowns (odd spelling kept)
  UIManager* UIM = nullptr;  // the fight interface; a battle scene without one plays the start map
  EnemyPool* enemyPool = nullptr;
  Fight* fight = nullptr;
  EnemyGift* enemyGift = nullptr;  // the one gift of the map
  // The craft mode's component on the map object, when the scene has one.
  CraftMode* craft = nullptr;
  // The number of pieces, relief, tiles and scenery placed by the last construction.
  int placedObjectCount = 0;
  // The one range display of the map.
  RangeRadius* rangeRadius = nullptr;

  // Takes a level read by the level reader: its grids, lists, sizes and weather flags.
  void TakeLevel(const LevelText& level);
  // Builds the map from the level taken; false (with the reason logged) when the level names a
  // template the scene lacks.
  bool LoadConstruct();
  // The start of a fight: reads the level through the object's MapLoader and builds it. False,
  // with the reader's message logged, when the level is missing or malformed.
  bool StartFight();
  // The start of a chapter of the global map.
  bool StartGlobalMap();

  // Background pieces, borders and backdrop.
  void drawBGPiece(const engine::TemplateRef& piece, int i, int j, int number);
  void setBordres();
  void deleteAllBorders();
  void SetClouds();
  void SetBg(int num);
  void SetWinterBGPiece(MEPiece& piece);
  void SetLavaBGPiece(MEPiece& piece);
  // The winter and lava looks of a piece by this map's picture lists, for a level other than the
  // map's own (the level preview).
  void ApplyGroundLooks(MEPiece& piece, bool winter, bool lava) const;
  // The road drawn under a bridge by its under-road code ("11", "21", "12", "22") and the code the
  // bridge then takes; null for another code, or when the scene lacks the piece (the code is
  // still given).
  const engine::TemplateRef* UnderBridgePiece(std::string_view code, int& bridgeCode) const;
  // Frames every shown piece of the grid with a border, the edges open where the grid ends or a
  // piece is hidden; `place` makes the border of one piece. The map and its preview share it.
  static std::vector<BgBorder*> FrameShownPieces(const Grid<MEPiece*>& pieces,
                                                 const std::function<BgBorder*(const MEPiece&)>& place);

  // One relief tile (source "relief") or scenery object (source "map_obj") at half cell (x, y).
  void ConstructObject(std::string_view source, std::string_view token, int x, int y);
  void CheckObjShadowGrid(const MapObject& obj);
  // Tints every sprite of an object tree but enemies, range circles, the towers' unlit parts and
  // what is tagged "noColor"; the tint of the map's own object is remembered.
  void FillColor(engine::Color color, engine::Object& obj);
  engine::Color currAllColor;

  // Camera: keeps the view inside the bounds; the hard clamp at once, the soft one glides back.
  void CheckBounds(bool isMove);
  bool IsLimitMove() const;
  void OnUpdateCameraMove();
  // The isometric origin, the bounds and the wider limits of a map of WIDTH x HEIGHT road cells.
  void ComputeBounds();
  // The isometric origin (OFFSETX, OFFSETY) that centres a map of width x height road cells on the
  // world origin. Only whole background cells count: the ground is laid in them.
  static glm::vec2 CentredOrigin(int width, int height);
  // The zoom range of a fight's or the global map's camera, from the bounds.
  void SetZoomLimits(bool isFight);
  // Moving and zooming are allowed.
  static bool CanMove() { return !IsLockMove || IsPause; }

  // ---- Taps on the field and the selection ----
  // The click mode: "main", or a strike waiting for its aim ("katana", "air_strike", "mines").
  std::string mode = "main";
  float timePerMouseUp = 0;                        // engine time at which the current single touch began
  glm::vec2 startTouchPosition{0.0f};              // where it began, in pixels
  engine::Ref<engine::Component> currSelectedObj;  // the selected plate's road piece or tower
  // The last plate chosen for building: the build operation builds here, so callers set it first.
  glm::vec2 currIMapClick{0.0f};

  // A tap on a road cell of the fight; the tutorial calls it with the cell it expects.
  void onMap(int x, int y);
  // The tower panel's close button: a tap outside every map.
  void OnCloseBtnUpdWindow();
  // Selects the plate or tower at or beside a cell, or closes the panels when there is none.
  void CheckForSelect(glm::vec2 cell);
  // Shows the selection frame on the selected object.
  void EnableSelecter(bool isPlate);
  // Draws the towers standing in front of a selected plate or tower see-through (isHide), or every
  // tower so drawn whole again.
  void HideNeighbors(int x, int y, bool isHide);
  std::vector<engine::Ref<Weapon>> aCurrAlphaBuilds;
  // Draws the selected tower over everything else on the field while its panel is open (isEnable),
  // or puts its pictures back on the layers they had. The doomsday gun stays where it is drawn.
  void CurrSelectedWeaponOnFront(bool isEnable);
  void switchMode(const std::string& v);
  // The level's fixed towers (doomsday guns): each joins the fight's towers, idle at level 0, on a
  // plate of its own; the road read under it stays passable as it was.
  void PlaceLevelTowers();
  // The HUD's strike buttons: each enters its strike's tap mode, or leaves it when pressed again.
  void OnKatanaSuperHitBtn();
  void OnAirStrikeBtn();
  void OnMinesBtn();

 protected:
  void Created() override;
  void Frame() override;
  void Destroyed() override;

 private:
  void PlaceBackground();
  void PlaceRelief();
  void BuildRoadCells();
  void BuildRoadCell(int x, int y, std::string_view token);
  void UnderBridge(RoadPiece& tile, int x, int y);
  void bazaBuildConfirm(int xx, int yy);
  void PlaceScenery();
  void PlaceRoadMarkers();
  void Bake();
  void ShowAnimatedObjects();
  void PlaceDoomsdayPoints();
  void PlaceTeleports();
  void PlaceWeaponTeleports();
  void PlaceTempBlocks();
  void MoveBridgesUp();
  void MakeNodes();
  void HideBazes();
  void HandEntriesToCountdown();
  void mapToGraph();
  void SetParamsForNightMode();
  void WheelZoom();
  void TapDetection();
  bool IsAcceptedByTutor(int x, int y) const;
  // The world point a strike aims at: the tap's, or the cell's middle for a tap handed in by cell.
  glm::vec3 TapWorldPoint(int x, int y) const;
  // Whether a world point lies inside the collider of the tower on the cell.
  bool CheckWeaponEnterCollider(int x, int y, glm::vec3 point) const;
  // Selects a finished tower and opens the tower panel over it, with its range shown.
  void WeaponSelect(int x, int y);
  void BindCamera();
  engine::Object* Place(const engine::TemplateRef& original, engine::Object* parent, glm::vec3 position);
  RoadPiece* PlaceTile(const engine::TemplateRef& original, int x, int y);
  bool missingTemplate_ = false;
  bool tapStartedOnField_ = false;
  std::optional<glm::vec2> lastTapScreen_;  // the screen point of the tap being handled
  // The pictures of the tower drawn in front, with the sorting layers to give back to them.
  std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, int>> frontLayers_;
};
