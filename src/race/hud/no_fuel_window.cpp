/*
 * Runs the out-of-fuel countdown and settles how the race goes on. on_create lays a touch blocker
 * and builds the title and two buttons; on_draw_gui paints the window and also runs the count
 * down. A granted reward refuels the car or restarts the championship race, while a skip and a
 * count that reaches 0 both go through end_countdown to the results. Callbacks hold handles to the
 * window and test them, since they can come after it has gone. The sound and text helpers here
 * also serve the pause window.
 */
#include "race/hud/no_fuel_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/gfx/renderer.h"
#include "race/car/race_car.h"
#include "race/hud/pickup_support.h"
#include "race/hud/race_interface.h"
#include "race/scene/race_state.h"
#include "runtime/boot.h"
#include "runtime/main_controller.h"
#include "runtime/rewarded_video.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"
#include "runtime/tweens.h"

namespace br::race {

namespace {

constexpr gfx::Colour kUiText{31, 36, 64, 255};
// A bottom button's icon stands this far left of its centre (times its press scale), px.
constexpr double kButtonIconDx = 45;
// A video closed before its end gives the count 2 more seconds (frames at 60 per second).
constexpr int kClosedVideoBonusFrames = 120;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }
// Race type 0 is the championship; every other value is treated as the distance race.
bool championship() { return rs().player_entered_type_race == 0; }

// Looked up afresh on each call and null when there is no such car, so callers test the result.
race_car* player_car() { return engine::handle_cast<race_car>(rs().player_car_id).get(); }

const gfx::ImageInfo* info_of(const char* image) {
  gfx::Renderer* r = app::renderer();
  return r ? &r->images().info(r->image(image)) : nullptr;
}

// What outlives the window in a race: the HUD, else the player's car.
engine::Handle<engine::Entity> race_anchor() {
  if (race_interface* h = hud()) return h->handle();
  return rs().player_car_id;
}

}  // namespace

// Rounds up, so 0 shows only when the count has run out: 300 gives 5, 241 still gives 5, 240 gives
// 4 and 1 gives 1. The ended value -1 gives 0.
int no_fuel_seconds(int countdown) { return static_cast<int>(std::ceil(countdown / 60.0)); }

// 150 frames give 180 degrees. The clamp is needed at both ends: a closed video can lift the count
// over 300 (420 would give 504 degrees), and the ended value -1 would give a negative sector.
double no_fuel_sector_degrees(int countdown) {
  return std::clamp(countdown / static_cast<double>(kNoFuelCountFrames) * 360.0, 0.0, 360.0);
}

void pause_all_sounds() {
  if (audio::Engine* e = runtime::sound_engine()) e->pause_all();
}
void resume_all_sounds() {
  if (audio::Engine* e = runtime::sound_engine()) e->resume_all();
}

// Returns an empty handle when no runtime is current. The fields and the optional upscaling are
// set before init_text, so that it works from the final values.
engine::Handle<ui::text_drawer> make_window_text(const std::string& key, double x, double y, double depth,
                                                 double letter_height, double wrap, double fit, bool upscale,
                                                 int halign) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  auto text = rt->create<ui::text_drawer>(x, y, depth);
  if (ui::text_drawer* t = text.get()) {
    t->string_name = key;
    t->symbol_height = letter_height;
    t->max_width = wrap;
    t->max_width_value = fit;
    t->halign = halign;
    t->color_text = kUiText;
    t->draw_in_gui = true;
    if (upscale) t->upscale_text();
    t->init_text();
  }
  return text;
}

// Only creates the window: stopping the physics and the sounds is left to the caller, unlike
// pause_button_action, which does both itself.
engine::Handle<no_fuel_window> open_no_fuel_window() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  return rt->create<no_fuel_window>(rs().view_width / 2, rs().view_height / 2, -10000);
}

