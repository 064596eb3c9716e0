#pragma once
// The tutorial highlight: darkens the whole screen except a circle around one point, fades in,
// lets the circle breathe in a slow pulse and fades out when another highlight is asked for.
// Drawn in the last screen-layer pass, over everything else of the frame.
//
// At 60 frames per second: the fade-in takes 67 frames (0.015 per frame), the pulse starts on
// the next frame and lasts 100 frames, the fade-out loses 0.05 of darkness per frame.
#include <functional>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/gfx/types.h"

namespace br::ui {

class help_circle : public engine::Entity {
  BR_ENTITY_TYPE(help_circle, engine::Entity)

  enum class State { idle, fade_in, pulse, fade_out };

  State state = State::idle;                        ///< the current state
  std::pair<double, double> circle_position{0, 0};  ///< centre, screen-layer pixels
  double circle_radius = 0;                         ///< radius given to the shader this frame (view heights)
  double circle_radius_start = 0;                   ///< the base radius the pulse moves around
  double alpha = 0;                                 ///< darkness of the veil this frame
  double alpha_draw_c = 0.5;                        ///< full darkness, reached at the end of the fade-in
  double curv_pos = 0;                              ///< position on the pulse curve, 0..1
  double curv_pos_start = 0;                        ///< progress of the fade-in, 0..1
  /// The pulse curve over 0..1 (one period is one pulse); its value / 5 adds to the radius.
  std::function<double(double)> curv_idle_channel;
  double width_sprite = 1024;  ///< view size at creation: normalises the centre
  double height_sprite = 575;
  /// An entity the circle follows (its scene position, converted to the screen layer).
  engine::Handle<engine::Entity> object_for_pursuit_id;

  void on_create() override;
  void on_step() override;
  void on_draw_gui_end() override;
  void on_clean_up() override;

 private:
  void pulse_step();
  gfx::TextureId quad_texture_ = 0;  // white 1 × 1: carries the quad's 0..1 coordinates
};

/// Fades out every highlight and makes a new one at the screen point, with full darkness
/// `alpha` and radius `radius` (view heights), following `follow` when given. Returns the new
/// highlight, or an empty handle when it could not stay (another one still fades out).
engine::Handle<help_circle> set_help_circle(std::pair<double, double> point, double alpha, double radius,
                                            engine::Handle<engine::Entity> follow = {});

/// The default pulse: a sine of amplitude 0.1 over one period.
double help_circle_pulse(double position);

}  // namespace br::ui
