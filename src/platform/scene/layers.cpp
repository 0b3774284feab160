/*
 * Reads the layer names from project.xml on first use and answers lookups from one static table.
 * Each lookup goes through TheTable, which loads the file when the loaded flag is clear. Reload
 * swaps in a blank table, so the next lookup reads the file again.
 */
#include "platform/scene/layers.h"

#include <pugixml.hpp>

#include <array>

#include "platform/base/log.h"
#include "platform/base/paths.h"

namespace engine {
namespace {

struct Table {
  std::array<std::string, Layers::kCount> layers;
  std::vector<std::string> sorting;
  bool loaded = false;
};

Table& TheTable() {
  static Table table;
  if (!table.loaded) {
    // Set before reading, so a missing or malformed file is tried and warned about once, not on
    // each lookup.
    table.loaded = true;
    table.layers[0] = "Default";
    table.sorting = {"Default"};
    const std::optional<std::string> text = Paths::ReadData("project.xml");
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size())) {
      log::Warning("project.xml is missing or malformed; only the default layers exist");
      return table;
    }
    const pugi::xml_node project = document.child("project");
    for (const pugi::xml_node& layer : project.child("layers").children("layer")) {
      const int id = layer.attribute("id").as_int(-1);
      // A missing id reads as -1 and is skipped, like one above 31. When an id repeats, the later
      // entry wins.
      if (id >= 0 && id < Layers::kCount)
        table.layers[static_cast<size_t>(id)] = layer.attribute("name").as_string();
    }
    std::vector<std::string> sorting;
    for (const pugi::xml_node& layer : project.child("sortingLayers").children("sortingLayer"))
      sorting.emplace_back(layer.attribute("name").as_string());
    // The listed sorting layers replace the default list as a whole; an empty list keeps
    // "Default".
    if (!sorting.empty()) table.sorting = std::move(sorting);
  }
  return table;
}

}  // namespace

// Unnamed slots are skipped, so an empty name gives -1 instead of the first free slot.
int Layers::IdOf(std::string_view name) {
  const Table& table = TheTable();
  for (int i = 0; i < kCount; ++i)
    if (!table.layers[static_cast<size_t>(i)].empty() && table.layers[static_cast<size_t>(i)] == name)
      return i;
  return -1;
}

std::string_view Layers::NameOf(int id) {
  if (id < 0 || id >= kCount) return {};
  return TheTable().layers[static_cast<size_t>(id)];
}

// Sets one bit per known name: ids 0 and 5 give 1 + 32 = 33. Unknown names add nothing.
int Layers::MaskOf(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names)
    if (const int id = IdOf(name); id >= 0) mask |= 1 << id;
  return mask;
}

int Layers::SortingIndexOf(std::string_view name) {
  const auto& sorting = TheTable().sorting;
  for (size_t i = 0; i < sorting.size(); ++i)
    if (sorting[i] == name) return static_cast<int>(i);
  return -1;
}

const std::vector<std::string>& Layers::SortingLayers() { return TheTable().sorting; }

// Views returned earlier by NameOf point into the replaced strings and must not be kept across
// this call.
void Layers::Reload() { TheTable() = Table{}; }

}  // namespace engine
