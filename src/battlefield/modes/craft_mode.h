#pragma once

#include <vector>

#include "battlefield/grid.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

class Fight;
class Map;
class Weapon;
namespace engine {
class Image;
class LineRenderer;
class Text;
}  // namespace engine

// The help window that opens a craft fight; closing it resumes the fight.
class CraftModeTutorWindow : public engine::Component {
  ENGINE_COMPONENT(CraftModeTutorWindow)
 public:
  Fight* fight = nullptr;

  static void Describe(auto& type) { type.Handler("OnFadeClick", &CraftModeTutorWindow::OnFadeClick); }

  void SetStart(Fight* owner);
  void OnFadeClick();
};

// Craft fights: a tap on a free plate buys the next tower, drawn at random, at a price that rises
// with every purchase; towers grow only by merging two of the same kind and level.
class CraftMode : public engine::Component {
  ENGINE_COMPONENT(CraftMode)
 public:
  static constexpr int STEP_PRICE = 10;
  static constexpr int kStartPrice = 200;
  // The price rises by this much more in every later wave.
  static constexpr int kPriceRisePerWave = 2;
  static constexpr int kAttackKinds = 6;
  static constexpr int kHologram = 3;
  static constexpr int kMinigun = 2;
  // Of the draws that land on the hologram, this many in a hundred keep it.
  static constexpr int kHologramKeptPercent = 30;

  static inline int currNewTowerPrice = kStartPrice;
  static inline int currTowerNum = 1;  // the kind of the next tower, 1 to 6
  static inline CraftMode* instance = nullptr;

  engine::Ref<engine::Text> btnTxt;
  engine::Ref<engine::LineRenderer> lineOr;
  std::vector<engine::SpriteRef> towerIcos;  // index: kind - 1
  engine::Ref<engine::Image> ico;
  engine::Ref<engine::Image> icoBG;
  engine::Ref<engine::Object> ready;
  engine::Ref<CraftModeTutorWindow> tutorWindow;
  // The craft fight's own interface (the next tower, its price, the help window): shown in craft
  // fights, hidden in every other.
  engine::Ref<engine::Object> panel;
  bool isScale = false;  // the ready pulse has played since the money last fell short
  Map* map = nullptr;
  Fight* fight = nullptr;
  std::vector<MapCell> aPlatesPos;
  std::vector<engine::Ref<engine::LineRenderer>> aArrows;

  static void Describe(auto& type) {
    type.Field("btnTxt", &CraftMode::btnTxt)
        .Field("lineOr", &CraftMode::lineOr)
        .Field("towerIcos", &CraftMode::towerIcos)
        .Field("ico", &CraftMode::ico)
        .Field("icoBG", &CraftMode::icoBG)
        .Field("ready", &CraftMode::ready)
        .Field("tutorWindow", &CraftMode::tutorWindow)
        .Field("panel", &CraftMode::panel);
  }

  void AddPlate(MapCell cell) { aPlatesPos.push_back(cell); }
  int GetPlatesNum() const { return static_cast<int>(aPlatesPos.size()); }
  void ShowTutor();

  // A tap on a free plate.
  void BuildWeapon(MapCell cell);
  // A tap on a finished tower: lines to every tower it may merge with.
  void SetLines(const Weapon& currWeap);
  // A tap on `weap` while `currSelected` is selected: merges them when they match.
  bool CheckMatch(Weapon& weap, Weapon& currSelected);
  void HideLines();
  // Redraws the buy icon from the money.
  static void SetIco();

  void SetRandomTower();
  // Whether every entry still reaches a base with the cell blocked; the stored paths stay.
  bool PathIsAvailable(MapCell cell) const;
  void BuildError(MapCell cell);
  void PricePlus();
  static void ScaleIcos();
  // Whether the two may merge: different towers of one kind and level, below the highest level.
  static bool CanMerge(const Weapon& a, const Weapon& b);

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  void OnCompleteMatchMove(Weapon& weap, Weapon& currSelected);
  void ShowPrice();
};
