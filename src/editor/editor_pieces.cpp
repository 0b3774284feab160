/*
 * Loads the edge codes and road directions of the map pieces that the editor's generators choose
 * from. Load reads the map template, follows the five path lists on its Map element and has
 * ReadPiece parse each named template. Shared keeps one loaded result for the whole run, and
 * callers reach the road sets through Generator and Arms by road type.
 */
#include "editor/editor_pieces.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <string>

#include "platform/base/log.h"
#include "platform/base/paths.h"

namespace {

constexpr std::string_view kMapTemplate = "templates/map/map.xml";

struct SetSource {
  const char* listName;  // attribute of the map template's Map element
  const char* component;
  std::vector<PieceCodes> EditorPieces::*set;
};

// Ties each list to the component that holds its codes and to the member it fills; a new set needs
// a row here as well as a member.
constexpr SetSource kSets[] = {
    {"BGPieces", "MEPiece", &EditorPieces::background},
    {"VilagePieces", "RoadPiece", &EditorPieces::villagePieces},
    {"AsphaltPieces", "RoadPiece", &EditorPieces::asphaltPieces},
    {"VilageArmPrefabs", "RoadPiece", &EditorPieces::villageArms},
    {"AsphaltArmPrefabs", "RoadPiece", &EditorPieces::asphaltArms},
};

DirectionType ReadDirection(std::string_view text) {
  if (text == "horizontal") return DirectionType::Horizontal;
  if (text == "vertical") return DirectionType::Vertical;
  return DirectionType::none;
}

// Fails with the file name and the reason. A direction that is absent or unknown is no failure and
// reads as none.
Parsed<PieceCodes> ReadPiece(const std::string& path, const char* component) {
  const std::string file = "templates/" + path + ".xml";
  const auto text = engine::Paths::ReadData(file);
  if (!text) return Parsed<PieceCodes>::Fail(file + ": missing");
  pugi::xml_document document;
  if (!document.load_string(text->c_str())) return Parsed<PieceCodes>::Fail(file + ": not XML");
  const pugi::xml_node node = document.child("object").child(component);
  if (!node) return Parsed<PieceCodes>::Fail(fmt::format("{}: no {}", file, component));
  PieceCodes piece;
  // Empty fields are dropped before the count, so a trailing semicolon is harmless: "11;12;13;21;"
  // still gives four codes.
  const auto codes = SplitDropEmpty(node.attribute("tiles").as_string(), ";");
  if (codes.size() != piece.tiles.size()) return Parsed<PieceCodes>::Fail(file + ": not four edge codes");
  for (size_t side = 0; side < codes.size(); ++side) {
    const auto code = ParseStrictInt(codes[side]);
    if (!code) return Parsed<PieceCodes>::Fail(file + ": an edge code is not a number");
    piece.tiles[side] = *code;
  }
  piece.direction = ReadDirection(node.attribute("direction").as_string());
  return {piece, {}};
}

}  // namespace

const std::vector<PieceCodes>* EditorPieces::Generator(int roadType) const {
  if (roadType == 1) return &villagePieces;
  if (roadType == 2) return &asphaltPieces;
  return nullptr;
}

const std::vector<PieceCodes>* EditorPieces::Arms(int roadType) const {
  if (roadType == 1) return &villageArms;
  if (roadType == 2) return &asphaltArms;
  return nullptr;
}

Parsed<EditorPieces> EditorPieces::Load() {
  const auto text = engine::Paths::ReadData(kMapTemplate);
  if (!text) return Parsed<EditorPieces>::Fail(fmt::format("{}: missing", kMapTemplate));
  pugi::xml_document document;
  if (!document.load_string(text->c_str()))
    return Parsed<EditorPieces>::Fail(fmt::format("{}: not XML", kMapTemplate));
  // pugixml answers a missing element or attribute with an empty value, so an absent list yields
  // an empty set, not an error.
  const pugi::xml_node map = document.child("object").child("Map");
  EditorPieces pieces;
  for (const SetSource& source : kSets) {
    for (std::string_view path : SplitDropEmpty(map.attribute(source.listName).as_string(), ";")) {
      auto piece = ReadPiece(std::string(path), source.component);
      // One bad piece fails the whole load. Skipping it would shift the pieces after it, and piece
      // numbers are positions in the set.
      if (!piece) return Parsed<EditorPieces>::Fail(std::move(piece.error));
      (pieces.*source.set).push_back(*piece.value);
    }
  }
  return {std::move(pieces), {}};
}

const EditorPieces& EditorPieces::Shared() {
  // The initializer runs once, on the first call, so later changes to the files aren't seen and a
  // failure is logged a single time.
  static const EditorPieces shared = [] {
    auto loaded = Load();
    if (!loaded) {
      engine::log::Error("the editor's piece sets: {}", loaded.error);
      return EditorPieces{};
    }
    return std::move(*loaded.value);
  }();
  return shared;
}
