/*
 * Creation copies the globals into the car before race_car::on_create, which builds from them, and
 * then adds the driver figure. place_driver derives the figure's place and angle from the body's
 * pose, once at creation and again after the base class's end step.
 */
#include "race/car/car_universal.h"

#include <cmath>

#include "platform/physics/units.h"
#include "race/car/car_driver.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"

namespace br::race {

void car_universal::on_create() {
  const RaceState& rs = race_state();
  if (!rs.car_data_struct.is_null() && rs.car_data_struct != -1) car_info = rs.car_data_struct;
  driver_ind = rs.driver_ind;
  race_car::on_create();
  // A refused record means no body to sit on, so driver stays empty and the later calls skip it.
  if (!config_ok) return;
  auto figure = runtime().create<car_driver>(x, y, depth + 1);
  if (car_driver* d = figure.get()) {
    d->car = handle_as<race_car>();
    const auto& names = runtime::runtime_state().drivers_arr;
    if (driver_ind >= 0 && driver_ind < static_cast<int>(names.size()))
      d->set_figure(names[static_cast<size_t>(driver_ind)]);
  }
  driver = figure;
  place_driver();
}

void car_universal::place_driver() {
  car_driver* d = driver.get();
  if (!d) return;
  const phys::Vec2 p = position();
  const double rot = rotation();
  // Rotation is clockwise while driver_dir counts the other way, hence the subtraction here and
  // the minus before the sine. With driver_dir 90 and driver_len 20, an upright car has the figure
  // 20 px above its position, and a car turned by 90 has it 20 px to the right.
  const double dir = phys::deg_to_rad(driver_dir - rot);
  d->x = p.x + std::cos(dir) * driver_len;
  d->y = p.y - std::sin(dir) * driver_len;
  d->image_angle = -rot;
}

void car_universal::on_end_step() {
  race_car::on_end_step();
  place_driver();
}

void car_universal::on_destroy() {
  race_car::on_destroy();
  if (car_driver* d = driver.get()) d->destroy();
}

}  // namespace br::race
