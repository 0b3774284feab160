#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "battlefield/effects/indicators.h"
#include "platform/scene/handle.h"

// The term of the words a critical hit floats over the field.
inline constexpr const char* kCriticalTerm = "CRIT!";

// Income paid by a tower or building: its popup rises with "+" and the amount.
void ShowIncome(const engine::Ref<MoneyPlus>& popup, int amount);

// A critical hit: the popup shows "CRIT!" at `at` (where it stands when none), at `scale`, swelling
// to it from a smaller size.
void ShowCritical(const engine::Ref<MoneyPlus>& popup, std::optional<glm::vec3> at, float scale);

// Hides a popup at once (a tower's start values).
void HidePopup(const engine::Ref<MoneyPlus>& popup);
