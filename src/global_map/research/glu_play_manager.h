#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "core/glu.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"

class GLUpdate;
class UpdateModule;

// One research tree on the scroll content of its tab: which nodes are bought, which can be bought
// next and at what price, which is selected and shown in the info panel, and the bookkeeping of a
// purchase. The nodes stand in a grid of 1000 columns by 3 rows; a node's link towards a neighbour
// means that the neighbour can only be bought after it.
class GLUPlayManager : public engine::Component {
  ENGINE_COMPONENT(GLUPlayManager)

 public:
  static constexpr int WIDTH = 1000;
  static constexpr int HEIGHT = 3;
  // No buyable node in a tree.
  static constexpr int kNoPrice = 100000000;
  // The cheapest buyable node of each tree (index tab - 1), for the attention icons and badges.
  static inline std::array<int, GLU::kCategoryCount> MinPricePossibleUpdate{};

  engine::Ref<engine::RectTransform> viewPort;
  engine::RectTransform* thisRect = nullptr;
  GLUpdate* Glu = nullptr;
  GLU::GLUType gluType = GLU::GLUGhouse;
  glm::vec2 CellSize{0.0f};
  glm::vec2 Offset{0.0f};
  // The template a node is made from when the tree is built from the trees' source.
  std::string nodeTemplate = "research/node";
  // Marks the node that opens the tree's hero while it is not bought.
  engine::Ref<engine::Object> icoHero;

  std::vector<UpdateModule*> modules;
  UpdateModule* currSelected = nullptr;
  // The tree's bought flags: the array of GLU::updates for this category itself, looked up at each
  // use so that a reload of the saved flags cannot leave the tree holding a stale array.
  std::vector<int>& saveInt() const;
  std::pair<int, int> lastOnCell{0, 1};
  std::vector<UpdateModule*> aPossibleModules;

  static void Describe(auto& type) {
    type.Field("viewPort", &GLUPlayManager::viewPort)
        .Field("gluType", &GLUPlayManager::gluType)
        .Field("nodeTemplate", &GLUPlayManager::nodeTemplate)
        .Field("icoHero", &GLUPlayManager::icoHero);
  }

  // Builds the nodes from the trees' source when the content has none yet, then sets the tree up.
  void SetStartParams();
  void Parse();
  void AnalizeOpen(bool isAfterUpdate);
  void AnalizePossibleModules();
  void OnCell(int x, int y, bool isUserClick);
  void OnLastCell();
  bool IsOpen(const UpdateModule& node) const;
  void OpenCell(int x, int y);
  std::vector<std::string> GetNeeds(int x, int y);
  std::string GetTitleById(int id) const;
  std::string SummInfo(const std::string& startString, const UpdateModule& m) const;
  // Scrolls the selected node into view, a moment after the call.
  void MoveContent();
  void OffsetContentPosition();
  // Shows only the nodes in and near the visible part of the content.
  void Scroll();

  UpdateModule* NodeAt(int x, int y) const;
  int Columns() const;

 protected:
  void Created() override;

 private:
  engine::Routine MoveContentLater();
  void BuildNodesFromSource();
  // The ingredients of the selection's info panel.
  void ShowInfo(UpdateModule& node);
  // True when an unbought neighbour's link points at the cell.
  bool IsBlocked(int x, int y) const;

  std::vector<UpdateModule*> grid_;  // x * HEIGHT + y
  std::vector<char> open_;
};

// The price setter beside a tree: each column has a value that grows by the tree's factor, and
// a node costs its price factor times its column's value.
class testContentManager : public engine::Component {
  ENGINE_COMPONENT(testContentManager)

 public:
  std::vector<UpdateModule*> grid;  // x * HEIGHT + y, as the tree's
  int currLastID = 0;
  GLU::GLUType gluType = GLU::GLUGhouse;

  static void Describe(auto& type) { type.Field("gluType", &testContentManager::gluType); }

  // The start value and growth factor of a tree's column values.
  static std::pair<int, float> PriceSeries(int gluType);
  // The value of column x; it saturates instead of leaving the integers.
  static int ColumnValue(int gluType, int x);
  // Takes the given grid (when not empty), prices every node and numbers those without an ID.
  void EnablePrices(const std::vector<UpdateModule*>& given);
  void EnableAPrices() { EnablePrices({}); }
};
