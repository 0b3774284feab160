#pragma once

#include <optional>
#include <string_view>

#include "core/sound_type.h"

// How each sound type plays: its clip (a named clip, or an entry of a variant list), its volume
// and its pitch, once for plays without a position and once for plays at a position.
namespace afx_rows {

enum class Variant {
  None = -1,
  GhouseShoots,
  Explosions,
  TankShoots,
  BulletsHits,
  SoldierDies,
  RocketLaunches
};
inline constexpr int kVariantCount = 6;

struct Row {
  std::string_view clip;
  Variant variant = Variant::None;
  // Absent: the voice keeps the volume of the play's first step.
  std::optional<float> volume;
  // Absent: the pitch of the play's first step; lo == hi: a fixed pitch; else drawn from [lo, hi].
  std::optional<float> pitchLo, pitchHi;
};

// The row of a type, or nullopt when the type plays nothing in that way.
std::optional<Row> PlainRow(SoundType type);
std::optional<Row> PositionRow(SoundType type);

}  // namespace afx_rows
