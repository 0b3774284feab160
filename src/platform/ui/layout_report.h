#pragma once

#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace engine {

// What the screen shows, for checks that every window fits every window size and language.
struct TextReport {
  std::string path;  // the object's path, "Canvas/Panel/Title"
  std::string text;
  UiRect screenRect;   // pixels from the lower-left corner
  float fontSize = 0;  // in canvas units, after best fit
  bool overflows = false;
  int missingGlyphs = 0;
};

struct ControlReport {
  std::string path;
  std::string kind;  // the control's type: "Button", "Toggle"...
  UiRect screenRect;
  // The smaller side in canvas units (the interface wants at least 88).
  float shortSide = 0;
  bool interactable = true;
  // Entirely inside the window.
  bool onScreen = true;
};

struct LayoutReport {
  std::vector<TextReport> texts;
  std::vector<ControlReport> controls;
};

// Every text and control shown on the screen canvases now (active, enabled, not fully clipped by
// a mask), after bringing the layouts up to date.
LayoutReport ReportLayout();

}  // namespace engine
