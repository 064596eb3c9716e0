/*
 * Runs a highlight as a small state machine and draws it as one view-sized quad through a shader.
 * set_help_circle sends the existing highlights to fade_out, creates another and fills in its
 * fields; on_step then moves alpha, radius and centre on, and on_draw_gui_end hands them to the
 * shader as uniforms. A highlight created while another still exists destroys itself in on_create,
 * so a caller has to check the returned handle.
 */
#include "ui/help_circle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "runtime/debug_log.h"
#include "runtime/runtime_state.h"
#include "ui/ui_elements.h"

namespace br::ui {
namespace {

constexpr double kDepth = -5000;

}  // namespace

double help_circle_pulse(double position) { return 0.1 * std::sin(2 * std::numbers::pi * position); }

void help_circle::on_create() {
  const runtime::RuntimeState& view = runtime::runtime_state();
  width_sprite = view.view_width;
  height_sprite = view.view_height;
  curv_idle_channel = help_circle_pulse;
  // The count includes this highlight, so 2 or more means an older one is still there, for
  // instance one that is fading out.
  const int highlights = runtime().count_of<help_circle>();
  if (highlights > 1) {
    runtime::sd("Help circle destroyed! " + std::to_string(highlights));
    destroy();
  }
}

// The default curve peaks at 0.1 for position 0.25, so a base radius of 0.2 becomes 0.2 + 0.1 / 5
// = 0.22. An empty curve leaves the radius at its base.
void help_circle::pulse_step() {
  const double value = curv_idle_channel ? curv_idle_channel(curv_pos) : 0.0;
  circle_radius = circle_radius_start + value / 5;
  curv_pos += 0.02 * runtime::runtime_state().coef_framerate;
  // Subtracting 1 instead of setting 0 keeps the overshoot, so the period does not drift.
  if (curv_pos > 1) curv_pos -= 1;
}

void help_circle::on_step() {
  const double coef = runtime::runtime_state().coef_framerate;
  switch (state) {
    case State::idle:
      break;
    case State::fade_in:
      // Sums of 0.015 miss 1 by a rounding error: reaching it is judged with the tolerance.
      if (curv_pos_start < 1 && !eq(curv_pos_start, 1)) {
        // The curve already runs during the fade-in, so the radius does not jump when the state
        // changes to pulse.
        pulse_step();
        curv_pos_start = std::clamp(curv_pos_start + 0.03 * coef, 0.0, 1.0);
        alpha = alpha_draw_c * curv_pos_start;
      } else {
        state = State::pulse;
      }
      break;
    case State::pulse:
      pulse_step();
      break;
    case State::fade_out:
      // Starts from the current alpha, so a highlight replaced during its fade-in goes dark to
      // clear without a jump. From 0.5 this takes 10 frames.
      alpha = std::clamp(alpha - 0.05, 0.0, 1.0);
      if (alpha <= 0 || eq(alpha, 0)) {
        destroy();
        return;
      }
      break;
  }
  // Once the followed entity is gone, the circle stays at its last position.
  if (engine::Entity* followed = object_for_pursuit_id.get()) {
    circle_position = standard_coords_to_GUI(followed->x, followed->y);
  }
}

void help_circle::on_draw_gui_end() {
  if (state == State::idle) return;
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  // Made on the first draw, when a renderer is present, and reused until on_clean_up frees it.
  if (quad_texture_ == 0) {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    quad_texture_ = r->create_texture(1, 1, white);
  }
  const runtime::RuntimeState& view = runtime::runtime_state();
  const float w = static_cast<float>(view.view_width);
  const float h = static_cast<float>(view.view_height);
  const gfx::ShaderId previous = r->current_shader();
  r->set_shader(r->shader("shd_help_circle"));
  r->set_uniform("iResolution", w, h);
  r->set_uniform("shift_uv", static_cast<float>(circle_position.first / width_sprite),
                 static_cast<float>(circle_position.second / height_sprite));
  r->set_uniform("radius", static_cast<float>(circle_radius));
  r->set_uniform("alpha_draw", static_cast<float>(alpha));
  const std::array<gfx::Vertex, 4> quad{{
      {0, 0, 255, 255, 255, 255, 0, 0},
      {w, 0, 255, 255, 255, 255, 1, 0},
      {0, h, 255, 255, 255, 255, 0, 1},
      {w, h, 255, 255, 255, 255, 1, 1},
  }};
  r->draw_vertices(quad_texture_, gfx::Primitive::triangle_strip, quad);
  // Draws that come after this one must not run through the highlight's shader.
  r->set_shader(previous);
}

void help_circle::on_clean_up() {
  if (quad_texture_ == 0) return;
  if (gfx::Renderer* r = app::platform().renderer) r->free_texture(quad_texture_);
  quad_texture_ = 0;
}

engine::Handle<help_circle> set_help_circle(std::pair<double, double> point, double alpha, double radius,
                                            engine::Handle<engine::Entity> follow) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  rt->for_each_of<help_circle>([](help_circle& old) { old.state = help_circle::State::fade_out; });
  const auto handle = rt->create<help_circle>(point.first, point.second, kDepth);
  help_circle* circle = handle.get();  // nothing when it found another one and left at once
  if (!circle) return {};
  circle->state = help_circle::State::fade_in;
  circle->circle_position = point;
  circle->circle_radius = radius;
  circle->circle_radius_start = radius;
  circle->alpha_draw_c = alpha;
  if (!follow.empty()) circle->object_for_pursuit_id = follow;
  return handle;
}

}  // namespace br::ui
