#include "runtime/scene_change.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "runtime/boot.h"
#include "runtime/controllers.h"
#include "runtime/images.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_pages.h"

namespace br::runtime {

namespace {

constexpr const char* kFreeResScene = "rm_free_res";
// The race draws from pages of its own: a change into or out of it releases every picture
// before the next scene loads its own, so the two sets are never in memory together (a race
// started again keeps its pictures).
constexpr const char* kRaceScene = "terrain_room";

// Frames the empty in-between scene is shown after a release: the GL driver frees a texture only
// once the frames queued before the release are done with it, and until then the next scene's
// pictures would load beside the old ones (about 30 MiB more at the peak of entering a race).
constexpr int kReleaseSettleFrames = 4;

// The carrier draws its capture of the frame left over every other screen-layer element.
constexpr double kFrontmostDepth = -1e9;

engine::Runtime* active() { return engine::Runtime::current(); }

// Ends every entity of type T (there is at most one while changes do not overlap).
template <class T>
void destroy_all(engine::Runtime& rt) {
  for (auto& h : rt.all_of<T>()) {
    if (T* e = h.get()) e->destroy();
  }
}

// Draws a captured frame over the whole view of the scene layer, replacing what is there.
void draw_over_view(gfx::TargetId frame) {
  gfx::Renderer* r = app::platform().renderer;
  if (!r || !r->target_exists(frame)) return;
  const RuntimeState& st = runtime_state();
  r->set_layer(gfx::Layer::scene);
  const gfx::BlendMode before = r->blend_mode();
  r->set_blend_mode(gfx::BlendMode::none);
  r->draw_target(frame, st.view_delta_w, st.view_delta_h, st.view_width / r->target_width(frame),
                 st.view_height / r->target_height(frame), 0, gfx::c_white, 1);
  r->set_blend_mode(before);
}

}  // namespace

void room_goto_ext(std::string_view scene, int transition, bool free) {
  engine::Runtime* rt = active();
  if (!rt) return;
  runtime_state().room_next_ = std::string(scene);

  if (free && rt->scene_name() != kFreeResScene) {
    // One pending change: a carrier already on its way takes the new target instead.
    if (free_res* pending = rt->first_of<free_res>()) {
      pending->rmm = std::string(scene);
      pending->transition = transition;
      rt->goto_scene(kFreeResScene);
      return;
    }
    auto carrier = rt->create<free_res>(rt->scene_width() / 2, rt->scene_height() / 2, 0);
    if (free_res* e = carrier.get()) {
      e->rmm = std::string(scene);
      e->transition = transition;
    }
    return;
  }

  // The carrier's work ends here, whoever called: it can never redirect a later change. Its
  // capture of the frame left goes to the overlay.
  gfx::TargetId frame_left = 0;
  if (free_res* carrier = rt->first_of<free_res>()) frame_left = carrier->take_frame_left();
  destroy_all<free_res>(*rt);
  if (free) FreeRes();
  rt->goto_scene(scene);
  destroy_all<swap_room>(*rt);
  auto overlay = rt->create<swap_room>(0, 0, -1);
  if (swap_room* e = overlay.get()) {
    e->surface_screen = frame_left;
    e->transition = transition;
    e->event_user(0);
  } else if (gfx::Renderer* r = app::platform().renderer; r && frame_left != 0) {
    r->free_target(frame_left);
  }
}

// ---- free_res ----

void free_res::on_create() {
  persistent = true;
  depth = kFrontmostDepth;
  left_ = runtime().scene_name();
  runtime().goto_scene(kFreeResScene);
}

void free_res::on_scene_start() {
  const std::string& scene = runtime().scene_name();
  if (scene == kFreeResScene) {
    FreeRes();
    gfx::Renderer* r = app::platform().renderer;
    const bool release = r && (left_ == kRaceScene) != (rmm == kRaceScene);
    if (release) r->release_pictures();
    // The target's pages decode while this passage is drawn.
    if (r) r->prefetch_page_groups(scene_page_groups(rmm));
    alarms[1] = release ? kReleaseSettleFrames : 1;
  } else if (scene == rmm) {
    destroy();
  }
}

void free_res::on_alarm(int index) {
  if (index != 1) return;
  const std::string target = rmm;
  const int kind = transition;
  room_goto_ext(target, kind, true);  // ends this carrier
}

void free_res::on_draw_gui_end() {
  // The frame of the call, whole (screen layer included), as the last pass draws it. It is
  // not a run-time image: the purge in rm_free_res must leave it for that scene to show.
  if (frame_left_ != 0 || runtime().scene_name() != left_) return;
  frame_left_ = screen_to_surface();
}

void free_res::on_draw() {
  // rm_free_res shows the frame left while the carrier waits there.
  if (runtime().scene_name() == kFreeResScene) draw_over_view(frame_left_);
}

gfx::TargetId free_res::take_frame_left() { return std::exchange(frame_left_, 0); }

void free_res::on_destroy() {
  gfx::Renderer* r = app::platform().renderer;
  if (r && frame_left_ != 0) r->free_target(frame_left_);
  frame_left_ = 0;
}

// ---- swap_room ----

void swap_room::on_create() {
  persistent = true;
  pos = 0;
  transition = kTransitionFade;
  anim_sped = 0.1;
  surface_screen = 0;
}

void swap_room::on_user_event(int n) {
  if (n == 0) {
    if (transition == kTransitionNone) {
      destroy();
      return;
    }
    // The last frame of the scene being left is captured when it is drawn (late draw).
    capture_pending = true;
    pos = 0;
    set_touch_enabled(false);
  } else if (n == 1) {
    set_touch_enabled(true);
    destroy();
  }
}

void swap_room::on_scene_start() {
  // The frame of the call was not drawn: there is nothing to capture.
  capture_pending = false;
}

void swap_room::on_draw() {
  // The last frame of rm_free_res is the frame left, so the cross-fade starts from it.
  if (capture_pending) draw_over_view(surface_screen);
}

void swap_room::on_draw_end() {
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  if (capture_pending) {
    if (surface_screen == 0) surface_screen = screen_to_surface();
    return;
  }
  if (pos >= 1) return;
  // The scene layer of the frame being drawn, before any screen-layer element: the overlay
  // draws it over them, so they stay hidden until the transition ends.
  const int w = r->view().drawable_width;
  const int h = r->view().drawable_height;
  if (!r->target_exists(surface_current) || r->target_width(surface_current) != w ||
      r->target_height(surface_current) != h) {
    if (surface_current != 0) r->free_target(surface_current);
    surface_current = r->create_target(w, h);
  }
  if (surface_current != 0) r->capture_screen(surface_current, 0, 0, w, h);
}

void swap_room::on_draw_gui_end() {
  if (capture_pending) {
    capture_pending = false;  // the frame left shows as it is; the fade starts in the next
    return;
  }
  if (pos >= 1) return;
  const RuntimeState& st = runtime_state();
  if (transition == kTransitionSlide) {
    anim_sped = 0.06;
    draw_slide(st.view_width, st.view_height);
  } else {
    anim_sped = 0.2;
    draw_fade(st.view_width, st.view_height);
  }
  pos = std::clamp(pos + anim_sped * st.coef_framerate * draw_steps(), 0.0, 1.0);
  if (eq(pos, 1)) {
    pos = 1;
    event_user(1);
  }
}

void swap_room::draw_fade(double w, double h) {
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  r->set_layer(gfx::Layer::screen);
  const gfx::BlendMode before = r->blend_mode();
  if (r->target_exists(surface_screen)) {
    r->set_blend_mode(gfx::BlendMode::none);
    r->draw_target(surface_screen, 0, 0, w / r->target_width(surface_screen), h / r->target_height(surface_screen), 0,
                   gfx::c_white, 1);
  }
  if (r->target_exists(surface_current)) {
    r->set_blend_mode(gfx::BlendMode::normal);
    r->draw_target(surface_current, 0, 0, w / r->target_width(surface_current), h / r->target_height(surface_current),
                   0, gfx::c_white, pos);
  }
  r->set_blend_mode(before);
}

void swap_room::draw_slide(double w, double h) {
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  r->set_layer(gfx::Layer::screen);
  r->clear(gfx::c_black, 1);
  const double e = ease_in_out(pos);
  const gfx::BlendMode before = r->blend_mode();
  r->set_shader(r->shader("blur_horizontal"));
  r->set_uniform("blur_lvl", static_cast<float>(std::sin(e * std::numbers::pi) * 20));
  if (r->target_exists(surface_screen)) {
    r->set_uniform("pixel_size", static_cast<float>(1.0 / r->target_width(surface_screen)));
  }
  r->set_blend_mode(gfx::BlendMode::none);
  if (r->target_exists(surface_screen)) {
    r->draw_target(surface_screen, -e * w, 0, w / r->target_width(surface_screen), h / r->target_height(surface_screen),
                   0, gfx::c_white, 1);
  }
  if (r->target_exists(surface_current)) {
    r->draw_target(surface_current, w - e * w, 0, w / r->target_width(surface_current),
                   h / r->target_height(surface_current), 0, gfx::c_white, 1);
  }
  r->set_shader(gfx::plain_shader);
  r->set_blend_mode(before);
}

void swap_room::on_destroy() {
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  if (surface_screen != 0) r->free_target(surface_screen);
  if (surface_current != 0) r->free_target(surface_current);
  surface_screen = surface_current = 0;
}

// ---- names ----

std::string get_room_name(std::string_view scene) {
  if (scene == "terrain_room") {
    const double kind = runtime_state().player_entered_type_race;
    if (kind == 0) return "race_championship";
    if (kind == 1) return "race_free";
  }
  std::string name(scene);
  const size_t at = name.find("rm_");
  if (at != std::string::npos) name.erase(at, 3);
  return name;
}

std::string get_room_menu_exit() {
  const double kind = runtime_state().player_entered_type_race;
  if (kind == 0) return "rm_championship_race_menu";
  if (kind == 1) return "rm_distance_race_menu";
  return "rm_main_menu";
}

double ease_in_out(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
}

}  // namespace br::runtime
