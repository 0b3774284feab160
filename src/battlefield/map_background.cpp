/*
 * Builds the ground under the map, frames its open edges and sets the backdrop's picture.
 * PlaceBackground turns the level's cell texts into pieces through drawBGPiece; setBordres then
 * walks the finished grid with FrameShownPieces and hangs borders on the shown pieces. A BgBorder
 * only switches its six renderers on and off as the walk tells it. Placed borders stay in
 * allBorders until deleteAllBorders hides them. A cell that can't be built raises
 * missingTemplate_, and the rest of the ground is still laid.
 */
#include "battlefield/bg_border.h"
#include "battlefield/map.h"
#include "battlefield/me_piece.h"
#include "battlefield/text_fields.h"
#include "platform/base/log.h"
#include "platform/scene/templates.h"

ENGINE_REGISTER(MEPiece);
ENGINE_REGISTER(BgBorder);

namespace {

// The backdrop is drawn at twice its picture's size behind the map.
constexpr glm::vec3 kBackdropScale{2, 2, 1};

// Contains is asked first, so a cell outside the grid, an empty cell and a switched-off piece all
// count as not shown.
bool IsShown(const Grid<MEPiece*>& pieces, int i, int j) {
  return pieces.Contains(i, j) && pieces(i, j) && pieces(i, j)->object().activeSelf();
}

void ShowRenderer(const engine::Ref<engine::SpriteRenderer>& renderer, bool shown) {
  if (renderer) renderer->object().SetActive(shown);
}

}  // namespace

void Map::PlaceBackground() {
  const int width = aBGStr.Width();
  const int height = aBGStr.Height();
  aBG = Grid<MEPiece*>(width, height, nullptr);
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      // Piece numbers start at 1, so "3" draws BGPieces[2]. Text that is no number becomes 0 and
      // takes the error path below.
      const int p = ParseStrictInt(aBGStr(i, j)).value_or(0);
      if (p < 1 || static_cast<size_t>(p) > BGPieces.size()) {
        engine::log::Error("the level's background cell ({}, {}) names piece {}, which the scene lacks", i, j,
                           p);
        missingTemplate_ = true;
        continue;
      }
      drawBGPiece(BGPieces[static_cast<size_t>(p) - 1], i, j, p);
    }
  // Framing looks at the neighbours on four sides, so it has to wait until the whole grid is
  // filled.
  setBordres();
}

void Map::drawBGPiece(const engine::TemplateRef& piece, int i, int j, int number) {
  engine::Object* made = Place(piece, layerBG.TryGet(),
                               iMapToStage(static_cast<float>(i), static_cast<float>(j), kBackgroundStep));
  auto* placed = made ? made->GetComponent<MEPiece>() : nullptr;
  if (!placed) return;
  ++placedObjectCount;
  aBG(i, j) = placed;
  aBGStr(i, j) = std::to_string(number);
  // A masked piece is still built and kept in aBG. Being switched off, it leaves its neighbours'
  // edges open when they are framed.
  if (!BGGraph(i, j)) made->SetActive(false);
  SetWinterBGPiece(*placed);
  SetLavaBGPiece(*placed);
}

