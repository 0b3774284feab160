/*
 * Sizes and places interface elements, parents before children. `RunLayout` walks down the active
 * tree, and at each element the fitters settle its size before its groups place the children, so a
 * child is laid out inside a finished parent. Sizes flow the other way: groups and the content
 * fitter call `MeasureElement`, which asks the element's layout sources, and a group answers by
 * measuring its own children. A shared set of marked components lets the walk pass quickly over
 * elements with no layout of their own. Values are compared before they are written, so a settled
 * layout isn't set again.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/right_to_left.h"

namespace engine {

ENGINE_REGISTER(LayoutElement);
ENGINE_REGISTER(HorizontalLayoutGroup);
ENGINE_REGISTER(VerticalLayoutGroup);
ENGINE_REGISTER(GridLayoutGroup);
ENGINE_REGISTER(ContentSizeFitter);
ENGINE_REGISTER(AspectRatioFitter);
ENGINE_REGISTER(ScaleToFit);

namespace {

bool IsIgnored(const Object& object) {
  const LayoutElement* element = object.GetComponent<LayoutElement>();
  return element && element->enabled() && element->ignoreLayout;
}

void SetIfChanged(RectTransform& rect, glm::vec2 anchorMin, glm::vec2 anchorMax) {
  if (rect.anchorMin() != anchorMin || rect.anchorMax() != anchorMax) rect.SetAnchors(anchorMin, anchorMax);
}

}  // namespace

// Takes the largest answer among the enabled sources, then lets an enabled `LayoutElement` replace
// single values; a negative override means unset. With sources preferring 80 and 120 the result is
// 120; an override of 50 makes it 50, and a least size of 60 raises that to 60.
LayoutSizes MeasureElement(const RectTransform& element) {
  LayoutSizes sizes;
  // Sources get the current width because a height may depend on it, so a width has to be set
  // before the height that follows from it is measured.
  const float width = element.size().x;
  for (const auto& component : element.object().components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component.get());
    if (!source || !component->enabled()) continue;
    const LayoutSizes own = source->MeasureLayout(width);
    sizes.min = glm::max(sizes.min, own.min);
    sizes.preferred = glm::max(sizes.preferred, own.preferred);
    sizes.flexible = glm::max(sizes.flexible, own.flexible);
  }
  if (const LayoutElement* overrides = element.GetComponent<LayoutElement>();
      overrides && overrides->enabled()) {
    for (int axis = 0; axis < 2; ++axis) {
      if (overrides->minSize[axis] >= 0) sizes.min[axis] = overrides->minSize[axis];
      if (overrides->preferredSize[axis] >= 0) sizes.preferred[axis] = overrides->preferredSize[axis];
      if (overrides->flexibleSize[axis] >= 0) sizes.flexible[axis] = overrides->flexibleSize[axis];
    }
  }
  sizes.preferred = glm::max(sizes.preferred, sizes.min);
  return sizes;
}

namespace {

// Built on first use, so a mark created during static initialisation still finds the set. It holds
// addresses only and owns nothing.
std::unordered_set<const Component*>& MarkedComponents() {
  static std::unordered_set<const Component*> marked;
  return marked;
}

// Gates `ArrangeOwnLayout`: an element with no marked component is not arranged at all. A
// component type added there must therefore carry a `LayoutMark`, or it would run only beside
// another marked one.
bool HoldsLayoutComponents(const Object& object) {
  if (MarkedComponents().empty()) return false;
  for (const auto& component : object.components())
    if (LayoutMark::Marks(component.get())) return true;
  return false;
}

// The fitters first, as they size the element that its layout groups then fill.
void ArrangeOwnLayout(RectTransform& root) {
  Object& object = root.object();
  if (auto* aspect = root.GetComponent<AspectRatioFitter>(); aspect && aspect->enabled()) aspect->Fit();
  if (auto* fitter = root.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
  // Its factor is computed from the element's size, so it follows the two fitters that can change
  // that size.
  if (auto* scale = root.GetComponent<ScaleToFit>(); scale && scale->enabled()) scale->Fit();
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
    if (group->enabled()) group->Arrange();
  if (auto* mirror = root.GetComponent<RightToLeftMirror>(); mirror && mirror->enabled()) mirror->Apply();
}

}  // namespace

// The address is the key, so a mark must live exactly as long as its owner; one left behind could
// match a later component at the same address.
LayoutMark::LayoutMark(const Component* owner) : owner_(owner) { MarkedComponents().insert(owner); }

LayoutMark::~LayoutMark() { MarkedComponents().erase(owner_); }

bool LayoutMark::Marks(const Component* component) { return MarkedComponents().contains(component); }

void RunLayout(RectTransform& root) {
  Object& object = root.object();
  // An inactive object ends the walk for its whole subtree, as does a child without a
  // `RectTransform` below.
  if (!object.activeInHierarchy()) return;
  if (HoldsLayoutComponents(object)) ArrangeOwnLayout(root);
  for (size_t i = 0; i < object.childCount(); ++i)
    if (RectTransform* child = object.child(i)->GetComponent<RectTransform>()) RunLayout(*child);
}

// Gives the share of free space to leave before the content, from the left and from the top. Index
// 5 is row 1, column 2, which gives (1, 0.5): right edge, middle height.
glm::vec2 AlignmentFraction(ChildAlignment alignment) {
  // The alignments run in rows of three, from the upper left; the row is a whole number.
  const int index = static_cast<int>(alignment);
  const int row = index / 3;
  const int column = index % 3;
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  const Object& self = object();
  for (size_t i = 0; i < self.childCount(); ++i) {
    Object* child = self.child(i);
    // Checks the child's own flag, so an inactive ancestor doesn't change what a group measures.
    if (!child->activeSelf() || IsIgnored(*child)) continue;
    if (RectTransform* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

// Padding is ordered left, right, top, bottom. The result goes negative when the padding is larger
// than the element.
glm::vec2 LayoutGroup::InnerSize() const {
  const RectTransform* rect = GetComponent<RectTransform>();
  const glm::vec2 size = rect ? rect->size() : glm::vec2(0.0f);
  return size - glm::vec2(padding[0] + padding[1], padding[2] + padding[3]);
}

// Sets one axis only, so callers place a child with two calls. Both anchors go to the parent's
// upper left corner, which makes `sizeDelta` the size itself. With offset 10, size 40 and a
// centred pivot, x becomes 30 and y becomes -30.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float size) {
  SetIfChanged(child, {0.0f, 1.0f}, {0.0f, 1.0f});
  glm::vec2 delta = child.sizeDelta();
  glm::vec2 position = child.anchoredPosition();
  delta[axis] = size;
  // Offsets run down from the top edge, positions up from it.
  position[axis] = axis == 0 ? offset + child.pivot().x * size : -(offset + (1.0f - child.pivot().y) * size);
  if (child.sizeDelta() != delta) child.SetSizeDelta(delta);
  if (child.anchoredPosition() != position) child.SetAnchoredPosition(position);
}

// Measures the children, divides the main axis into slots, then places each child in its slot and
// sizes it across. The same code serves rows and columns: `axis_` picks the main axis and the
// other one is the cross axis.
void LinearLayoutGroup::Arrange() {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const int main = axis_;
  const int cross = 1 - axis_;
  const glm::vec2 inner = InnerSize();
  const bool control[2] = {controlChildWidth, controlChildHeight};
  const bool expand[2] = {forceExpandWidth, forceExpandHeight};
  const glm::vec2 leading = {padding[0], padding[2]};

  std::vector<LayoutSizes> sizes;
  float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
  for (RectTransform* child : children) {
    LayoutSizes s = MeasureElement(*child);
    for (int axis = 0; axis < 2; ++axis) {
      // A size the group doesn't control is fixed: with least and preferred equal, squeezing can't
      // shrink its slot.
      if (!control[axis]) s.min[axis] = s.preferred[axis] = child->size()[axis];
      // Forced expansion is a flexible weight of at least 1, which earns a share of the spare room
      // along the main axis and fills the group across it.
      if (expand[axis]) s.flexible[axis] = std::max(s.flexible[axis], 1.0f);
    }
    totalMin += s.min[main];
    totalPreferred += s.preferred[main];
    totalFlexible += s.flexible[main];
    sizes.push_back(s);
  }
  const float gaps = spacing * static_cast<float>(children.size() - 1);
  const float available = inner[main] - gaps;
  // Short of room, every child shrinks from its preferred towards its least size alike; with room
  // to spare the flexible ones share it.
  const float squeeze = totalPreferred > totalMin
                            ? std::clamp((available - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f)
                            : 1.0f;
  const float spare = std::max(0.0f, available - totalPreferred);
  std::vector<float> slots;
  float used = gaps;
  // Two children with least 50 and preferred 100 get 75 each when 150 is available. With 300
  // available and weights 1 and 3, the spare 100 splits into 25 and 75, giving 125 and 175. Below
  // the sum of the least sizes the slots stop shrinking and the content overflows.
  for (const LayoutSizes& s : sizes) {
    float slot = s.min[main] + (s.preferred[main] - s.min[main]) * squeeze;
    if (totalFlexible > 0) slot += spare * s.flexible[main] / totalFlexible;
    slots.push_back(slot);
    used += slot;
  }
  float offset = leading[main] + (inner[main] - used) * AlignmentFraction(childAlignment)[main];
  // Flexible slots have already taken the spare room, so the content starts at the padding
  // whatever the alignment.
  if (totalFlexible > 0) offset = leading[main];
  // A row that reads from the right is laid out as written and then mirrored in the own width.
  const RightToLeftMirror* mirror = main == 0 ? GetComponent<RightToLeftMirror>() : nullptr;
  const bool fromRight = mirror && mirror->MirrorsNow();
  // The full width with padding, as `start` already includes the left padding. In a width of 200,
  // a child of 50 starting at 10 moves to 140.
  const float width = inner[0] + padding[0] + padding[1];
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const LayoutSizes& s = sizes[i];
    // An uncontrolled child keeps its size in a slot that may have grown, and the alignment then
    // positions it within that slot.
    const float mainSize = control[main] ? slots[i] : child.size()[main];
    const float start = offset + (slots[i] - mainSize) * AlignmentFraction(childAlignment)[main];
    PlaceChild(child, main, fromRight ? width - start - mainSize : start, mainSize);
    // A controlled child fills the group if flexible across it; otherwise it takes its preferred
    // size, limited to the inner size but never below its least. The inner `std::max` keeps the
    // upper limit of the clamp from falling under the lower one.
    float crossSize = child.size()[cross];
    if (control[cross])
      crossSize = s.flexible[cross] > 0
                      ? inner[cross]
                      : std::clamp(s.preferred[cross], s.min[cross], std::max(s.min[cross], inner[cross]));
    PlaceChild(child, cross,
               leading[cross] + (inner[cross] - crossSize) * AlignmentFraction(childAlignment)[cross],
               crossSize);
    offset += slots[i] + spacing;
  }
}

// Adds the children up along the main axis and takes the largest across it, the counterpart of how
// `Arrange` places them. An empty group measures as its padding alone.
LayoutSizes LinearLayoutGroup::MeasureLayout(float width) const {
  LayoutSizes total;
  const std::vector<RectTransform*> children = LayoutChildren();
  const glm::vec2 pad = {padding[0] + padding[1], padding[2] + padding[3]};
  const bool control[2] = {controlChildWidth, controlChildHeight};
  for (RectTransform* child : children) {
    LayoutSizes s = MeasureElement(*child);
    for (int axis = 0; axis < 2; ++axis)
      if (!control[axis]) s.min[axis] = s.preferred[axis] = child->size()[axis];
    total.min[axis_] += s.min[axis_];
    total.preferred[axis_] += s.preferred[axis_];
    total.min[1 - axis_] = std::max(total.min[1 - axis_], s.min[1 - axis_]);
    total.preferred[1 - axis_] = std::max(total.preferred[1 - axis_], s.preferred[1 - axis_]);
    total.flexible = glm::max(total.flexible, s.flexible);
  }
  if (!children.empty()) {
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    total.min[axis_] += gaps;
    total.preferred[axis_] += gaps;
  }
  total.min += pad;
  total.preferred += pad;
  return total;
}

// Returns columns and rows, each at least 1 even for no children. Ten cells in three fixed rows
// need (10 + 2) / 3 = 4 columns, both divisions rounding up.
glm::ivec2 GridLayoutGroup::Grid(size_t count, float width) const {
  const int n = static_cast<int>(count);
  const int fixed = std::max(1, constraintCount);
  int columns = 1;
  switch (constraint) {
    case GridConstraint::FixedColumns: columns = fixed; break;
    case GridConstraint::FixedRows: columns = (n + fixed - 1) / fixed; break;
    case GridConstraint::Flexible: {
      const float inner = width - padding[0] - padding[1];
      // n columns have n - 1 gaps, so one extra gap is added to the room before dividing. An inner
      // width of 300 with cells of 90 and gaps of 15 gives 315 / 105 = 3 columns.
      columns = static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
      break;
    }
  }
  columns = std::max(1, columns);
  return {columns, std::max(1, (n + columns - 1) / columns)};
}

void GridLayoutGroup::Arrange() {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const RectTransform* rect = GetComponent<RectTransform>();
  const glm::ivec2 grid = Grid(children.size(), rect ? rect->size().x : 0.0f);
  // With fewer children than columns, only the occupied ones count, so alignment centres the
  // visible cells and not the empty places.
  const int usedColumns = std::min(grid.x, static_cast<int>(children.size()));
  const glm::vec2 block = {static_cast<float>(usedColumns) * (cellSize.x + spacing.x) - spacing.x,
                           static_cast<float>(grid.y) * (cellSize.y + spacing.y) - spacing.y};
  const glm::vec2 start =
      glm::vec2(padding[0], padding[2]) + (InnerSize() - block) * AlignmentFraction(childAlignment);
  for (size_t i = 0; i < children.size(); ++i) {
    // Cells fill row by row from the upper left.
    const int column = static_cast<int>(i) % grid.x;
    const int row = static_cast<int>(i) / grid.x;
    PlaceChild(*children[i], 0, start.x + static_cast<float>(column) * (cellSize.x + spacing.x), cellSize.x);
    PlaceChild(*children[i], 1, start.y + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
  }
}

LayoutSizes GridLayoutGroup::MeasureLayout(float width) const {
  const size_t count = LayoutChildren().size();
  const glm::ivec2 grid = Grid(count, width);
  // A flexible grid reports only the columns it fills; a fixed one keeps the grid's column count.
  const int columns =
      constraint == GridConstraint::Flexible ? std::min(grid.x, static_cast<int>(count)) : grid.x;
  LayoutSizes sizes;
  const glm::vec2 pad = {padding[0] + padding[1], padding[2] + padding[3]};
  sizes.preferred = pad + glm::vec2(static_cast<float>(columns) * (cellSize.x + spacing.x) - spacing.x,
                                    static_cast<float>(grid.y) * (cellSize.y + spacing.y) - spacing.y);
  // Without children the formula above would still count a row, so the padding replaces it.
  if (count == 0) sizes.preferred = pad;
  // A flexible grid can narrow to a single column, but its least height remains the one for the
  // given width.
  sizes.min = constraint == GridConstraint::Flexible ? glm::vec2(pad.x + cellSize.x, sizes.preferred.y)
                                                     : sizes.preferred;
  return sizes;
}

void ContentSizeFitter::Fit() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const FitMode modes[2] = {horizontalFit, verticalFit};
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    // Measured again per axis: a wrapped text's height follows the width just set.
    const LayoutSizes sizes = MeasureElement(*rect);
    const float wanted = modes[axis] == FitMode::MinSize ? sizes.min[axis] : sizes.preferred[axis];
    // The tolerance stops rounding differences from resizing the element on every pass.
    if (std::abs(rect->size()[axis] - wanted) > 1e-4f) rect->SetSizeWithCurrentAnchors(axis, wanted);
  }
}

// `aspectRatio` is width over height, so the two one-sided modes divide or multiply by it; zero or
// less turns the fitter off.
void AspectRatioFitter::Fit() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect || aspectMode == AspectMode::None || aspectRatio <= 0) return;
  const glm::vec2 size = rect->size();
  switch (aspectMode) {
    case AspectMode::None: return;
    case AspectMode::WidthControlsHeight:
      if (std::abs(size.y - size.x / aspectRatio) > 1e-4f)
        rect->SetSizeWithCurrentAnchors(1, size.x / aspectRatio);
      return;
    case AspectMode::HeightControlsWidth:
      if (std::abs(size.x - size.y * aspectRatio) > 1e-4f)
        rect->SetSizeWithCurrentAnchors(0, size.y * aspectRatio);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const RectTransform* parent = rect->parentRect();
      if (!parent) return;
      const glm::vec2 area = parent->size();
      if (area.x <= 0 || area.y <= 0) return;
      // Fitting takes the side that runs out first, enveloping the other. In a 400 by 200 parent
      // with ratio 1, fitting goes by height and gives 200 by 200, while enveloping goes by width
      // and gives 400 by 400, past the parent's edges.
      const bool byWidth = (area.x / area.y < aspectRatio) == (aspectMode == AspectMode::FitInParent);
      const glm::vec2 fitted =
          byWidth ? glm::vec2(area.x, area.x / aspectRatio) : glm::vec2(area.y * aspectRatio, area.y);
      SetIfChanged(*rect, glm::vec2(0.0f), glm::vec2(1.0f));
      // The anchors now span the parent, so the delta is the difference from its size: -200 for a
      // width of 200 in 400.
      if (rect->sizeDelta() != fitted - area) rect->SetSizeDelta(fitted - area);
      if (rect->anchoredPosition() != glm::vec2(0.0f)) rect->SetAnchoredPosition(glm::vec2(0.0f));
      return;
    }
  }
}

// Shrinks through the scale and leaves the size alone, so the layout inside is unaffected and the
// next pass finds the same factor.
void ScaleToFit::Fit() {
  auto* rect = GetComponent<RectTransform>();
  RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!parent) return;
  const glm::vec2 own = rect->size();
  if (own.x <= 0 || own.y <= 0) return;
  const glm::vec2 room = parent->size() * share - 2 * margin;
  // The tighter axis decides, and the scale never exceeds 1. An element of 1520 by 400 in a room
  // of 760 by 560 gets 0.5. Margins larger than the parent give 0.
  const float scale = std::clamp(std::min(room.x / own.x, room.y / own.y), 0.0f, 1.0f);
  if (transform().localScale() != glm::vec3(scale, scale, 1)) transform().SetLocalScale({scale, scale, 1});
}

}  // namespace engine
