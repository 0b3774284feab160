#pragma once

#include <string>

// The stage on which one window is tried alone: a headless application with no stored
// preferences, English texts and an empty scene holding one canvas, named "Canvas".
// False, with the reason, when the application or the scene cannot be made.
bool OpenBareCanvas(std::string& error);
// Destroys what the test made and closes the application.
void CloseBareCanvas();
