#pragma once

#include <string>
#include <string_view>

// Opens one of the game's outside pages from the settings in the desktop's browser. A relative
// address names a document shipped in the data folder. Nothing for an empty address.
void OpenOutsidePage(std::string_view address);