std::vector<BgBorder*> Map::FrameShownPieces(const Grid<MEPiece*>& pieces,
                                             const std::function<BgBorder*(const MEPiece&)>& place) {
  std::vector<BgBorder*> borders;
  const int width = pieces.Width();
  const int height = pieces.Height();
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      if (!IsShown(pieces, i, j)) continue;
      BgBorder* border = place(*pieces(i, j));
      if (!border) continue;
      border->Clear();
      // Each flag means that nothing is shown across that edge. A lone piece in a 1 by 1 grid has
      // all four open, so it gets four edges and the external corner, but no internal one.
      const bool openUpLeft = i == 0 || !IsShown(pieces, i - 1, j);
      const bool openUpRight = j == 0 || !IsShown(pieces, i, j - 1);
      const bool openDownRight = i == width - 1 || !IsShown(pieces, i + 1, j);
      const bool openDownLeft = j == height - 1 || !IsShown(pieces, i, j + 1);
      if (openUpLeft) border->SetViewRegion(BgBorder::kUpLeft);
      if (openUpRight) border->SetViewRegion(BgBorder::kUpRight);
      if (openDownRight) border->SetViewRegion(BgBorder::kDownRight);
      if (openDownLeft) border->SetViewRegion(BgBorder::kDownLeft);
      if (openDownRight && openDownLeft) border->ShowPieces(BgBorder::kExternal);
      // An inner corner arises where the neighbour at i + 1 is absent but the one beside it at j -
      // 1 is shown: piece (0, 1) gets it when (1, 1) is hidden and (1, 0) is shown.
      if (i < width - 1 && j > 0 && !IsShown(pieces, i + 1, j) && IsShown(pieces, i + 1, j - 1))
        border->ShowPieces(BgBorder::kInternal);
      borders.push_back(border);
    }
  return borders;
}

void Map::setBordres() {
  const auto place = [this](const MEPiece& piece) -> BgBorder* {
    glm::vec3 position = piece.transform().position();
    position.z -= 1;  // in front of its piece
    engine::Object* made = Place(borderOr, nullptr, position);
    auto* border = made ? made->GetComponent<BgBorder>() : nullptr;
    if (border) border->SetSprites(borderNum);
    return border;
  };
  const std::vector<BgBorder*> placed = FrameShownPieces(aBG, place);
  allBorders.insert(allBorders.end(), placed.begin(), placed.end());
}

void Map::deleteAllBorders() {
  // The objects are switched off, not destroyed. Clearing the list keeps a second call from
  // touching them again.
  for (BgBorder* border : allBorders) border->object().SetActive(false);
  allBorders.clear();
}

void Map::SetClouds() {
  if (!cloudOr) return;
  cloudOr->SetActive(true);
  cloudOr->transform().SetLocalScale(kBackdropScale);
}

void Map::SetBg(int num) {
  // The number is kept even when no picture can be set for it.
  bgNum = num;
  if (!cloudOr || num < 0 || static_cast<size_t>(num) >= bgSprites.size()) return;
  if (auto* renderer = cloudOr->GetComponent<engine::SpriteRenderer>())
    renderer->sprite = bgSprites[static_cast<size_t>(num)];
}

void BgBorder::SetSprites(int num) {
  // A number outside a list leaves that renderer's sprite as it was, so the lists may differ in
  // length.
  const auto set = [num](const engine::Ref<engine::SpriteRenderer>& renderer,
                         const std::vector<engine::SpriteRef>& list) {
    if (renderer && num >= 0 && static_cast<size_t>(num) < list.size())
      renderer->sprite = list[static_cast<size_t>(num)];
  };
  set(downLeft, downLeftSprites);
  set(downRight, downRightSprites);
  set(upLeft, upSprites);
  set(upRight, upSprites);
  set(externalPiece, externalSprites);
  set(internalPiece, internalSprites);
}

// Hides all six parts, so that the framing can then switch on just those its tests ask for.
void BgBorder::Clear() {
  for (const auto* renderer : {&upLeft, &upRight, &downRight, &downLeft, &externalPiece, &internalPiece})
    ShowRenderer(*renderer, false);
}

void BgBorder::SetViewRegion(int num) {
  switch (num) {
    case kUpLeft: ShowRenderer(upLeft, true); break;
    case kUpRight: ShowRenderer(upRight, true); break;
    case kDownRight: ShowRenderer(downRight, true); break;
    case kDownLeft: ShowRenderer(downLeft, true); break;
    default: break;
  }
}

void BgBorder::ShowPieces(int num) {
  if (num == kExternal) ShowRenderer(externalPiece, true);
  if (num == kInternal) ShowRenderer(internalPiece, true);
}
