// Linked into every test executable: tests run headless and silent whether they are started by
// ctest or by hand (an explicit setting in the environment still wins).
#include <dlfcn.h>

#include <cstdlib>
#include <initializer_list>

extern "C" {
// Leaks fail a test: LeakSanitizer checks every test executable at exit. The graphics driver's
// own allocations, alive until the process ends, are suppressed by name in lsan_suppressions.txt
// beside this file; everything the game allocates must be freed.
//
// intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 (and clang up to 16) takes a dynamic
// TLS block that lies 16 bytes past a page boundary for one with a glibc 2.19 header and reads the
// two words before it as the block's bounds. Glibc has had no such header since 2.25: when the
// allocator happens to place a block there (the GL driver's, loaded at run time), the leak check
// gets garbage bounds and its tracer dies at exit ("Tracer caught signal 11"), failing a test
// that passed. Those blocks are heap blocks reached from the thread's own TLS, so the leak check
// still scans them without the interceptor.
const char* __asan_default_options() { return "detect_leaks=1:intercept_tls_get_addr=0"; }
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
