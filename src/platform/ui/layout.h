#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/named_enum.h"
#include "platform/scene/component.h"

namespace engine {

class RectTransform;

// How large an element may become along x and y: its least, the size it asks for, and its share of
// space left over (0: none).
struct LayoutSizes {
  glm::vec2 min{0.0f};
  glm::vec2 preferred{0.0f};
  glm::vec2 flexible{0.0f};
};

// Implemented by components that know the size they want: texts, images, layout groups. `width`
// is the width the element has now (a wrapped text's height depends on it).
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual LayoutSizes MeasureLayout(float width) const = 0;
};

// The sizes of an element for the layout of its parent: the largest of its sources, then the
// overrides of its `LayoutElement`. An element without sources asks for nothing.
LayoutSizes MeasureElement(const RectTransform& element);

// Runs the fitters and layout groups of a tree, parents before children.
void RunLayout(RectTransform& root);

// Overrides the sizes an element reports to its parent's layout group; values below 0 leave
// the measured one. `ignoreLayout` takes the element out of its parent's layout.
class LayoutElement : public Component {
  ENGINE_COMPONENT(LayoutElement)
 public:
  bool ignoreLayout = false;
  glm::vec2 minSize{-1.0f};
  glm::vec2 preferredSize{-1.0f};
  glm::vec2 flexibleSize{-1.0f};

  static void Describe(auto& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minSize", &LayoutElement::minSize)
        .Field("preferredSize", &LayoutElement::preferredSize)
        .Field("flexibleSize", &LayoutElement::flexibleSize);
  }
};

// Held by every component that a layout pass runs (layout groups and fitters): it keeps a list of
// them, so that the pass can skip the many objects that hold none without asking each of their
// components its type.
class LayoutMark {
 public:
  explicit LayoutMark(const Component* owner);
  ~LayoutMark();
  LayoutMark(const LayoutMark&) = delete;
  LayoutMark& operator=(const LayoutMark&) = delete;
  static bool Marks(const Component* component);

 private:
  const Component* owner_;
};

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// The alignment as fractions: x from the left edge, y from the top edge.
glm::vec2 AlignmentFraction(ChildAlignment alignment);

// Places the active children of its object. Children are given anchors at the parent's upper-left
// corner, and the layout sets their positions (and, when it controls them, their sizes).
class LayoutGroup : public Component, public LayoutSource {
 public:
  // Left, right, top, bottom.
  glm::vec4 padding{0.0f};
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  virtual void Arrange() = 0;

 protected:
  static void DescribeGroup(auto& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
  }
  std::vector<RectTransform*> LayoutChildren() const;
  glm::vec2 InnerSize() const;
  // Places a child along one axis; `offset` runs from the parent's left (x) or top (y) edge.
  static void PlaceChild(RectTransform& child, int axis, float offset, float size);

 private:
  LayoutMark mark_{this};
};

// A row (horizontal) or column (vertical) of children.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = true;
  bool controlChildHeight = true;
  // Gives every child a share of the space left over, as if each were flexible.
  bool forceExpandWidth = false;
  bool forceExpandHeight = false;

  void Arrange() override;
  LayoutSizes MeasureLayout(float width) const override;

 protected:
  explicit LinearLayoutGroup(int axis) : axis_(axis) {}
  static void DescribeLinear(auto& type) {
    DescribeGroup(type);
    type.Field("spacing", &LinearLayoutGroup::spacing)
        .Field("controlChildWidth", &LinearLayoutGroup::controlChildWidth)
        .Field("controlChildHeight", &LinearLayoutGroup::controlChildHeight)
        .Field("forceExpandWidth", &LinearLayoutGroup::forceExpandWidth)
        .Field("forceExpandHeight", &LinearLayoutGroup::forceExpandHeight);
  }

 private:
  int axis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
  static void Describe(auto& type) { DescribeLinear(type); }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
  static void Describe(auto& type) { DescribeLinear(type); }
};

enum class GridConstraint { Flexible, FixedColumns, FixedRows };

// Children in cells of one size, row after row from the upper left.
class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)
 public:
  glm::vec2 cellSize{100.0f};
  glm::vec2 spacing{0.0f};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  static void Describe(auto& type) {
    DescribeGroup(type);
    type.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
  }
  void Arrange() override;
  LayoutSizes MeasureLayout(float width) const override;
  // Columns and rows for `count` children in a row of `width` units.
  glm::ivec2 Grid(size_t count, float width) const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own element to what the element's sources ask for (a panel that grows with its list,
// a label with its text).
class ContentSizeFitter : public Component {
  ENGINE_COMPONENT(ContentSizeFitter)
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  static void Describe(auto& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
  }
  void Fit();

 private:
  LayoutMark mark_{this};
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

// Keeps its element at `aspectRatio` (width / height): one side follows the other, or the element
// is the largest such rectangle inside its parent, or the smallest that covers it.
class AspectRatioFitter : public Component {
  ENGINE_COMPONENT(AspectRatioFitter)
 public:
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1.0f;

  static void Describe(auto& type) {
    type.Field("aspectMode", &AspectRatioFitter::aspectMode)
        .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
  }
  void Fit();

 private:
  LayoutMark mark_{this};
};

// Shrinks its element evenly (never grows it) so that it fits a share of its parent's rectangle,
// less a margin at each side: a window laid out for a wide screen stays whole on a 4:3 one. Its
// scale is its own; do not tween the same object's scale.
class ScaleToFit : public Component {
  ENGINE_COMPONENT(ScaleToFit)
 public:
  // The part of the parent's width and height the element may take.
  glm::vec2 share{1.0f, 1.0f};
  // Units kept free at each side of that part.
  float margin = 0;

  static void Describe(auto& type) {
    type.Field("share", &ScaleToFit::share).Field("margin", &ScaleToFit::margin);
  }
  void Fit();

 private:
  LayoutMark mark_{this};
};

}  // namespace engine

ENGINE_NAMED_ENUM(engine::ChildAlignment, {"upperLeft", engine::ChildAlignment::UpperLeft},
                  {"upperCenter", engine::ChildAlignment::UpperCenter},
                  {"upperRight", engine::ChildAlignment::UpperRight},
                  {"middleLeft", engine::ChildAlignment::MiddleLeft},
                  {"middleCenter", engine::ChildAlignment::MiddleCenter},
                  {"middleRight", engine::ChildAlignment::MiddleRight},
                  {"lowerLeft", engine::ChildAlignment::LowerLeft},
                  {"lowerCenter", engine::ChildAlignment::LowerCenter},
                  {"lowerRight", engine::ChildAlignment::LowerRight});
ENGINE_NAMED_ENUM(engine::GridConstraint, {"flexible", engine::GridConstraint::Flexible},
                  {"fixedColumns", engine::GridConstraint::FixedColumns},
                  {"fixedRows", engine::GridConstraint::FixedRows});
ENGINE_NAMED_ENUM(engine::FitMode, {"unconstrained", engine::FitMode::Unconstrained},
                  {"min", engine::FitMode::MinSize}, {"preferred", engine::FitMode::PreferredSize});
ENGINE_NAMED_ENUM(engine::AspectMode, {"none", engine::AspectMode::None},
                  {"widthControlsHeight", engine::AspectMode::WidthControlsHeight},
                  {"heightControlsWidth", engine::AspectMode::HeightControlsWidth},
                  {"fitInParent", engine::AspectMode::FitInParent},
                  {"envelopeParent", engine::AspectMode::EnvelopeParent});
