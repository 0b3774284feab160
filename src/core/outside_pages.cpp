/*
 * Turns an address into a URL, hands it to the platform's opener and logs a warning when that
 * reports failure.
 */
#include "core/outside_pages.h"

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/services/app.h"

void OpenOutsidePage(std::string_view address) {
  if (address.empty()) return;
  // A mail address has no "://", hence its own test. Whatever matches neither is taken as a path
  // under the data folder.
  const bool absolute = address.find("://") != std::string_view::npos || address.starts_with("mailto:");
  const std::string url =
      absolute ? std::string(address) : "file://" + (engine::Paths::Data() / address).string();
  if (!engine::App::OpenUrl(url)) engine::log::Warning("The page {} could not be opened", url);
}
