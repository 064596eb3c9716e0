/*
 * A coin is either lying on the track or flying to the counter, and draw_in_gui is the switch
 * between the two: it picks the draw handler that paints and turns away a second collection. init
 * settles frame, value and sensor; get_reward starts the flight and a delayed task that pays and
 * then destroys the coin.
 */
#include "race/hud/coin.h"

#include <cmath>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/hud/pickup_support.h"

namespace br::race {

double coin_value(int frame) {
  switch (frame) {
    case 1:
      return 5;
    case 2:
      return 10;
    case 3:
      return 20;
    default:
      return 1;
  }
}

void sp_coin::entity_vars(engine::Vars<sp_coin>& v) {
  v.add("coins_count", &sp_coin::coins_count);
  v.add("draw_in_gui", &sp_coin::draw_in_gui);
}

void sp_coin::init() {
  // A second run would overwrite the sensor's handle with a new one.
  if (inited) return;
  map_object::init();
  // Tested as a double: a frame outside 0..3 reads as 0, even one an int cannot hold.
  const double index = std::floor(read_data().get("img_indx", static_cast<double>(frame)));
  // The cast comes only after the range check. An entry of 2.7 gives frame 2, worth 10, while 7
  // gives frame 0, worth 1.
  frame = index >= 0 && index <= 3 ? static_cast<int>(index) : 0;
  image_index = frame;
  coins_count = coin_value(frame);
  sensor = make_pickup_sensor(*this, 28);
}

void sp_coin::get_reward() {
  if (draw_in_gui) return;
  draw_in_gui = true;
  play_effect("snd_get_coin");
  fly_to_coin_counter(*this);
  const double coins = coins_count;
  // The task holds a handle and a copy of the value instead of this, and looks the coin up again
  // after paying.
  const auto self = handle();
  create_race_task(0.75, {self}, [self, coins] {
    play_effect("snd_drop_coin");
    pay_pickup_coins(coins);
    if (engine::Entity* coin = self.get()) coin->destroy();
  });
}

void sp_coin::on_draw() {
  if (draw_in_gui) return;
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  // Only the picture bobs, 7 px each way about every 1.57 seconds; y and the sensor keep their
  // place.
  r->draw_image_ext(r->image("spr_car_up_coins"), frame, x, y + 7 * std::sin(current_time_ms() / 250), image_xscale,
                    image_yscale, image_angle, gfx::c_white, image_alpha);
}

void sp_coin::on_draw_gui() {
  if (!draw_in_gui) return;
  gfx::Renderer* r = app::platform().renderer;
  if (!r) return;
  r->draw_image_ext(r->image("spr_car_up_coins"), frame, x, y, image_xscale, image_yscale, image_angle, gfx::c_white,
                    image_alpha);
}

void sp_coin::on_destroy() { free_pickup_sensor(sensor); }
void sp_coin::on_clean_up() { free_pickup_sensor(sensor); }

}  // namespace br::race
