/*
 * Runs one research tree: places its nodes on a grid, works out which are bought, locked or
 * possible, and handles selection, purchase and scrolling. SetStartParams gathers the nodes and
 * calls Parse, which fills grid_ and open_ from node names and saved flags and ends in
 * AnalizeOpen. OpenCell records a purchase, saves it and runs AnalizeOpen again. That pass writes
 * open_ back into the saved flags and stores the cheapest possible price, which the notification
 * badges read. Selection goes through OnCell, which ignores the call unless this tree's tab is the
 * current one.
 */
#include "global_map/research/glu_play_manager.h"

#include <algorithm>

#include "collections/achiv.h"
#include "collections/achiv_gpgs.h"
#include "collections/heroes.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/prefs_m.h"
#include "core/research_source.h"
#include "global_map/research/glu_update.h"
#include "global_map/research/glu_window.h"
#include "global_map/research/update_module.h"
#include "platform/base/log.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"

ENGINE_REGISTER(GLUPlayManager);

namespace {

const glm::vec2 kCellSize{211.9f, 211.9f};
const glm::vec2 kOffset{106.0f, 106.0f};
constexpr float kLineThickness = 20.0f;
const glm::vec2 kCheckPosition{-6.0f, -6.0f};
constexpr float kMoveContentDelay = 0.01f;
constexpr float kMoveContentSeconds = 0.5f;
// The six tower trees have heroes; the base and the other buildings have none.
constexpr int kLastHeroTab = 6;

bool IsTrue(const std::string& word) {
  std::string lower = word;
  // The unsigned char parameter matters, since std::tolower is undefined for most negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true";
}

}  // namespace

void GLUPlayManager::Created() { thisRect = GetComponent<engine::RectTransform>(); }

std::vector<int>& GLUPlayManager::saveInt() const {
  // Growing the lists on access makes short or absent save data read as not bought. The reference
  // returned points into GLU::updates, so resizing that list can leave it dangling.
  if (GLU::updates.size() < GLU::kCategoryCount) GLU::updates.resize(GLU::kCategoryCount);
  std::vector<int>& flags = GLU::updates[gluType];
  if (flags.size() < static_cast<size_t>(PrefsM::kUpgradeFlagLength))
    flags.resize(PrefsM::kUpgradeFlagLength, 0);
  return flags;
}

UpdateModule* GLUPlayManager::NodeAt(int x, int y) const {
  // Cells are stored column by column, so x = 2 starts at index 2 * HEIGHT. An empty cell and a
  // position off the grid both give null.
  if (x < 0 || x >= WIDTH || y < 0 || y >= HEIGHT || grid_.empty()) return nullptr;
  return grid_[static_cast<size_t>(x) * HEIGHT + y];
}

// Counts up to the rightmost node, empty columns included: nodes at x 0 and 4 make 5. It needs the
// gridX values that Parse sets.
int GLUPlayManager::Columns() const {
  int columns = 0;
  for (const UpdateModule* node : modules) columns = std::max(columns, node->gridX + 1);
  return columns;
}

void GLUPlayManager::BuildNodesFromSource() {
  const ResearchTree& tree = ResearchSource::Trees()[gluType];
  for (const ResearchNode& spec : tree.nodes) {
    engine::Object* made = engine::Templates::Instantiate(nodeTemplate, &object());
    if (!made) {
      engine::log::Error("research: {}", engine::Templates::LastError());
      return;
    }
    if (auto* node = made->GetComponent<UpdateModule>()) node->Configure(spec);
  }
}

void GLUPlayManager::SetStartParams() {
  if (auto* prices = GetComponent<testContentManager>()) prices->SetEnabled(false);
  if (!thisRect) thisRect = GetComponent<engine::RectTransform>();
  // Inactive nodes count too, so the tree is built from the source only when it has no nodes at
  // all.
  if (object().GetComponentsInChildren<UpdateModule>(true).empty()) BuildNodesFromSource();
  modules.clear();
  for (UpdateModule* node : object().GetComponentsInChildren<UpdateModule>(true))
    if (node->object().activeSelf()) modules.push_back(node);
  // Set before Parse, because AnalizeOpen and OnCell depend on the current tab. Tabs count from 1
  // and gluType from 0.
  GLUWindow::currTowerSelect = gluType + 1;
  for (UpdateModule* node : modules) {
    // Parse switches the node on again once it has given it its tree and rectangle.
    node->object().SetActive(false);
    if (engine::Object* icon = node->object().FindDeep("ico")) icon->SetAsFirstSibling();
  }
  CellSize = kCellSize;
  Offset = kOffset;
  Parse();
}

