#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named object layers (what a camera shows) and sorting layers (what is drawn over what), as
// the data folder's project.xml lists them.
class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 for a name that is not listed.
  static int IdOf(std::string_view name);
  static std::string_view NameOf(int id);
  static int MaskOf(std::initializer_list<std::string_view> names);
  // Sorting layers are drawn in the order listed; -1 for a name that is not listed.
  static int SortingIndexOf(std::string_view name);
  static const std::vector<std::string>& SortingLayers();
  // Reads project.xml again (after the data folder changed).
  static void Reload();
};

}  // namespace engine
