#pragma once
// A hidden window with a current OpenGL ES 3.0 context, for pixel tests and screenshots of the
// real renderer (SDL's offscreen driver gives one without a display). Build an app::Session
// with gl = true while it lives.
#include <string>

struct SDL_Window;

namespace br::test {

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

}  // namespace br::test
