/*
 * Translates the game's inline tags into the markup that Pango reads, or removes them. Both public
 * functions walk the text byte by byte and let ReadTag decide at each "<" whether a known tag
 * begins there, so they agree on what counts as a tag. ToShaperMarkup also keeps a stack of open
 * tags, because the game's tags may overlap or stay open while the result must be properly nested.
 */
#include "platform/text/markup.h"

#include <cctype>
#include <optional>
#include <vector>

namespace engine {
namespace {

enum class TagKind { Color, Bold, Italic };

// ReadTag sets kind on every path that returns a tag. length counts the bytes from "<" to ">"
// inclusive, which is how far the caller moves on.
struct Tag {
  TagKind kind;
  bool closing = false;
  std::string color;  // "#rrggbb" and the alpha in percent, for an opening colour tag
  int alphaPercent = 100;
  size_t length = 0;
};

// True for an empty string too; ReadTag checks the length first. The cast is needed because
// isxdigit is undefined for negative char values.
bool IsHex(std::string_view digits) {
  for (char c : digits)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Reads a tag at the start of `text`, or nothing when it is not one of ours.
std::optional<Tag> ReadTag(std::string_view text) {
  const size_t end = text.find('>');
  if (text.empty() || text.front() != '<' || end == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(1, end - 1);
  Tag tag;
  tag.length = end + 1;
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  // Names are compared exactly, so "<B>" or "<b >" is no tag and is shown as written.
  if (body == "b") {
    tag.kind = TagKind::Bold;
    return tag;
  }
  if (body == "i") {
    tag.kind = TagKind::Italic;
    return tag;
  }
  if (tag.closing) {
    if (body != "color") return std::nullopt;
    tag.kind = TagKind::Color;
    return tag;
  }
  constexpr std::string_view kColor = "color=";
  if (!body.starts_with(kColor)) return std::nullopt;
  std::string_view value = body.substr(kColor.size());
  // Quotes are removed only as a matching pair, and the size check keeps a single quote character
  // from counting as both.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.starts_with("#")) value.remove_prefix(1);
  // With six or eight hex digits assured, the conversion of the alpha digits below cannot throw.
  if ((value.size() != 6 && value.size() != 8) || !IsHex(value)) return std::nullopt;
  tag.kind = TagKind::Color;
  tag.color = "#" + std::string(value.substr(0, 6));
  if (value.size() == 8) {
    // For example "80" is 128, and (12800 + 127) / 255 gives 50 percent; "ff" gives 100, and "01"
    // comes to 0 and is raised to 1.
    const int alpha = std::stoi(std::string(value.substr(6, 2)), nullptr, 16);
    // Pango takes alpha in percent; 0% would mean "unset", so a transparent span keeps 1%.
    tag.alphaPercent = std::max(1, (alpha * 100 + 127) / 255);
  }
  return tag;
}

// Works on single bytes: the bytes of a multi-byte UTF-8 letter never equal these ASCII characters
// and pass through unchanged.
void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '&': out += "&amp;"; break;
    case '\'': out += "&apos;"; break;
    case '"': out += "&quot;"; break;
    default: out += c;
  }
}

std::string OpeningSpan(const Tag& tag) {
  switch (tag.kind) {
    case TagKind::Bold: return "<b>";
    case TagKind::Italic: return "<i>";
    case TagKind::Color:
      // The colour goes into the attribute without escaping because ReadTag lets only "#" and hex
      // digits into it.
      return "<span foreground=\"" + tag.color + "\" fgalpha=\"" + std::to_string(tag.alphaPercent) + "%\">";
  }
  return {};
}

std::string ClosingSpan(TagKind kind) {
  switch (kind) {
    case TagKind::Bold: return "</b>";
    case TagKind::Italic: return "</i>";
    case TagKind::Color: return "</span>";
  }
  return {};
}

}  // namespace

std::string ToShaperMarkup(std::string_view text, bool richText) {
  std::string out;
  out.reserve(text.size() + 16);
  std::vector<Tag> open;
  for (size_t at = 0; at < text.size();) {
    if (richText && text[at] == '<') {
      if (const auto tag = ReadTag(text.substr(at))) {
        at += tag->length;
        if (!tag->closing) {
          out += OpeningSpan(*tag);
          open.push_back(*tag);
          continue;
        }
        // Closes the innermost open tag of its kind, reopening what was nested inside it, so
        // that overlapping tags still make well-formed spans.
        size_t match = open.size();
        while (match > 0 && open[match - 1].kind != tag->kind) --match;
        if (match == 0) continue;
        // In "<b>x<i>y</b>z" the closing tag finds bold at match 1 with italic inside. Both are
        // closed, bold leaves the stack and italic is opened again, giving
        // "<b>x<i>y</i></b><i>z</i>". As match is at least 1 here, the unsigned index cannot wrap.
        for (size_t i = open.size(); i >= match; --i) out += ClosingSpan(open[i - 1].kind);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(match - 1));
        for (size_t i = match - 1; i < open.size(); ++i) out += OpeningSpan(open[i]);
        continue;
      }
    }
    // A "<" that begins no tag is escaped alone and the walk moves on one byte, so in "<<b>" the
    // tag after it is still found.
    AppendEscaped(out, text[at]);
    ++at;
  }
  for (size_t i = open.size(); i > 0; --i) out += ClosingSpan(open[i - 1].kind);
  return out;
}

// Needs no stack, since an unmatched closing tag disappears here just as in ToShaperMarkup. The
// result is plain text with nothing escaped, so it is not markup for the shaper.
std::string StripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '<') {
      if (const auto tag = ReadTag(text.substr(at))) {
        at += tag->length;
        continue;
      }
    }
    out += text[at++];
  }
  return out;
}

}  // namespace engine
