/*
 * Turns the text of a .po file into a LocalizationCatalog in a single pass over its lines. Each
 * line either adds to the one open Entry or closes it, and the current Field tells which string a
 * bare quoted continuation line extends. A malformed line marks the open entry as broken, so it is
 * dropped while reading goes on. An entry is stored only when the next one begins or the text
 * ends, so its flags and all its pieces are known by then.
 */
#include "platform/text/localization_catalog.h"

#include <optional>

#include "platform/base/log.h"

namespace engine {
namespace {

// Skipped: the lines after a broken one, up to the next entry.
enum class Field { None, Context, Id, IdPlural, Text, OtherPluralText, Skipped };

// The entry being collected. hasId tells an entry with an empty msgid, which is how the header is
// written, from one that has had no msgid line yet.
struct Entry {
  std::string context;
  std::string id;
  std::string text;
  bool hasId = false;
  bool fuzzy = false;
  bool broken = false;
};

// The result is a view into the caller's text. A carriage return is cut only at the back, where a
// file with CRLF line ends leaves one.
std::string_view Trim(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
    line.remove_suffix(1);
  return line;
}

// The contents of a C-style quoted string, or nothing when it is not one.
std::optional<std::string> Unquote(std::string_view quoted) {
  // The size check keeps a lone quote from serving as both the opening and the closing one.
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  quoted = quoted.substr(1, quoted.size() - 2);
  std::string out;
  out.reserve(quoted.size());
  for (size_t i = 0; i < quoted.size(); ++i) {
    const char c = quoted[i];
    if (c == '"') return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the last character has escaped the closing quote: "abc\" is therefore an
    // unclosed string, not abc.
    if (++i == quoted.size()) return std::nullopt;
    switch (quoted[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

// Splits the header's text at line feeds and each line at its first colon, so a value may hold
// colons itself: "A: b:c" gives the field A the value "b:c". A line without a colon is skipped,
// and a repeated field keeps its last value.
void ReadHeader(std::string_view text, LocalizationCatalog& catalog) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (const size_t colon = line.find(':'); colon != std::string_view::npos)
      catalog.header.insert_or_assign(std::string(Trim(line.substr(0, colon))),
                                      std::string(Trim(line.substr(colon + 1))));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

LocalizationCatalog ReadCatalog(std::string_view text, std::string_view fileName, bool headerOnly) {
  LocalizationCatalog catalog;
  Entry entry;
  Field field = Field::None;
  bool headerRead = false;
  int lineNumber = 0;

  // Returns false when the reading should stop.
  auto finishEntry = [&] {
    // The header is the entry with an empty msgid and no context. It is read even when flagged
    // fuzzy; that flag holds back only terms.
    const bool isHeader = entry.hasId && entry.id.empty() && entry.context.empty();
    if (entry.hasId && !entry.broken) {
      if (isHeader) {
        ReadHeader(entry.text, catalog);
        headerRead = true;
      } else if (!entry.text.empty() && !entry.fuzzy) {
        // Terms with a context are kept under the context and the term joined as gettext does.
        std::string key = entry.context.empty() ? entry.id : entry.context + '\x04' + entry.id;
        // Of two entries with the same key the later one wins.
        catalog.texts.insert_or_assign(std::move(key), std::move(entry.text));
      }
    }
    entry = Entry();
    field = Field::None;
    // A broken header does not set headerRead, so a headerOnly reading then goes on to the
    // following entries.
    return !(headerOnly && headerRead);
  };
  auto complain = [&](std::string_view what) {
    log::Warning("{}:{}: {}", fileName, lineNumber, what);
    entry.broken = true;
  };

  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // The last line may lack a line feed; the whole rest is then taken, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;

    if (line.empty()) continue;
    if (line.front() == '#') {
      if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
        // A flag line stands above the entry it describes, so the entry before it is closed first;
        // otherwise the flag would land on that one.
        if (field != Field::None && !finishEntry()) break;
        entry.fuzzy = true;
      }
      continue;
    }
    if (line.front() == '"') {
      const std::optional<std::string> piece = Unquote(line);
      if (!piece) {
        complain("a string is not closed or holds an unknown escape");
        field = Field::Skipped;
        continue;
      }
      switch (field) {
        case Field::Context: entry.context += *piece; break;
        case Field::Id: entry.id += *piece; break;
        case Field::Text: entry.text += *piece; break;
        case Field::IdPlural:
        case Field::OtherPluralText:
        case Field::Skipped: break;
        case Field::None: complain("a string follows no keyword"); break;
      }
      continue;
    }
    const size_t space = line.find_first_of(" \t");
    const std::string_view keyword = line.substr(0, space);
    // A msgctxt, or a msgid not after a msgctxt, starts the next entry.
    const bool startsEntry = keyword == "msgctxt" || (keyword == "msgid" && field != Field::Context);
    // The previous entry is stored before this line's string is checked, so a malformed msgid
    // breaks its own entry and not the finished one.
    if (startsEntry && field != Field::None && !finishEntry()) break;
    const std::optional<std::string> value =
        space == std::string_view::npos ? std::nullopt : Unquote(Trim(line.substr(space)));
    if (!value) {
      complain(fmt::format("\"{}\" is not followed by a whole quoted string", keyword));
      field = Field::Skipped;
      continue;
    }
    // After a broken line the remaining keywords of the entry are passed over until one that
    // starts a new entry.
    if (field == Field::Skipped && !startsEntry) continue;
    if (keyword == "msgctxt") {
      entry.context = *value;
      field = Field::Context;
    } else if (keyword == "msgid") {
      entry.id = *value;
      entry.hasId = true;
      field = Field::Id;
    } else if (keyword == "msgid_plural") {
      // Plural forms are not kept: the singular msgid is the key and msgstr[0] its text. The
      // fields for the others exist so that their continuation lines are dropped instead of
      // joining the id or the text.
      field = Field::IdPlural;
    } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
      entry.text = *value;
      field = Field::Text;
    } else if (keyword.starts_with("msgstr[")) {
      field = Field::OtherPluralText;
    } else {
      complain(fmt::format("unknown keyword \"{}\"", keyword));
      field = Field::Skipped;
    }
  }
  // No keyword follows the last entry to close it. After a headerOnly stop the field is None, so
  // nothing is stored twice.
  if (field != Field::None) finishEntry();
  return catalog;
}

}  // namespace engine
