#include "platform/text/text_raster.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/text/line_breaks.h"
#include "platform/text/markup.h"
#include "platform/text/text_language.h"

namespace engine {
namespace {

// Half a pixel of slack, so that a text measured to fit exactly is not called overflowing.
constexpr float kFitSlack = 0.5f;
// The Arabic font's own line is over twice its size tall, room for stacks of marks that interface
// texts never carry; its lines get the height of a CJK line instead, so that Arabic labels fit
// the boxes other languages fit rather than shrinking to half their size.
constexpr float kArabicLineHeight = 1.45f;

PangoContext* SharedContext() {
  static PangoContext* context = [] {
    PangoFontMap* fontMap = pango_cairo_font_map_get_default();
    PangoContext* made = pango_font_map_create_context(fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Unhinted metrics keep a text's width proportional to its size, which best fit relies on.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    return made;
  }();
  return context;
}

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

float ToPixels(int pangoUnits) { return static_cast<float>(pangoUnits) / PANGO_SCALE; }

bool IsArabicLetter(gunichar c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool HasRightToLeftLetters(std::string_view text) {
  const char* end = text.data() + text.size();
  for (const char* at = text.data(); at < end; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char_validated(at, end - at);
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) return false;
    if (IsArabicLetter(c) || (c >= 0x0590 && c <= 0x05FF)) return true;
  }
  return false;
}

// A text of figures and signs alone ("$2.99", "+10", "3 / 70") has no direction of its own.
bool HasLetters(std::string_view text) {
  const char* end = text.data() + text.size();
  for (const char* at = text.data(); at < end; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char_validated(at, end - at);
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) return true;
    if (g_unichar_isalpha(c)) return true;
  }
  return false;
}

// Gives every stretch of Arabic (with the spaces and marks between its letters) the Arabic line
// height; other scripts keep their fonts' own.
void SetArabicLineHeight(PangoLayout* layout, float size) {
  const char* text = pango_layout_get_text(layout);
  PangoAttrList* attributes = nullptr;
  const char* start = nullptr;
  const char* lastArabicEnd = nullptr;
  auto close = [&] {
    if (!start) return;
    if (!attributes) {
      PangoAttrList* existing = pango_layout_get_attributes(layout);
      attributes = existing ? pango_attr_list_copy(existing) : pango_attr_list_new();
    }
    PangoAttribute* height = pango_attr_line_height_new_absolute(
        static_cast<int>(std::lround(size * kArabicLineHeight * PANGO_SCALE)));
    height->start_index = static_cast<guint>(start - text);
    height->end_index = static_cast<guint>(lastArabicEnd - text);
    pango_attr_list_insert(attributes, height);
    start = nullptr;
  };
  for (const char* at = text; *at; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    if (IsArabicLetter(c)) {
      if (!start) start = at;
      lastArabicEnd = g_utf8_next_char(at);
    } else if (c != ' ' && !g_unichar_ismark(c)) {
      close();
    }
  }
  close();
  if (!attributes) return;
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

// Marks the whole text as written in the language, under the markup's own attributes.
void SetLanguage(PangoLayout* layout, const std::string& languageCode) {
  if (languageCode.empty()) return;
  PangoAttrList* markup = pango_layout_get_attributes(layout);
  PangoAttrList* attributes = markup ? pango_attr_list_copy(markup) : pango_attr_list_new();
  PangoAttribute* language =
      pango_attr_language_new(pango_language_from_string(ShaperLanguageTag(languageCode).c_str()));
  language->start_index = 0;
  language->end_index = PANGO_ATTR_INDEX_TO_TEXT_END;
  pango_attr_list_insert_before(attributes, language);
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

// Keeps each phrase of a Japanese text on one line, where the lines have room for it: a phrase
// wider than the box leaves the whole text to the shaper's own breaks, which never overflow.
void KeepPhrasesWhole(PangoLayout* layout, const TextRequest& request) {
  if (!BreaksBetweenPhrases(request.style.language) || pango_layout_get_width(layout) < 0) return;
  const std::vector<TextRange> phrases = JapanesePhrases(pango_layout_get_text(layout));
  if (phrases.empty()) return;
  PangoAttrList* own = pango_layout_get_attributes(layout);
  PangoAttrList* before = own ? pango_attr_list_ref(own) : nullptr;
  PangoAttrList* attributes = own ? pango_attr_list_copy(own) : pango_attr_list_new();
  for (const TextRange& phrase : phrases) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
    whole->start_index = static_cast<guint>(phrase.begin);
    whole->end_index = static_cast<guint>(phrase.end);
    pango_attr_list_insert(attributes, whole);
  }
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  if (logical.width > pango_layout_get_width(layout)) pango_layout_set_attributes(layout, before);
  if (before) pango_attr_list_unref(before);
}

LayoutPtr MakeLayout(const TextRequest& request, float size) {
  LayoutPtr layout(pango_layout_new(SharedContext()));
  // A text of a right-to-left language without right-to-left letters (figures, the editor's English)
  // keeps the game's typeface: the other typeface is there for brackets in right-to-left lines.
  const bool latinOnly =
      IsRightToLeftLanguage(request.style.language) && !HasRightToLeftLetters(request.text);
  const std::string families = FontsForLanguage(request.style.font, latinOnly ? "" : request.style.language);
  PangoFontDescription* font = pango_font_description_from_string(families.c_str());
  pango_font_description_set_absolute_size(font, static_cast<double>(size) * PANGO_SCALE);
  pango_font_description_set_weight(font, request.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, request.style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);

  const std::string markup = ToShaperMarkup(
      IsRightToLeftLanguage(request.style.language) ? KeepNumbersWhole(request.text) : request.text,
      request.style.richText);
  GError* error = nullptr;
  if (!pango_parse_markup(markup.c_str(), -1, 0, nullptr, nullptr, nullptr, &error)) {
    log::Warning("text markup not understood, shown as written: {}", error ? error->message : "");
    if (error) g_error_free(error);
    pango_layout_set_text(layout.get(), request.text.c_str(), -1);
  } else {
    pango_layout_set_markup(layout.get(), markup.c_str(), -1);
  }
  SetLanguage(layout.get(), request.style.language);
  SetArabicLineHeight(layout.get(), size);
  const bool wraps = request.style.wrap && request.box.x > 0;
  pango_layout_set_width(layout.get(), wraps ? static_cast<int>(request.box.x * PANGO_SCALE) : -1);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  KeepPhrasesWhole(layout.get(), request);
  // A factor of 0 keeps the font's own line height.
  pango_layout_set_line_spacing(layout.get(),
                                request.style.lineSpacing == 1.0f ? 0.0f : request.style.lineSpacing);
  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
  return layout;
}

TextMetrics Measure(PangoLayout* layout, const TextRequest& request, float size) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  TextMetrics metrics;
  metrics.fontSize = size;
  metrics.size = {ToPixels(logical.width), ToPixels(logical.height)};
  metrics.lines = pango_layout_get_line_count(layout);
  metrics.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout);
  metrics.overflows = (request.box.x > 0 && metrics.size.x > request.box.x + kFitSlack) ||
                      (request.box.y > 0 && metrics.size.y > request.box.y + kFitSlack);
  return metrics;
}

// The size to lay out at, and the layout made at it.
std::pair<LayoutPtr, TextMetrics> Fit(const TextRequest& request) {
  if (!request.bestFit) {
    LayoutPtr layout = MakeLayout(request, request.style.size);
    const TextMetrics metrics = Measure(layout.get(), request, request.style.size);
    return {std::move(layout), metrics};
  }
  int low = static_cast<int>(std::ceil(std::max(1.0f, request.minSize)));
  int high = std::max(low, static_cast<int>(std::floor(request.maxSize)));
  // The largest size that fits; when none does, the smallest, marked as overflowing.
  int best = low;
  while (low <= high) {
    const int middle = (low + high) / 2;
    LayoutPtr layout = MakeLayout(request, static_cast<float>(middle));
    if (Measure(layout.get(), request, static_cast<float>(middle)).overflows) {
      high = middle - 1;
    } else {
      best = middle;
      low = middle + 1;
    }
  }
  LayoutPtr layout = MakeLayout(request, static_cast<float>(best));
  const TextMetrics metrics = Measure(layout.get(), request, static_cast<float>(best));
  return {std::move(layout), metrics};
}

struct PlacedLine {
  PangoLayoutLine* line;
  float x;         // left end of the line's logical extent, from the box's left edge
  float baseline;  // from the box's top edge
  PangoRectangle ink;
  PangoRectangle logical;
};

// Lines placed in the box by the style's alignment; the paragraph's direction picks the start.
std::vector<PlacedLine> PlaceLines(PangoLayout* layout, const TextRequest& request,
                                   const TextMetrics& metrics) {
  const glm::vec2 box = {request.box.x > 0 ? request.box.x : metrics.size.x,
                         request.box.y > 0 ? request.box.y : metrics.size.y};
  float top = 0;
  switch (request.style.verticalAlign) {
    case TextVerticalAlign::Top: break;
    case TextVerticalAlign::Middle: top = (box.y - metrics.size.y) / 2; break;
    case TextVerticalAlign::Bottom: top = box.y - metrics.size.y; break;
  }
  // Figures alone are laid out left to right, so that a sign stays before its number ("+10", not
  // "10+"), but in a right-to-left language they start at the right like the sentences around them.
  const bool figuresFromRight =
      IsRightToLeftLanguage(request.style.language) && !HasLetters(StripMarkup(request.text));
  std::vector<PlacedLine> placed;
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PlacedLine one{};
    one.line = pango_layout_iter_get_line_readonly(iter);
    pango_layout_line_get_extents(one.line, &one.ink, &one.logical);
    const float width = ToPixels(one.logical.width);
    TextAlign align = request.style.align;
    const bool fromRight = one.line->resolved_dir == PANGO_DIRECTION_RTL || figuresFromRight;
    if (request.style.wrap && fromRight && align != TextAlign::Center)
      align = align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
    switch (align) {
      case TextAlign::Left: one.x = 0; break;
      case TextAlign::Center: one.x = (box.x - width) / 2; break;
      case TextAlign::Right: one.x = box.x - width; break;
    }
    one.x -= ToPixels(one.logical.x);
    one.baseline = top + ToPixels(pango_layout_iter_get_baseline(iter));
    placed.push_back(one);
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return placed;
}

void SetSource(cairo_t* cr, glm::vec4 color) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

void PathLines(cairo_t* cr, const std::vector<PlacedLine>& lines, glm::vec2 offset) {
  cairo_new_path(cr);
  for (const PlacedLine& line : lines) {
    cairo_move_to(cr, line.x + offset.x, line.baseline + offset.y);
    pango_cairo_layout_line_path(cr, line.line);
  }
}

void Draw(cairo_t* cr, const std::vector<PlacedLine>& lines, const TextStyle& style) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.0 * style.outlineWidth);
  if (style.shadowOffset != glm::vec2(0.0f) && style.shadowColor.a > 0) {
    SetSource(cr, style.shadowColor);
    PathLines(cr, lines, style.shadowOffset);
    if (style.outlineWidth > 0) cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  if (style.outlineWidth > 0 && style.outlineColor.a > 0) {
    SetSource(cr, style.outlineColor);
    PathLines(cr, lines, {0, 0});
    cairo_stroke(cr);
  }
  SetSource(cr, style.color);
  for (const PlacedLine& line : lines) {
    cairo_move_to(cr, line.x, line.baseline);
    pango_cairo_show_layout_line(cr, line.line);
  }
}

