#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game's texts carry a small inline markup:
//   <color=#rrggbb>...</color>   <color=#rrggbbaa>...</color>   <b>...</b>   <i>...</i>
// Anything else that looks like a tag is shown as written. A closing tag without its opening is
// dropped, and tags still open at the end are closed there.

// The same text in the markup the shaper reads, with every other character escaped.
std::string ToShaperMarkup(std::string_view text, bool richText);
// The text without its tags, as the player reads it.
std::string StripMarkup(std::string_view text);

}  // namespace engine
