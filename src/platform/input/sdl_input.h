#pragma once
// The SDL input source: the host hands it every SDL event; each next_frame() reports what the
// events did. Touch fingers take the lowest free slot 0-3, the mouse is finger 0, window
// pixels are scaled to the screen layer. Only platform code includes this header.
#include <array>
#include <optional>

#include <SDL.h>

#include "platform/input/frame_builder.h"
#include "platform/input/input.h"

namespace br::input {

class SdlInput : public InputSource {
 public:
  /// Size of the window in the units of SDL's mouse events (window points).
  void set_window_size(int width, int height);
  /// Takes one event: input events, window resizes and focus loss; others are ignored.
  void handle(const SDL_Event& event);

  /// Lets go of everything held (the window lost focus: the lifts will never arrive).
  void release_all();

  Frame next_frame() override { return builder_.take_frame(); }
  void set_screen_layer_size(double width, double height) override;

 private:
  Point from_window(double x, double y) const;
  Point from_touch(float x, float y) const;
  int slot_for_new_touch(SDL_FingerID id);
  int slot_of(SDL_FingerID id) const;

  FrameBuilder builder_;
  std::array<std::optional<SDL_FingerID>, kFingerCount> touch_slots_{};
  bool mouse_left_down_ = false;
  double window_w_ = 1024;
  double window_h_ = 575;
  double layer_w_ = 1024;
  double layer_h_ = 575;
};

}  // namespace br::input
