/*
 * Maps upgrade parameters to names and back through a table generated from the enum's own macro
 * list, so a code is its index.
 */
#include "core/upgrade_param.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kUpgradeParamCount> kNames = {
#define IRON_UPGRADE_PARAM_NAME(name) #name,
    IRON_UPGRADE_PARAMS(IRON_UPGRADE_PARAM_NAME)
#undef IRON_UPGRADE_PARAM_NAME
};

}  // namespace

std::string_view UpgradeParamName(UpgradeParam param) {
  const int code = static_cast<int>(param);
  // A cast enum can hold any int, hence both bounds: 94 gives "Topol", 95 an empty view.
  return code >= 0 && code < kUpgradeParamCount ? kNames[code] : std::string_view();
}

std::optional<UpgradeParam> UpgradeParamByName(std::string_view name) {
  for (int code = 0; code < kUpgradeParamCount; ++code)
    if (kNames[code] == name) return static_cast<UpgradeParam>(code);
  return std::nullopt;
}