// Cairo keeps premultiplied ARGB in native 32-bit words; the textures take RGBA bytes.
void CopyPixels(cairo_surface_t* surface, TextBitmap& bitmap) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    uint8_t* out = bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width * 4;
    for (int x = 0; x < bitmap.width; ++x) {
      const uint32_t argb = row[x];
      out[4 * x + 0] = static_cast<uint8_t>(argb >> 16);
      out[4 * x + 1] = static_cast<uint8_t>(argb >> 8);
      out[4 * x + 2] = static_cast<uint8_t>(argb);
      out[4 * x + 3] = static_cast<uint8_t>(argb >> 24);
    }
  }
}

}  // namespace

TextMetrics MeasureText(const TextRequest& request) { return Fit(request).second; }

const Texture& TextBitmap::texture() const {
  if (!texture_ && width > 0 && height > 0) texture_ = Texture::Create(width, height, pixels);
  return texture_;
}

std::shared_ptr<const TextBitmap> RasterizeText(const TextRequest& request) {
  auto bitmap = std::make_shared<TextBitmap>();
  auto [layout, metrics] = Fit(request);
  bitmap->metrics = metrics;
  if (StripMarkup(request.text).empty()) return bitmap;

  const std::vector<PlacedLine> lines = PlaceLines(layout.get(), request, metrics);
  // The drawn region: every line's ink and logical extent, grown by the outline and the shadow.
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  for (const PlacedLine& line : lines) {
    for (const PangoRectangle& r : {line.ink, line.logical}) {
      if (r.width <= 0 || r.height <= 0) continue;
      const float x = line.x + ToPixels(r.x);
      const float y = line.baseline + ToPixels(r.y);
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + ToPixels(r.width));
      bottom = std::max(bottom, y + ToPixels(r.height));
    }
  }
  if (right <= left || bottom <= top) return bitmap;
  const TextStyle& style = request.style;
  const float grow = std::ceil(style.outlineWidth) + 1;
  left -= grow + std::max(0.0f, -style.shadowOffset.x);
  top -= grow + std::max(0.0f, -style.shadowOffset.y);
  right += grow + std::max(0.0f, style.shadowOffset.x);
  bottom += grow + std::max(0.0f, style.shadowOffset.y);
  bitmap->origin = {std::floor(left), std::floor(top)};
  bitmap->width = static_cast<int>(std::ceil(right) - bitmap->origin.x);
  bitmap->height = static_cast<int>(std::ceil(bottom) - bitmap->origin.y);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, -bitmap->origin.x, -bitmap->origin.y);
  Draw(cr, lines, style);
  cairo_destroy(cr);
  CopyPixels(surface, *bitmap);
  cairo_surface_destroy(surface);
  return bitmap;
}

}  // namespace engine
