#include "platform/ui/text.h"

#include <cmath>

#include "platform/text/localization.h"
#include "platform/text/text_cache.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(Text);

namespace {

constexpr float kZoomStepsPerOctave = 4;

}  // namespace

const std::string& Text::text() const {
  if (term.empty()) return text_;
  const std::string& language = Localization::CurrentCode();
  if (translatedTerm_ != term || translatedIn_ != language || translatedUpper_ != upperCase) {
    translated_ = upperCase ? Localization::ToUpper(Localization::Get(term)) : Localization::Get(term);
    translatedIn_ = language;
    translatedTerm_ = term;
    translatedUpper_ = upperCase;
  }
  return translated_;
}

void Text::SetText(const std::string& value) {
  text_ = value;
  term.clear();
}

void Text::SetTerm(std::string value) { term = std::move(value); }

float Text::CanvasScale() const {
  const Canvas* canvas = object().GetComponentInParent<Canvas>();
  if (!canvas) return 1.0f;
  const float scale = canvas->scaleFactor();
  if (canvas->rootCanvas()->mode == CanvasMode::Screen || scale <= 0) return scale;
  // A world canvas's scale follows the camera's zoom: drawn again only at steps of a quarter
  // octave, and stretched in between, a zoom does not rasterise every label every frame.
  return std::exp2(std::round(std::log2(scale) * kZoomStepsPerOctave) / kZoomStepsPerOctave);
}

TextRequest Text::RequestAt(float scale) const {
  TextRequest request;
  request.text = text();
  TextStyle& style = request.style;
  style.font = font;
  style.language = Localization::CurrentCode();
  style.size = fontSize * scale;
  style.bold = bold;
  style.italic = italic;
  // The colour is drawn into the picture, under the markup's own colours; its alpha is left to
  // the drawing, so that fades do not draw the text again.
  style.color = glm::vec4(glm::vec3(color.rgba), 1.0f);
  style.align = align;
  style.verticalAlign = verticalAlign;
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  style.richText = richText;
  style.outlineWidth = outlineWidth * scale;
  style.outlineColor = outlineColor.rgba;
  style.shadowOffset = shadowOffset * scale;
  style.shadowColor = shadowColor.rgba;
  const RectTransform* rect = rectTransform();
  request.box = rect ? rect->size() * scale : glm::vec2(0.0f);
  request.bestFit = bestFit;
  request.minSize = minSize * scale;
  request.maxSize = maxSize * scale;
  return request;
}

TextMetrics Text::metrics() const { return TextCache::Measure(RequestAt(1.0f)); }

std::shared_ptr<const TextBitmap> Text::Bitmap() const { return TextCache::Get(RequestAt(CanvasScale())); }

LayoutSizes Text::MeasureLayout(float width) const {
  // Measured at the size it is drawn at: line heights do not scale exactly with the font.
  const float scale = CanvasScale();
  if (scale <= 0) return {};
  TextRequest request = RequestAt(scale);
  // The natural size: one line per paragraph, or the lines at the width it has when it wraps.
  request.box = {wrap ? width * scale : 0.0f, 0.0f};
  request.bestFit = false;
  if (bestFit) request.style.size = minSize * scale;
  LayoutSizes sizes;
  sizes.preferred = glm::ceil(TextCache::Measure(request).size) / scale;
  return sizes;
}

void Text::Draw(DrawList& list) const {
  const RectTransform* rect = rectTransform();
  const glm::vec4 tint = glm::vec4(1.0f, 1.0f, 1.0f, color.rgba.a) * stateTint;
  if (!rect || tint.a <= 0) return;
  const float scale = CanvasScale();
  if (scale <= 0) return;
  const std::shared_ptr<const TextBitmap> bitmap = Bitmap();
  if (bitmap->width == 0 || bitmap->height == 0) return;
  // The picture's corners in local units, from the box's upper-left corner (pixels run down).
  const UiRect box = rect->rect();
  const glm::vec2 topLeft(box.min.x + bitmap->origin.x / scale, box.max().y - bitmap->origin.y / scale);
  const glm::vec2 size = glm::vec2(bitmap->width, bitmap->height) / scale;
  const glm::mat4& toWorld = transform().localToWorld();
  glm::vec2 corner = glm::vec2(toWorld * glm::vec4(topLeft, 0, 1));
  const glm::vec2 across = glm::vec2(toWorld * glm::vec4(size.x, 0, 0, 0));
  const glm::vec2 down = glm::vec2(toWorld * glm::vec4(0, -size.y, 0, 0));
  // An upright text on screen lands on whole pixels, so its letters stay sharp.
  const Canvas* canvas = object().GetComponentInParent<Canvas>();
  if (canvas && canvas->mode == CanvasMode::Screen && across.y == 0 && down.x == 0)
    corner = glm::round(corner);
  const uint32_t packed = PackColor(tint);
  const std::array<Vertex, 4> corners{
      Vertex{corner + down, {0, 1}, packed, 0}, Vertex{corner + down + across, {1, 1}, packed, 0},
      Vertex{corner + across, {1, 0}, packed, 0}, Vertex{corner, {0, 0}, packed, 0}};
  list.AddQuad(bitmap->texture(), corners);
}

}  // namespace engine
