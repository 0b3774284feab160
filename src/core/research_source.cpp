/*
 * Reads the research trees from a text data file, checks them and writes them out as compact
 * tables. Parse goes through the file line by line, ParseNode fills one node, and Finish checks
 * each tree as a whole and numbers the nodes that share a name. Trees does this once per process,
 * and INIT::GLU_INI builds its texts from the result on first use. Through Trees a single fault
 * empties all the trees, so no half-read set gets out.
 */
#include "core/research_source.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/paths.h"

namespace {

// The columns before the optional hero mark.
constexpr size_t kNodeColumns = 8;
// Cells count from 0, so columns end at 999 and rows at 2. The messages in ParseNode spell out
// these limits and the one for ids, and must be changed with them.
constexpr int kColumns = 1000;
constexpr int kRows = 3;
constexpr int kMaxId = 500;

// Splits at any run of whitespace, which also drops the '\r' of a Windows line ending.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::optional<int> Number(std::string_view text) { return engine::ParseExactly<int>(text); }
std::optional<float> Decimal(std::string_view text) { return engine::ParseExactly<float>(text); }

// "Param=amount", "Param" (amount 0) or "-" (none).
bool ParseEffect(std::string_view text, UpgradeParam& param, int& amount) {
  param = UpgradeParam::none;
  amount = 0;
  if (text == "-") return true;
  const size_t equals = text.find('=');
  // Without '=' the position is npos and substr takes the whole text, so a bare name is looked up
  // in full.
  const auto found = UpgradeParamByName(text.substr(0, equals));
  if (!found) return false;
  param = *found;
  if (equals == std::string_view::npos) return true;
  const auto value = Number(text.substr(equals + 1));
  if (!value) return false;
  amount = *value;
  return true;
}

// Letters may repeat and come in any order: "ULL" sets up and left. Flags are only set, never
// cleared, so the node has to come in fresh.
bool ParseLinks(std::string_view text, ResearchNode& node) {
  if (text == "-") return true;
  for (const char side : text) {
    switch (side) {
      case 'L': node.left = true; break;
      case 'R': node.right = true; break;
      case 'U': node.up = true; break;
      case 'D': node.down = true; break;
      default: return false;
    }
  }
  return true;
}

// Parses one node line; "" when it is sound, else what is wrong.
std::string ParseNode(const std::vector<std::string>& words, ResearchNode& node) {
  // Must come first, as the code below reads up to words[7] without another check.
  if (words.size() < kNodeColumns)
    return "a node needs id, cell, links, name, effect, second, price and icon";
  const auto id = Number(words[0]);
  if (!id || *id < 1 || *id > kMaxId) return "the id must be a number from 1 to 500";
  node.id = *id;
  const size_t comma = words[1].find(',');
  // "12,1" gives column 12 and row 1. With no comma, x takes the whole word but y stays empty, so
  // "12" is refused.
  const auto x = Number(std::string_view(words[1]).substr(0, comma));
  const auto y =
      comma == std::string::npos ? std::nullopt : Number(std::string_view(words[1]).substr(comma + 1));
  if (!x || !y || *x < 0 || *x >= kColumns || *y < 0 || *y >= kRows)
    return "the cell must be column,row with a column from 0 to 999 and a row from 0 to 2";
  node.x = *x;
  node.y = *y;
  if (!ParseLinks(words[2], node)) return "links are the letters L R U D, or -";
  node.name = words[3];
  if (!ParseEffect(words[4], node.param, node.amount)) return "unknown effect " + words[4];
  if (!ParseEffect(words[5], node.extParam, node.extAmount)) return "unknown second effect " + words[5];
  const auto price = Decimal(words[6]);
  if (!price || *price <= 0) return "the price factor must be a positive number";
  node.priceKoef = *price;
  node.icon = "icon/" + words[7];
  if (words.size() > kNodeColumns) {
    // A lone "hero" makes nine words and is refused, since the mark needs a name. The name may
    // have several words, which are joined again with single spaces.
    if (words[kNodeColumns] != "hero" || words.size() == kNodeColumns + 1)
      return "only \"hero\" and a name may follow the icon";
    node.isHeroOpen = true;
    for (size_t i = kNodeColumns + 1; i < words.size(); ++i)
      node.heroName += (node.heroName.empty() ? "" : " ") + words[i];
  }
  return "";
}

// Ids and cells unique, the root in place; then each name's numeral in id order.
std::string Finish(ResearchTree& tree) {
  std::set<int> ids;
  std::set<std::pair<int, int>> cells;
  bool hasRoot = false;
  for (const ResearchNode& node : tree.nodes) {
    if (!ids.insert(node.id).second) return "node " + std::to_string(node.id) + " appears twice";
    if (!cells.insert({node.x, node.y}).second)
      return "two nodes in cell " + std::to_string(node.x) + "," + std::to_string(node.y);
    hasRoot = hasRoot || (node.x == 0 && node.y == 1);
  }
  // A tree without nodes passes, so an empty section is no fault.
  if (!tree.nodes.empty() && !hasRoot) return "the tree has no root in cell 0,1";
  std::vector<ResearchNode*> byId;
  // Pointers are sorted instead of the nodes, so the tree keeps the file's order, which TableText
  // follows. They hold only while tree.nodes neither grows nor moves.
  for (ResearchNode& node : tree.nodes) byId.push_back(&node);
  std::sort(byId.begin(), byId.end(), [](auto* a, auto* b) { return a->id < b->id; });
  std::map<std::string, int> seen;
  // A new name starts at 0 in the map and is raised to 1. Ids 4, 9 and 12 named A, B and A get the
  // numerals 1, 1 and 2.
  for (ResearchNode* node : byId) node->numeral = ++seen[node->name];
  return "";
}

}  // namespace

