#pragma once
// The drawing state both renderer backends keep between draws: the view, the layer, blend
// mode, write mask, shader, the stack of targets being drawn into and the draw-call count.
#include <algorithm>
#include <vector>

#include "platform/gfx/renderer.h"

namespace br::gfx {

/// What `Renderer::begin_frame` resets and the state calls change.
struct RenderState {
  View view;                            ///< camera, screen layer and drawable size
  Layer layer = Layer::scene;           ///< layer of the next draws (on the screen target)
  BlendMode blend = BlendMode::normal;  ///< blend mode of the next draws
  bool colour_only = false;             ///< true: draws leave the target's alpha alone
  ShaderId shader = plain_shader;       ///< shader of the next draws
  int draw_calls = 0;                   ///< draw calls since the frame began
  std::vector<TargetId> targets;        ///< pushed targets, innermost last

  /// The state of a fresh frame on a drawable of the given size in device pixels.
  void begin_frame(int drawable_width, int drawable_height) {
    view.drawable_width = drawable_width;
    view.drawable_height = drawable_height;
    draw_calls = 0;
    targets.clear();
    blend = BlendMode::normal;
    shader = plain_shader;
    colour_only = false;
    layer = Layer::scene;
  }

  /// Takes the camera and screen layer of `next`; the drawable stays the frame's.
  void set_view(const View& next) {
    const int w = view.drawable_width, h = view.drawable_height;
    view = next;
    view.drawable_width = w;
    view.drawable_height = h;
  }

  /// The target draws go to now (`screen_target` when none is pushed).
  TargetId current_target() const { return targets.empty() ? screen_target : targets.back(); }
  /// Whether a target is on the stack (being drawn into, maybe under another).
  bool is_pushed(TargetId target) const { return std::find(targets.begin(), targets.end(), target) != targets.end(); }
};

}  // namespace br::gfx
