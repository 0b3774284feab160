#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The graphics driver is loaded and unloaded by the system libraries; were it unloaded before the
// leak check at exit, its caches would show up as leaks of unknown origin. Kept loaded, they carry
// its name and the suppressions above apply.
void KeepGraphicsDriverLoaded() {
  for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                              "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
    dlopen(library, RTLD_LAZY | RTLD_NODELETE);
}

}  // namespace

int main(int argc, char** argv) {
  // Tests draw without a display and play into no sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  KeepGraphicsDriverLoaded();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
