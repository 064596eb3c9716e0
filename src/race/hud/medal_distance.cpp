/*
 * Collects in two stages: the first touch by the player's car sets draw_in_gui, and a delayed task
 * pays the coins and destroys the medal. The flag moves drawing from the scene pass to the screen
 * pass, and it also makes a second touch return at once. The touch sensor made in on_create is
 * released from both on_destroy and on_clean_up.
 */
#include "race/hud/medal_distance.h"

#include <cmath>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/car/race_car.h"

namespace br::race {

void medal_distance::entity_vars(engine::Vars<medal_distance>& v) {
  v.add("coins_count", &medal_distance::coins_count);
  v.add("draw_in_gui", &medal_distance::draw_in_gui);
}

void medal_distance::on_create() { sensor = make_pickup_sensor(*this, 45); }

void medal_distance::get_reward(race_car& car) {
  if (!car.player() || draw_in_gui) return;
  draw_in_gui = true;
  play_effect("snd_distance_medal_pickup");
  fly_to_coin_counter(*this, 0.5);
  // Copied so that the task reads no member of the medal, which it reaches only through a handle
  // tested before use.
  const double coins = coins_count;
  const auto self = handle();
  create_race_task(0.75, {self}, [self, coins] {
    play_effect("snd_drop_coin");
    pay_pickup_coins(coins);
    if (engine::Entity* medal = self.get()) medal->destroy();
  });
}

void medal_distance::on_draw() {
  if (draw_in_gui) return;
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  const double t = current_time_ms();
  // The rays' scale swings between 0.85 and 1.15.
  const double glow = 1 - 0.15 * std::sin(t / 300);
  r->draw_image_ext(r->image("spr_medal_distance_rays"), 0, x, y, glow, glow, t / 50, gfx::c_white, image_alpha);
  r->draw_image_ext(r->image("spr_medal_distance"), 0, x, y, image_xscale, image_yscale, image_angle, gfx::c_white,
                    image_alpha);
}

void medal_distance::on_draw_gui() {
  if (!draw_in_gui) return;
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  r->draw_image_ext(r->image("spr_medal_distance"), 0, x, y, image_xscale, image_yscale, image_angle, gfx::c_white,
                    image_alpha);
}

void medal_distance::on_destroy() { free_pickup_sensor(sensor); }
void medal_distance::on_clean_up() { free_pickup_sensor(sensor); }

}  // namespace br::race
