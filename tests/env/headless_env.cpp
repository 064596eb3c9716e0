// Linked into every test executable: tests run headless and silent whether they are started by
// ctest or by hand (an explicit setting in the environment still wins).
#include <dlfcn.h>

#include <cstdlib>
#include <initializer_list>

extern "C" {
// Leak checks run where ASAN_OPTIONS=detect_leaks=1 asks for them (the soak, by hand); the
// graphics driver's allocations, alive until exit, are suppressed by name in
// lsan_suppressions.txt beside this file. They are off by default: LeakSanitizer's tracer
// crashes at exit in some GL screenshot tests (llvmpipe's threads), failing tests that passed.
const char* __asan_default_options() { return "detect_leaks=0"; }
const char* __lsan_default_options() { return "suppressions=" BR_LSAN_SUPPRESSIONS; }
}

namespace {
struct HeadlessEnvironment {
  HeadlessEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // SDL and Mesa unload the GL libraries and the driver when the last window closes, and the
    // leak report at exit could then not name the driver's allocations to suppress them: keep
    // them loaded to the end.
    for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2", "libgbm.so.1"}) {
      dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
    for (const char* driver :
         {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
          "/usr/lib64/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"}) {
      if (dlopen(driver, RTLD_LAZY | RTLD_NODELETE)) break;
    }
  }
} const headless_environment;
}  // namespace
