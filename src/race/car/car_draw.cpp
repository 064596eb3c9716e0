// Drawing a car: nitro flame behind, the wheel wells, the wheels and the body (model 5 shows
// its wheels over the body), the booster; then, in the late draw, the place and nickname labels.
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/car/car_tire.h"
#include "race/car/race_car.h"
#include "race/scene/race_state.h"
#include "ui/text_drawer.h"

namespace br::race {

void race_car::on_draw() {
  gfx::Renderer* r = app::platform().renderer;
  if (!r || !config_ok) return;
  particles.draw(*r);
  const phys::Vec2 p = position();
  // Rotation grows clockwise while the renderer's angle grows anticlockwise, hence the sign: a car
  // turned by 30 is drawn at -30.
  const double angle = -rotation();
  const int frame = static_cast<int>(image_index);
  auto draw_body = [&] {
    r->draw_image_ext(body_image, frame, p.x, p.y, scale, scale, angle, gfx::c_white, image_alpha);
  };
  auto draw_wheels = [&] {
    for (auto& w : whells_objects) {
      car_tire* tire = w.get();
      // Wheel poses come from the physics bodies, so without the tire or a live world there is
      // nothing to place the image by.
      if (!tire || !world_alive()) continue;
      const phys::Vec2 t = phys_world->position(tire->body);
      r->draw_image_ext(wheel_image, 0, t.x, t.y, scale, scale, -phys_world->angle(tire->body), gfx::c_white,
                        image_alpha);
    }
  };
  // Frame 1 of the body image goes down before the wheels, so they cover it in both orders below.
  r->draw_image_ext(body_image, 1, p.x, p.y, scale, scale, angle, gfx::c_white, image_alpha);
  if (config.car_level_body == 5) {
    draw_body();
    draw_wheels();
  } else {
    draw_wheels();
    draw_body();
  }
  r->draw_image_ext(nitro_image, 0, p.x, p.y, scale, scale, angle, gfx::c_white, image_alpha);
}

void race_car::on_draw_end() {
  if (!app::platform().renderer || !config_ok) return;
  const phys::Vec2 p = position();
  const RaceState& rs = race_state();
  // The labels stay hidden until the countdown is over, and again once finish_place is no longer
  // -1.
  if (!draw_place_and_nickname || rs.now_countdown > 0 || finish_place != -1) return;
  if (rs.hooks.draw_place_label) rs.hooks.draw_place_label(race_place, p.x, p.y - kPlaceLabelRisePx);
  if (ui::text_drawer* label = nickname_label.get()) {
    // The label follows the car, so its position is set right before it is drawn; y grows
    // downward, and subtracting the rise puts it above the car.
    label->x = p.x;
    label->y = p.y - kNicknameLabelRisePx;
    label->draw_generated_text();
  }
}

}  // namespace br::race