// The edges come from the image's origin and size, so the texts and buttons follow the picture.
// Without a renderer they fall back to 200 px sideways and 150 px up and down from the centre.
double no_fuel_window::left() const {
  const gfx::ImageInfo* i = info_of("spr_no_fuel_window");
  return i ? x - i->xorigin : x - 200;
}
double no_fuel_window::top() const {
  const gfx::ImageInfo* i = info_of("spr_no_fuel_window");
  return i ? y - i->yorigin : y - 150;
}
double no_fuel_window::bottom() const {
  const gfx::ImageInfo* i = info_of("spr_no_fuel_window");
  return i ? top() + i->height : y + 150;
}

void no_fuel_window::on_create() {
  // A greater depth lies further back, so the blocker at depth + 5 is behind the buttons at depth
  // - 10 and does not cover them.
  elements.add_element(ui::create_block_touchscreen(depth + 5, true, handle()));
  make_elements();
}

void no_fuel_window::make_elements() {
  engine::Runtime& rt = runtime();
  gfx::Renderer* r = app::renderer();
  elements.add_element(make_window_text("extra_fuel_CAPS", left() + 29, top() + 20, depth - 1, 21, 250, 155, true));
  // The handlers capture this handle and not the window's address; a release or report that
  // arrives after the window has gone then does nothing.
  const auto self = handle_as<no_fuel_window>();

  // A bottom button with an icon left of its centre and a label drawn by the button.
  auto make_button = [&](const char* image, const char* icon, const char* label_key, double bx) {
    auto button = rt.create<ui::castomize_button>(bx, bottom() - 10, depth - 10);
    ui::castomize_button* b = button.get();
    b->mt_gui = b->draw_in_gui = true;
    if (r) b->sprite_index = r->image(image);
    ui::mt_one_touch_init(*b);
    auto label = make_window_text(label_key, bx + 15, bottom() - 10, depth - 1, 20, 500, 90, true, 1);
    // Hidden as an entity because the button's draw handler paints it, over the button's picture
    // and with the button's alpha. Left visible, it would be drawn a second time.
    if (ui::text_drawer* t = label.get()) t->visible = false;
    b->children.add_child_element(*b, label);
    elements.add_element(label);
    const gfx::ImageId icon_image = r ? r->image(icon) : 0;
    b->step_handler = [](ui::castomize_button& self_button) {
      self_button.children.step_child_elements_refresh(self_button);
    };
    b->draw_gui_handler = [label, icon_image, self](ui::castomize_button& button_self) {
      gfx::Renderer* rr = app::renderer();
      if (!rr) return;
      no_fuel_window* w = self.get();
      // Only the video button turns grey, while no rewarded video is loaded. It is recognised at
      // draw time through the window, because video_button is assigned only after make_button has
      // returned.
      const bool grey = w && button_self.handle_as<ui::castomize_button>() == w->video_button && !rs().reward_is_loaded;
      // The icon's offset and size follow the button's scale: at 0.8 it stands 36 px left of the
      // centre instead of 45.
      const double s = button_self.draw_scale * button_self.scale;
      if (grey) rr->set_shader(rr->shader("shd_desaturateB"));
      button_self.standard_draw();
      rr->draw_image_ext(icon_image, 0, button_self.x - kButtonIconDx * s, button_self.y, s, s, 0, gfx::c_white,
                         button_self.image_alpha);
      if (ui::text_drawer* t = label.get()) {
        t->alpha = button_self.image_alpha;
        t->draw_generated_text();
      }
      // Back to the plain shader before the signs below, so they keep their colours.
      if (grey) rr->set_shader(gfx::plain_shader);
      if (!grey) return;
      // Over the advert icon, so the label beside it stays readable.
      const double now = current_time_ms();
      const double icon_x = button_self.x - kButtonIconDx * s;
      if (!rs().network_exists) {
        // The opacity pulses between 0.3 and 0.85.
        rr->draw_image_ext(rr->image("spr_network_not_exists"), 0, icon_x, button_self.y, 0.45, 0.45, 0, gfx::c_white,
                           0.3 + 0.55 * std::abs(std::sin(now / 400)));
      } else {
        // Turns in jumps of 36 degrees, one each 90 ms, which makes a full turn in 0.9 s.
        rr->draw_image_ext(rr->image("spr_loading_dots"), 0, icon_x, button_self.y, 0.4, 0.4,
                           -36 * std::round(now / 90), gfx::c_white, button_self.image_alpha);
      }
    };
    return elements.add_element(button);
  };

  video_button = make_button("spr_reward_btn", "spr_ads_icon_L", "for_free_CAPS", x + 90);
  skip_button = make_button("spr_close_volume_settings", "spr_skip_icon", "skip_CAPS", x - 90);
  if (ui::castomize_button* b = video_button.get()) {
    b->left_released_handler = [self](ui::castomize_button&) {
      if (no_fuel_window* w = self.get()) w->video_released();
    };
    b->async_social_handler = [self](ui::castomize_button&, const nlohmann::json& report) {
      if (no_fuel_window* w = self.get()) w->reward_report(report);
    };
  }
  if (ui::castomize_button* b = skip_button.get()) {
    b->left_released_handler = [self](ui::castomize_button&) {
      if (no_fuel_window* w = self.get()) w->skip_released();
    };
  }
}