// After a false result the trees may hold part of the file, and the caller has to discard them.
// The error names the line, or the tree's key when Finish finds the fault.
bool ResearchSource::Parse(std::string_view text, ResearchTrees& trees, std::string& error) {
  trees = {};
  // Stands before the first section; each heading moves it on by one.
  int tree = -1;
  int lineNumber = 0;
  const auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(lineNumber) + ": " + what;
    return false;
  };
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    if (line[first] == '[') {
      const size_t close = line.find(']', first);
      // With no ']' the key comes out empty and fails the comparison below. Text after the ']' is
      // ignored.
      const std::string key = line.substr(first + 1, close == std::string::npos ? 0 : close - first - 1);
      // The count is tested before kTreeKeys is indexed, so one section too many is refused
      // without reading past the last category. Sections missing at the end are accepted and leave
      // their trees empty.
      if (++tree >= GLU::kCategoryCount || key != kTreeKeys[tree])
        return fail("the sections must be " +
                    std::string("ghouse minigun holo tank pvo azs base other, in order"));
      trees[tree].key = key;
      continue;
    }
    if (tree < 0) return fail("a node before the first [tree] section");
    ResearchNode node;
    if (const std::string fault = ParseNode(Words(line), node); !fault.empty()) return fail(fault);
    trees[tree].nodes.push_back(std::move(node));
  }
  for (ResearchTree& each : trees)
    if (const std::string fault = Finish(each); !fault.empty()) {
      error = each.key + ": " + fault;
      return false;
    }
  return true;
}

const ResearchTrees& ResearchSource::Trees() {
  // The initialiser runs once, so a missing or faulty file is logged a single time and not tried
  // again in this process.
  static const ResearchTrees trees = [] {
    ResearchTrees read;
    const std::optional<std::string> text = engine::Paths::ReadData(kPath);
    std::string error;
    if (!text)
      engine::log::Error("research: no {}", kPath);
    else if (!Parse(*text, read, error)) {
      engine::log::Error("research: {}: {}", kPath, error);
      // Throws away the nodes Parse had stored before it met the fault.
      read = {};
    }
    return read;
  }();
  return trees;
}

// A node becomes five numbers, with '|' between nodes: id 7, effect 3 with amount 10 and second
// effect 5 with amount 2 give "7,3,10,5,2". Effects appear as the numeric values of UpgradeParam,
// so renumbering that enum changes the text.
std::string ResearchSource::TableText(const ResearchTree& tree) {
  std::string text;
  for (const ResearchNode& node : tree.nodes) {
    if (!text.empty()) text += '|';
    text += std::to_string(node.id) + ',' + std::to_string(static_cast<int>(node.param)) + ',' +
            std::to_string(node.amount) + ',' + std::to_string(static_cast<int>(node.extParam)) + ',' +
            std::to_string(node.extAmount);
  }
  return text;
}

// Takes the largest figure that still fits, again and again. Pairs such as IV are entries of their
// own, so 14 gives X and then IV. Zero or less gives an empty text.
std::string ResearchSource::RomanNumeral(int number) {
  static constexpr std::pair<int, std::string_view> kFigures[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string text;
  for (const auto& [value, figure] : kFigures)
    for (; number >= value; number -= value) text += figure;
  return text;
}

// Hands out the one shared array for writing: a caller's change lasts for the rest of the process
// and does not reach the trees it was built from.
std::array<std::string, GLU::kCategoryCount>& INIT::GLU_INI() {
  static std::array<std::string, GLU::kCategoryCount> texts = [] {
    std::array<std::string, GLU::kCategoryCount> made;
    const ResearchTrees& trees = ResearchSource::Trees();
    for (int category = 0; category < GLU::kCategoryCount; ++category)
      made[category] = ResearchSource::TableText(trees[category]);
    return made;
  }();
  return texts;
}
