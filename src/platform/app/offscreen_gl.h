#pragma once
// A hidden window with a current OpenGL ES 3.0 context, for drawing through the real renderer
// with no display: pixel tests, screenshots and benchmarks (SDL's offscreen video driver, the
// default unless SDL_VIDEODRIVER names another). Build an app::Session with gl = true while it lives.
#include <string>

struct SDL_Window;

namespace br::app {

class OffscreenGl {
 public:
  OffscreenGl(int width, int height, const char* title = "pixel test");
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  /// True when the window and its context exist and the context is current.
  bool ready() const { return context_ != nullptr; }
  /// Why not, when not ready.
  const std::string& error() const { return error_; }

 private:
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string error_;
};

}  // namespace br::app
