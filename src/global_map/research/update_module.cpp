/*
 * Holds the data of one tree cell and draws its state. Configure fills in the data, and SetOpen,
 * SetLock and SetPossible then switch the icon tint, the check mark and the frame; the first two
 * also repaint the link lines. The four link flags decide which lines are shown and repainted. A
 * click is passed with the cell's grid position to the manager that Created found on the parent.
 */
#include "global_map/research/update_module.h"

#include "collections/heroes.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/research_source.h"
#include "global_map/research/glu_play_manager.h"
#include "global_map/research/glu_update.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(UpdateModule);

namespace {

// The order must match both the lines list and LinkFlag, which are indexed by these values.
enum Side : size_t { kLeft, kRight, kUp, kDown, kSides };

constexpr glm::vec3 kCheckStartScale{0.1f, 0.1f, 1.0f};
constexpr float kCheckGrowSeconds = 1.0f;

void SetShown(const engine::Ref<engine::Object>& marker, bool isShown) {
  if (marker) marker->SetActive(isShown);
}

const char* Word(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void UpdateModule::Created() {
  // Only the direct parent is searched, so GLUPM stays null under any other layout and OnClick
  // tests it.
  GLUPM = object().parent() ? object().parent()->GetComponent<GLUPlayManager>() : nullptr;
  rectTransf = GetComponent<engine::RectTransform>();
}

// Cell 2, 3 linked to the left and down gives "2|3|True|False|False|True".
std::string UpdateModule::NodeName(int x, int y, bool left, bool right, bool up, bool down) {
  return std::to_string(x) + "|" + std::to_string(y) + "|" + Word(left) + "|" + Word(right) + "|" + Word(up) +
         "|" + Word(down);
}

void UpdateModule::Configure(const ResearchNode& node) {
  // The links go into the name alone; the flags left, right, up and down and the grid position are
  // not set here.
  object().SetName(NodeName(node.x, node.y, node.left, node.right, node.up, node.down));
  ID = node.id;
  updateParam = node.param;
  amount = node.amount;
  extParam = node.extParam;
  extAmount = node.extAmount;
  priceKoef = node.priceKoef;
  isHeroOpen = node.isHeroOpen;
  // Number 0 stands for no match, and the source's own text is then kept.
  const int hero = Heroes::NumberOf(node.heroName);
  Info = hero != 0 ? Heroes::Name(hero) : node.heroName;
  icoSprite = engine::SpriteRef::Named(node.icon);
}

void UpdateModule::OnClick() {
  AFX::Play(SoundType::Click);
  if (GLUPM) GLUPM->OnCell(gridX, gridY, true);
}

void UpdateModule::SetSelected(bool isSelected) { SetShown(select, isSelected); }

void UpdateModule::StopCheck() {
  if (!check) return;
  engine::Tweens::Kill(check->object().transform().object());
  // A growth cut short would leave the mark small, so full size is restored.
  check->object().transform().SetLocalScale(glm::vec3(1.0f));
}

void UpdateModule::SetOpen() {
  SetShown(lockImg, false);
  SetShown(doneFrame, false);
  if (check) {
    StopCheck();
    check->object().SetActive(true);
    if (!checkSprites.empty()) check->sprite = checkSprites[0];
    check->color = engine::Color(1, 1, 1, 1);
  }
  if (ico) ico->color = engine::Color(1, 1, 1, 1);
  isPossible = false;
  OpenLine();
}

void UpdateModule::SetLock() {
  // The lock image stays hidden in the locked state too; the tint and the closed lines show it
  // instead.
  SetShown(lockImg, false);
  SetShown(doneFrame, false);
  if (check) {
    StopCheck();
    check->object().SetActive(false);
  }
  if (ico) ico->color = GLUpdate::LockColor;
  isPossible = false;
  CloseLine();
}

// Can be called again whenever the gold changes. At a price of 100, 90 gold hides the mark, 100
// gold shows it and plays its growth, and a further call leaves it in place. isPossible becomes
// true even when the gold is short.
void UpdateModule::SetPossible() {
  SetShown(lockImg, false);
  SetShown(doneFrame, true);
  if (ico) ico->color = engine::Color(1, 1, 1, 1);
  isPossible = true;
  if (!check) return;
  // The bought mark uses the same image, so an active object is not enough: the sprite must be the
  // affordable one as well.
  const bool alreadyAffordable =
      check->object().activeSelf() && checkSprites.size() > 1 && check->sprite.get() == checkSprites[1].get();
  // A mark that already shows finishes its growth: stopped half-way it would stay a dot.
  engine::Tweens::Kill(check->object().transform().object(), alreadyAffordable);
  check->color = engine::Color(1, 1, 1, 1);
  if (GlobalVars::GoldNum < Price) {
    // Once hidden, the mark no longer counts as showing, so the growth plays again when the gold
    // suffices.
    check->object().SetActive(false);
    return;
  }
  check->object().SetActive(true);
  if (alreadyAffordable) return;
  if (checkSprites.size() > 1) check->sprite = checkSprites[1];
  engine::Transform& transform = check->object().transform();
  transform.SetLocalScale(kCheckStartScale);
  engine::Tweens::Scale(transform, glm::vec3(1.0f), kCheckGrowSeconds).SetEase(engine::Ease::InOutElastic);
}

void UpdateModule::SetIco() {
  if (!ico) {
    if (engine::Object* found = object().FindDeep("ico")) ico = found->GetComponent<engine::Image>();
  }
  if (!ico) return;
  if (icoSprite) ico->sprite = icoSprite;
  // This replaces the tint a state has set, so a state must be applied afterwards for its tint to
  // show.
  ico->color = color;
}

bool UpdateModule::LinkFlag(size_t side) const {
  switch (side) {
    case kLeft: return left;
    case kRight: return right;
    case kUp: return up;
    default: return down;
  }
}

void UpdateModule::OnLineCheckClick() {
  for (size_t side = 0; side < kSides && side < lines.size(); ++side)
    if (lines[side]) lines[side]->object().SetActive(LinkFlag(side));
}

// Lines without a link are hidden by OnLineCheckClick and keep their old sprite here.
void UpdateModule::SetLineSprites(const engine::SpriteRef& sprite) {
  for (size_t side = 0; side < kSides && side < lines.size(); ++side)
    if (lines[side] && LinkFlag(side)) lines[side]->sprite = sprite;
}

void UpdateModule::OpenLine() { SetLineSprites(openLineSprite); }

void UpdateModule::CloseLine() { SetLineSprites(closeLineSprite); }

void UpdateModule::HideLineArrows() {
  for (const auto& line : lines)
    if (line && line->object().childCount() > 0) line->object().child(0)->SetActive(false);
}

void UpdateModule::FirstStart() {
  // left and down keep the values they had.
  right = false;
  up = false;
  OnLineCheckClick();
}

void UpdateModule::SetLineLayer() {
  // A layer that is already assigned is kept; otherwise it is looked up under the grandparent,
  // beside the node's parent.
  if (lineLayer || !object().parent() || !object().parent()->parent()) return;
  if (engine::Object* layer = object().parent()->parent()->Find("LineLayer"))
    lineLayer = engine::Ref<engine::Object>(layer);
}
