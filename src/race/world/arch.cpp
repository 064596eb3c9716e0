#include "race/world/arch.h"

#include <cmath>
#include <exception>
#include <vector>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "race/car/race_car.h"
#include "race/hud/pickup_support.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"

namespace br::race {

namespace {
// The fly-out looks at a point 800 px past the arch and 80 px below it. The arch's origin is at
// its foot, on the road, so that point would put the road in the view's middle and fill its
// lower half with ground: it is taken from the arch's top instead (the arch stands 300 px), so
// the arch, the car and the sky fill the view.
constexpr double kFlyOutLiftPx = 300;
}  // namespace

double arch_angle(const JsonReader& data) { return data.get("angle", 0.0); }

namespace {

// The collected medal rises while it fades out.
constexpr double kMedalRisePerStepPx = 5;

void draw_arch(const engine::Entity& arch, const char* image) {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  r->draw_image_ext(r->image(image), 0, arch.x, arch.y, arch.image_xscale, arch.image_yscale, arch.image_angle,
                    gfx::c_white, arch.image_alpha);
}

}  // namespace

void sp_start::init() {
  if (inited) return;
  map_object::init();
  image_angle = arch_angle(read_data());
}

void sp_start::on_draw() { draw_arch(*this, "spr_start_arch"); }
void sp_start::on_draw_end() { draw_arch(*this, "spr_launch_arch"); }
void sp_start::on_scene_end() { destroy(); }

void sp_finish::init() {
  if (inited) return;
  map_object::init();
  image_angle = arch_angle(read_data());
  // The player's car counts its metres left to this x.
  race_state().finish_arch_x = x;
}

void sp_finish::on_step() {
  std::vector<race_car*> across;
  runtime().for_each_of<race_car>([&](race_car& car) {
    if (car.check_crash && car.x >= x) across.push_back(&car);
  });
  for (race_car* car : across) {
    car_across(*car);
    if (race_state().is_player_destroyed) return;
  }
}

void sp_finish::car_across(race_car& car) {
  if (active) {
    if (car.player()) {
      play_effect("snd_finish_medal_pickup");
      medal_collect_time = current_time_ms();
    }
    active = false;
  }
  if (car.player() && !car.added_to_finnalist) {
    car.stop_car();
    fade_out_race_controls();
    if (race_state().hooks.camera_fly_out) race_state().hooks.camera_fly_out(x + 800, y + 80 - kFlyOutLiftPx);
    hand_over_to_results(handle(), 5);
  }
  if (race_state().is_player_destroyed) return;
  if (car.added_to_finnalist) return;
  auto& finalists = race_state().list_finnalist;
  car.finish_place = static_cast<int>(finalists.size());
  finalists.push_back(car.handle());
  if (race_state().hooks.add_score_place) {
    try {
      race_state().hooks.add_score_place(car.nickname, car.finish_place + 1);
    } catch (const std::exception& e) {
      br::log::line(std::string("finish place not stored: ") + e.what());
    }
  }
  car.added_to_finnalist = true;
}

void sp_finish::on_draw() { draw_arch(*this, "spr_finish_arch"); }

void sp_finish::on_draw_end() {
  draw_arch(*this, "spr_launch_arch");
  gfx::Renderer* r = app::renderer();
  const double now = current_time_ms();
  double alpha = 1;
  double d = 0;
  if (active) {
    d = 5 * std::sin(now / 200);
  } else {
    alpha = 1 - (now - medal_collect_time) / 500;
    if (medal_collect_time < 0) alpha = 0;  // a rival took it: it is simply gone
    if (alpha > 0) medal_y_offset -= kMedalRisePerStepPx * draw_steps();
    d = medal_y_offset;
  }
  if (!r || alpha <= 0) return;
  const gfx::ImageInfo& info = r->images().info(r->image("spr_finish_arch"));
  const double bottom = y + (info.height - info.yorigin) * image_yscale;
  const double glow = 1 - 0.15 * std::sin(now / 300);
  r->draw_image_ext(r->image("spr_medal_finish_rays"), 0, x + 60, bottom - 60 + d, glow, glow, now / 50, gfx::c_white,
                    alpha);
  r->draw_image_ext(r->image("spr_medal_finish"), 0, x + 60, bottom - 70 + d, 1, 1, 0, gfx::c_white, alpha);
}

void sp_finish::on_scene_end() { destroy(); }

}  // namespace br::race
