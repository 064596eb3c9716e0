// Linked into every test executable: tests run headless and silent whether they are started by
// ctest or by hand (an explicit setting in the environment still wins).
#include <cstdlib>

extern "C" {
// Mesa and SDL keep driver allocations alive until exit; leak reports would be their noise.
const char* __asan_default_options() { return "detect_leaks=0"; }
}

namespace {
struct HeadlessEnvironment {
  HeadlessEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
  }
} const headless_environment;
}  // namespace