void no_fuel_window::video_released() {
  const auto show = [this] {
    // Holds the count before the video starts. reward_report lets it go again when the video
    // closes early or fails; a paid reward needs no release, since grant_reward destroys the
    // window.
    pause_countdown = true;
    show_rewarded_video();
  };
  runtime::tap_rewarded_video(handle(), show, [this] { grant_reward(); });
}

void no_fuel_window::reward_report(const nlohmann::json& report) {
  switch (runtime::hear_reward_report(report, handle())) {
    case runtime::reward_outcome::pay:
      grant_reward();
      break;
    case runtime::reward_outcome::closed:
      pause_countdown = false;
      // Added to what is left, with no upper limit: 100 frames become 220, shown as 4 seconds.
      countdown += kClosedVideoBonusFrames;
      break;
    case runtime::reward_outcome::failed:
      // A video that failed to show never closes: the count must not wait for it.
      pause_countdown = false;
      break;
    case runtime::reward_outcome::ignore:
      break;
  }
}

void no_fuel_window::grant_reward() {
  // The reward can come both from the tap's own callback and from a report. The first call
  // destroys the window, and this test turns a later one away.
  if (!alive()) return;
  runtime::finish_rewarded_video(handle());
  if (championship()) {
    // The hook is optional and gets the index of the current race. The scene then restarts, so the
    // car needs no refuelling in this branch.
    if (race_state().hooks.remove_score_places) race_state().hooks.remove_score_places(rs().cur_lap_championship);
    race_state().proper_end = false;
    runtime().restart_scene();
  } else if (race_car* car = player_car()) {
    car->fuel = 100;
    // pause_button_action refuses to open the menu while the car's check_crash is false, so it
    // must be true again for the player to be able to pause.
    car->check_crash = true;
    car->move_lock = false;
    car->player_destroyed = false;
    race_state().allow_fuel_sound = true;
    if (race_interface* h = hud()) h->stop_low_fuel_alarm();
  }
  runtime::resume_physics();
  resume_all_sounds();
  destroy();
}

void no_fuel_window::skip_released() {
  countdown = -1;
  // The places are written in here, before the physics is resumed below and the cars can move
  // again.
  end_countdown();
  if (championship()) runtime::resume_physics();
  resume_all_sounds();
}

void no_fuel_window::end_countdown() {
  // The draw event counts only above 0, so -1 keeps the ending from being started again by the
  // count during the fade.
  countdown = -1;
  if (championship() && race_state().hooks.write_car_places) race_state().hooks.write_car_places();
  // Set at once and not after the fade: pause_button_action does nothing while it is true, so no
  // pause menu can open over the ending.
  race_state().is_player_destroyed = true;
  const auto self = handle();
  runtime::create_tween(self, "image_alpha", 0, 0.2);
  // The task waits 0.4 s and the fade takes 0.2, so the window is already invisible when it is
  // destroyed.
  create_race_task(0.4, {self}, [self] {
    if (engine::Entity* w = self.get()) w->destroy();
  });
  fade_out_race_controls();
  // Anchored to the HUD or the car, because this window is destroyed before the results are due.
  hand_over_to_results(race_anchor(), championship() ? 5 : 0);
}