void GLUPlayManager::Parse() {
  grid_.assign(static_cast<size_t>(WIDTH) * HEIGHT, nullptr);
  open_.assign(static_cast<size_t>(WIDTH) * HEIGHT, 0);
  for (UpdateModule* node : modules) {
    // A node under a hidden tab has not been created yet: it learns its tree and rectangle here.
    node->GLUPM = this;
    if (!node->rectTransf) node->rectTransf = node->GetComponent<engine::RectTransform>();
    node->object().SetActive(true);
    // The object's name carries its place and links: "3|1|true|false|false|true" means column 3,
    // row 1, linked left and down. Missing or unreadable numbers become 0, numbers off the grid
    // are clamped to its edge, and a word other than "true" leaves that link off.
    const std::vector<std::string> parts = Logic::Split(node->object().name(), '|');
    const auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    const int x = std::clamp(Logic::TryParseInt(part(0), 0), 0, WIDTH - 1);
    const int y = std::clamp(Logic::TryParseInt(part(1), 0), 0, HEIGHT - 1);
    node->left = IsTrue(part(2));
    node->right = IsTrue(part(3));
    node->up = IsTrue(part(4));
    node->down = IsTrue(part(5));
    node->SetIco();
    node->OnLineCheckClick();
    grid_[static_cast<size_t>(x) * HEIGHT + y] = node;
    // IDs count from 1 and flags from 0. For an ID of 0 the subtraction wraps to a huge index,
    // which the bounds tests here and in the other methods reject.
    const size_t flag = static_cast<size_t>(node->ID) - 1;
    open_[static_cast<size_t>(x) * HEIGHT + y] =
        node->ID >= 1 && flag < saveInt().size() && saveInt()[flag] == 1;
    node->gridX = x;
    node->gridY = y;
    if (node->rectTransf) {
      node->rectTransf->SetAnchoredPosition(CellSize * glm::vec2(x, y) + Offset);
      // A line spans the gap between two neighbouring nodes: nodes 150 wide in cells of 211.9
      // leave 61.9.
      const float lineLength = CellSize.x - node->rectTransf->size().x;
      for (const auto& line : node->lines) {
        if (!line) continue;
        if (auto* rect = line->GetComponent<engine::RectTransform>()) {
          rect->SetSizeDelta(glm::vec2(lineLength, kLineThickness));
          rect->SetAnchoredPosition(glm::vec2(0.0f));
        }
      }
    }
    if (node->check)
      if (auto* rect = node->check->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(kCheckPosition);
    node->HideLineArrows();
  }
  // Has to follow the loop, which sets the columns being counted.
  if (thisRect) thisRect->SetSizeWithCurrentAnchors(0, CellSize.x * static_cast<float>(Columns()));
  engine::log::Debug("count of updates: {}", modules.size());
  if (auto* prices = GetComponent<testContentManager>()) {
    prices->gluType = gluType;
    prices->EnablePrices(grid_);
  }
  AnalizeOpen(false);
}

bool GLUPlayManager::IsOpen(const UpdateModule& node) const {
  return open_.empty() ? false : open_[static_cast<size_t>(node.gridX) * HEIGHT + node.gridY] != 0;
}

// A cell is blocked while some neighbour that links towards it is not bought: the left neighbour
// blocks through its right flag, the one at y - 1 through its up flag. The cell's own flags are
// not consulted, and a cell that nothing links to is free.
bool GLUPlayManager::IsBlocked(int x, int y) const {
  const auto unboughtWith = [&](int nx, int ny, bool UpdateModule::*flag) {
    const UpdateModule* neighbour = NodeAt(nx, ny);
    return neighbour && !IsOpen(*neighbour) && neighbour->*flag;
  };
  return unboughtWith(x - 1, y, &UpdateModule::right) ||
         (x <= WIDTH - 2 && unboughtWith(x + 1, y, &UpdateModule::left)) ||
         (y > 0 && unboughtWith(x, y - 1, &UpdateModule::up)) ||
         (y < HEIGHT - 1 && unboughtWith(x, y + 1, &UpdateModule::down));
}

void GLUPlayManager::AnalizeOpen(bool isAfterUpdate) {
  const int tab = GLUWindow::currTowerSelect;
  aPossibleModules.clear();
  // Reset first, or the minimum taken below could keep the price of a node bought since. With no
  // possible node left it stays at kNoPrice.
  if (tab >= 1 && tab <= GLU::kCategoryCount) MinPricePossibleUpdate[tab - 1] = kNoPrice;
  if (tab <= kLastHeroTab && icoHero) icoHero->SetActive(false);
  // This pass settles every node as bought or locked before the next one picks out the possible
  // ones, so SetPossible comes after SetLock on the same node.
  size_t bought = 0;
  for (int x = 0; x < WIDTH; ++x)
    for (int y = 0; y < HEIGHT; ++y) {
      UpdateModule* node = NodeAt(x, y);
      if (!node) continue;
      const size_t flag = static_cast<size_t>(node->ID) - 1;
      if (IsOpen(*node)) {
        node->SetOpen();
        if (flag < saveInt().size()) saveInt()[flag] = 1;
        ++bought;
        continue;
      }
      node->SetLock();
      if (flag < saveInt().size()) saveInt()[flag] = 0;
      // On the hero tabs the icon moves onto a locked node that opens a hero. If several qualify
      // the last one visited holds it, and if none does it stays hidden.
      if (tab <= kLastHeroTab && node->isHeroOpen && icoHero) {
        icoHero->SetActive(true);
        icoHero->SetParent(&node->object(), false);
        icoHero->transform().SetLocalPosition(glm::vec3(0.0f));
      }
    }
  // With nothing bought the tree starts at column 0, row 1, and that node becomes possible
  // whatever links lead into it.
  UpdateModule* root = NodeAt(0, 1);
  if (bought == 0 && root) {
    OnCell(0, 1, false);
    root->SetPossible();
    aPossibleModules.push_back(root);
  }
  // A complete tree stops here, so its price stays at kNoPrice and the content is not moved.
  if (bought >= modules.size() && tab == gluType + 1) {
    OnCell(0, 1, false);
    return;
  }
  bool selected = false;
  for (int x = 0; x < WIDTH; ++x)
    for (int y = 0; y < HEIGHT; ++y) {
      UpdateModule* node = NodeAt(x, y);
      if (!node || IsOpen(*node) || IsBlocked(x, y)) continue;
      // ShowInfo hands isPossible to the window, so the node is marked before it is selected
      // below.
      node->SetPossible();
      aPossibleModules.push_back(node);
      if (tab >= 1 && tab <= GLU::kCategoryCount)
        MinPricePossibleUpdate[tab - 1] = std::min(MinPricePossibleUpdate[tab - 1], node->Price);
      // Only the first possible node is selected, going column by column and by rising y within
      // each.
      if (!selected) {
        OnCell(x, y, false);
        selected = true;
      }
    }
  // Selecting the same node again refreshes the details shown for it.
  if (currSelected && !currSelected->isPossible) OnCell(currSelected->gridX, currSelected->gridY, false);
  if (isAfterUpdate) MoveContent();
}

void GLUPlayManager::AnalizePossibleModules() {
  // Each affordable node is selected in turn, so the last one in the list ends up selected. If
  // none is affordable the selection stays.
  for (UpdateModule* node : aPossibleModules) {
    node->SetPossible();
    if (GlobalVars::GoldNum >= node->Price) OnCell(node->gridX, node->gridY, false);
  }
}

void GLUPlayManager::OnCell(int x, int y, bool isUserClick) {
  if (GLUWindow::currTowerSelect != gluType + 1) return;
  UpdateModule* node = NodeAt(x, y);
  if (!node) return;
  // The old node is cleared before the new one is set, so choosing the same node twice leaves it
  // selected.
  if (currSelected) currSelected->SetSelected(false);
  node->SetSelected(true);
  currSelected = node;
  if (isUserClick) MoveContent();
  ShowInfo(*node);
  lastOnCell = {x, y};
}

void GLUPlayManager::ShowInfo(UpdateModule& node) {
  node.Title = GetTitleById(node.ID);
  const std::string description = SummInfo(node.Info, node);
  const bool isBought = IsOpen(node);
  // A bought node sends null instead of a list, which SetInfo can tell from the empty list of a
  // node without requirements. The list is local, so its pointer holds only for the duration of
  // that call.
  const std::vector<std::string> needs =
      isBought ? std::vector<std::string>() : GetNeeds(node.gridX, node.gridY);
  if (Glu)
    Glu->SetInfo(node.Title, description, node.Price, node.isPossible, node.ico ? node.ico.get() : nullptr,
                 isBought ? nullptr : &needs);
}

// Passes true so that the content also glides to the cell.
void GLUPlayManager::OnLastCell() { OnCell(lastOnCell.first, lastOnCell.second, true); }

// Takes the purchase as already decided: neither gold nor blocking is tested here. An empty cell
// changes nothing and saves nothing.
void GLUPlayManager::OpenCell(int x, int y) {
  UpdateModule* node = NodeAt(x, y);
  if (!node) return;
  open_[static_cast<size_t>(x) * HEIGHT + y] = 1;
  const size_t flag = static_cast<size_t>(node->ID) - 1;
  if (flag < saveInt().size()) saveInt()[flag] = 1;
  PrefsM::SaveUpdates();
  if (node->isHeroOpen && gluType < Heroes::kHeroCount) {
    Hero& hero = Heroes::heroes[gluType];
    // Only a hero at level 0 is raised; one that is further on keeps its level.
    if (hero.level == 0) hero.level = 1;
    PrefsM::SaveHeroes();
    // Relies on the hero achievements following HeroLevels1 in tree order: gluType 2 counts
    // towards HeroLevels1 + 2.
    Achiv::CollectOnMap(static_cast<AA>(static_cast<int>(AA::HeroLevels1) + gluType), 1);
    AchivGPGS::CheckHeroes();
  }
  Achiv::CollectOnMap(AA::Updates, 1);
  if (GLUpdate::onAchievementsCounted) GLUpdate::onAchievementsCounted();
  AnalizeOpen(true);
}

std::vector<std::string> GLUPlayManager::GetNeeds(int x, int y) {
  std::vector<std::string> needs;
  // Uses the same link rule as IsBlocked but lists bought neighbours as well, and refreshes each
  // listed neighbour's Title on the way.
  const auto add = [&](UpdateModule* neighbour, bool UpdateModule::*flag) {
    if (!neighbour || !(neighbour->*flag)) return;
    neighbour->Title = GetTitleById(neighbour->ID);
    needs.push_back(neighbour->Title);
  };
  if (x > 0) add(NodeAt(x - 1, y), &UpdateModule::right);
  if (x <= WIDTH - 2) add(NodeAt(x + 1, y), &UpdateModule::left);
  if (y > 0) add(NodeAt(x, y - 1), &UpdateModule::up);
  if (y < HEIGHT - 1) add(NodeAt(x, y + 1), &UpdateModule::down);
  return needs;
}

void GLUPlayManager::MoveContent() {
  // The routine is started only while the tree is active in the hierarchy; otherwise the move is
  // dropped, not postponed.
  if (object().activeInHierarchy()) StartRoutine(MoveContentLater());
}

engine::Routine GLUPlayManager::MoveContentLater() {
  co_await engine::WaitSeconds{kMoveContentDelay};
  OffsetContentPosition();
}

void GLUPlayManager::OffsetContentPosition() {
  if (!currSelected || !currSelected->rectTransf || !thisRect || !viewPort) return;
  const float p = currSelected->rectTransf->anchoredPosition().x;
  const float w = currSelected->rectTransf->size().x;
  const float view = viewPort->size().x;
  const float content = thisRect->size().x;
  const auto glide = [&](float target) {
    // A glide still under way would pull the content towards its old target.
    engine::Tweens::Kill(*thisRect);
    engine::UiTweens::AnchoredPosition(*thisRect, glm::vec2(target, thisRect->anchoredPosition().y),
                                       kMoveContentSeconds);
  };
  const float c = thisRect->anchoredPosition().x;
  // The content's x falls below 0 as it moves left. With view 800, x 0, p 900 and w 150, 1050
  // exceeds 800 and the target is -250. The max stops the content's right end from coming inside
  // the view: content 1000 wide goes no further than -200.
  if (p + w > view - c) glide(std::max(view - p - w, -(content - view)));
  // The mirror case on the left: at x -500 with p 300 and w 150, 150 is below 500 and the target
  // is -150. The cap at 0 keeps a gap from opening before the first column.
  if (p - w < -c) glide(std::min(w - p, 0.0f));
}

// The range test runs at every position: at the left edge the nodes that a fast scroll hid are
// shown again.
void GLUPlayManager::Scroll() {
  if (!thisRect || !viewPort) return;
  // The left bound lies half a cell and half an offset outside the view, 105.95 + 53 = 158.95.
  // Unscrolled, with a view of 800, nodes from -158.95 to 852.95 stay active.
  const float a = -thisRect->anchoredPosition().x - (CellSize.x / 2 + Offset.x / 2);
  const float view = viewPort->size().x;
  for (UpdateModule* node : modules) {
    if (!node->rectTransf) continue;
    const float x = node->rectTransf->anchoredPosition().x;
    node->object().SetActive(a <= x && x <= a + view + CellSize.x);
  }
}
