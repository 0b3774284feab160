// Allocations that system libraries keep for the whole process (font caches, type registrations,
// the graphics driver's state); the sanitizer build's leak check ignores them. Part of the engine,
// so every program and test program has it without any environment set.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libpango\n"
         "leak:libharfbuzz\n"
         "leak:libfreetype\n"
         "leak:libglib\n"
         "leak:libgobject\n"
         "leak:libcairo\n"
         "leak:libSDL2\n"
         "leak:libEGL\n"
         "leak:libGLX\n"
         "leak:libgallium\n"
         "leak:libglapi\n"
         "leak:swrast_dri\n"
         "leak:libdbus\n"
         "leak:libasound\n"
         "leak:libopenal\n"
         // Held only in threads' local storage, which the check below leaves out: the crypto and
         // sound server libraries' per-thread state, and the loader's records of a loaded library.
         "leak:libcrypto\n"
         "leak:libpulse\n"
         "leak:_dl_map_object_deps\n";
}

// The leak check leaves threads' local storage out of its roots. Scanning it crashed the check itself
// at some test programs' exit, after their tests had passed: a range of the loader's table of
// dynamically loaded thread storage began at an address a few kilobytes above zero. The game keeps no
// heap pointer only in thread-local storage, so leaving that storage out hides nothing it owns.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
