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
         "leak:libopenal\n";
}