void no_fuel_window::on_destroy() {
  elements.destroy_elements();
  // When the count runs out this is the call that brings the sounds back, as end_countdown leaves
  // them paused.
  resume_all_sounds();
}

void no_fuel_window::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  const double now = current_time_ms();
  if (r) {
    r->draw_image_ext(r->image("spr_no_fuel_window"), 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
    // The rays' scale swings between 0.75 and 1.25.
    const double glow = 1 + std::sin(now / 250) / 4;
    r->draw_image_ext(r->image("spr_no_fuel_rays"), 0, x, y, glow, glow, now / 30, gfx::c_white, image_alpha);
    r->draw_image_ext(r->image("spr_fuel_canister_L"), 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
    draw_timer(now);
  }
  // Stands outside the renderer check, so the count runs even when nothing can be painted. One
  // draw may cover several steps; max stops the count at exactly 0 (1 left minus 2 steps), which
  // the test for the ending relies on.
  if (!pause_countdown && countdown > 0) {
    countdown = std::max(0, countdown - draw_steps());
    if (countdown == 0) end_countdown();
  }
}

// Uses the renderer without a test, so it may be called only where one is known to exist, as
// on_draw_gui does.
void no_fuel_window::draw_timer(double) {
  gfx::Renderer* r = app::renderer();
  const double tx = timer_x(), ty = timer_y(), a = image_alpha;
  r->draw_image_ext(r->image("spr_no_fuel_timer"), 0, tx, ty, 1, 1, 0, gfx::c_white, a);
  r->draw_image_ext(r->image("spr_no_fuel_timer_bg"), 0, tx, ty, 1, 1, 0, gfx::c_white, a);
  // The ring through the pie shader. The vertex colours' red and green carry the picture's own
  // 0..1 coordinates (atlas coordinates say nothing about where the picture's centre is).
  const gfx::ImageId fg = r->image("spr_no_fuel_timer_fg");
  const gfx::ImageInfo& info = r->images().info(fg);
  const float l = static_cast<float>(tx - info.xorigin), t = static_cast<float>(ty - info.yorigin);
  const float w = static_cast<float>(info.width), h = static_cast<float>(info.height);
  // Clamped before the cast, since a value outside 0..255 would not fit the byte; an alpha of 0.5
  // gives 127.
  const auto alpha = static_cast<std::uint8_t>(std::clamp(a, 0.0, 1.0) * 255);
  // Strip order: top left, top right, bottom left, bottom right. Red is 255 on the right edge and
  // green on the bottom edge.
  const gfx::Vertex quad[4] = {{l, t, 0, 0, 255, alpha, 0, 0},
                               {l + w, t, 255, 0, 255, alpha, 1, 0},
                               {l, t + h, 0, 255, 255, alpha, 0, 1},
                               {l + w, t + h, 255, 255, 255, alpha, 1, 1}};
  // The shader in use is put back after the ring, so the number below is not drawn through the pie
  // shader.
  const gfx::ShaderId before = r->current_shader();
  r->set_shader(r->shader("shd_circle_sector"));
  constexpr double kRad = std::numbers::pi / 180;
  // The uniforms are set after the pie shader becomes current. Angles are passed in radians: a
  // count of 150 gives a sector of pi.
  r->set_uniform("u_fAngStart", static_cast<float>(-90 * kRad));
  r->set_uniform("u_fSectorSize", static_cast<float>(no_fuel_sector_degrees(countdown) * kRad));
  r->set_uniform("u_bClockwise", 0.0f);
  // The test keeps a picture of zero height from causing a division by zero.
  r->set_uniform("u_ratio", h > 0 ? w / h : 1.0f);
  r->draw_image_vertices(fg, 0, gfx::Primitive::triangle_strip, quad);
  r->set_shader(before);
  draw_hud_text(HudFont::numbers, std::to_string(std::max(0, no_fuel_seconds(countdown))), tx, ty, 0.2,
                HudAlign::centre, gfx::c_white, a);
}

}  // namespace br::race
