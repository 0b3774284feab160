/*
 * Registers the road components and holds the code that changes their look: the marker on a plate
 * and the colour of a teleport.
 */
#include "battlefield/road_piece.h"

#include "battlefield/road_markers.h"
#include "battlefield/teleport.h"

ENGINE_REGISTER(RoadPiece);
ENGINE_REGISTER(Teleport);
ENGINE_REGISTER(RoadShield);
ENGINE_REGISTER(PlateMask);

namespace {

enum PlatePicture { kPlain = 0, kMinus = 1, kPlus = 2 };

}  // namespace

void RoadPiece::SetPlatePlusMinus(int koef) {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  const auto show = [&](size_t picture) {
    // A tile without a renderer or that picture still changes its marker value.
    if (renderer && picture < plusMinusSprites.size()) renderer->sprite = plusMinusSprites[picture];
  };
  // A call with -1 on a plate marked +1 only clears it; a second call sets the minus.
  if (platePlusMinusKoef != 0) {
    platePlusMinusKoef = 0;
    show(kPlain);
    return;
  }
  platePlusMinusKoef = koef;
  if (koef == 1) show(kPlus);
  if (koef == -1) show(kMinus);
}

void Teleport::SetColor(int indx) {
  if (indx < 0 || indx >= static_cast<int>(colors.size()) - 1 || !sprR) return;
  sprR->color = colors[static_cast<size_t>(indx)];
}
