#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {

// Horizontal alignment of a wrapping text follows the paragraph's direction: for a right-to-left
// paragraph `Left` is its start, the right edge, so one authored text box serves every language.
// A one-line label (no wrap) keeps its side: its box was laid out around the icons and figures
// beside it, which do not move.
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// How a text is drawn, in pixels of the picture it is rasterised into.
struct TextStyle {
  // Families tried in order; glyphs missing from all of them come from the system's fallback.
  std::string font = "Play, Noto Sans, Noto Sans Arabic, Noto Sans CJK JP";
  // The text's language as a catalog code ("ja", "zh_Hant"): it chooses the regional forms of
  // Han characters and the shaper's language rules. Empty leaves both to the fonts.
  std::string language;
  float size = 32;
  bool bold = false;
  bool italic = false;
  // Straight (not premultiplied) RGBA; colour markup inside the text overrides it span by span.
  glm::vec4 color{1.0f};
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  // Breaks lines at the box's width; without it every paragraph stays one line.
  bool wrap = true;
  // Extra space between lines, as a factor of the font's own line height.
  float lineSpacing = 1.0f;
  // Honours <color=#rrggbb[aa]>, <b> and <i>; without it the text shows as written.
  bool richText = true;
  float outlineWidth = 0;
  glm::vec4 outlineColor{0, 0, 0, 1};
  // Offset in pixels, x to the right and y downwards; zero draws no shadow.
  glm::vec2 shadowOffset{0.0f};
  glm::vec4 shadowColor{0, 0, 0, 0.5f};

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine
