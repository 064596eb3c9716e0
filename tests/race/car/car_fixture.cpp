/*
 * Builds the world that the car tests run in and puts cars into it. SetUp makes the physics world,
 * hooks it to the runtime's step and loads the tuning table; the make functions then pass a
 * model's record and levels to a new car through shared state.
 */
#include "race/car/car_fixture.h"

#include <string>

#include "platform/storage/files.h"
#include "race/car/car_tire.h"
#include "race/scene/race_state.h"
#include "race/world/road.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"

namespace br::race::test {

void CarWorldTest::SetUp() {
  race_state().physics_world = std::make_unique<phys::World>();
  runtime().set_physics_step([] {
    // Looks the world up on every step instead of capturing it, because a test may replace it with
    // a new one.
    if (auto& w = race_state().physics_world) w->step();
  });
  runtime::runtime_state().upgrade_csv_array = runtime::load_csv_table("upgrade_details.csv");
  ASSERT_EQ(runtime::runtime_state().upgrade_csv_array.size(), 8u);
  if (!flat_road) return;
  phys::BodyDef def;
  def.kind = phys::BodyKind::fixed;
  def.owner = {sp_road::static_type(), 1};
  const phys::BodyId road = world().create_body(def);
  const phys::Vec2 line[] = {{-2000, kRoadY}, {60000, kRoadY}};
  phys::ShapeDef shape;
  shape.friction = 3;
  shape.group = 1;
  world().add_chain(road, line, false, shape);
}

void CarWorldTest::TearDown() {
  for (auto* car : find_all<race_car>()) car->destroy();
  step(1, false);
}

phys::World& CarWorldTest::world() { return *race_state().physics_world; }

car_universal* CarWorldTest::make_car(int model, bool player, double x, int level) {
  // y grows downwards, so this is 66 px above the road: y 234, a short drop above the resting
  // height.
  return make_car_at(model, player, x, kRoadY - 66, level);
}

car_universal* CarWorldTest::make_car_at(int model, bool player, double x, double y, int level) {
  auto line = storage::read_first_line(std::string(BR_SOURCE_DIR) + "/data/cars/" + std::to_string(model) + ".json");
  if (!line) return nullptr;
  auto& st = runtime::runtime_state();
  const std::string id = std::to_string(model);
  // create() below is given only a position and -60, so the model, levels and driver must be in
  // the shared state before it runs. The levels are written for a rival too.
  st.gameProgress["car_upgrade_map"][id] = {{"0", level}, {"1", level}, {"2", level}, {"3", level}};
  race_state().car_data_struct = nlohmann::json::parse(*line);
  race_state().spawn_player_car = player;
  race_state().driver_ind = 0;
  auto car = runtime().create<car_universal>(x, y, -60);
  if (car_universal* c = car.get()) c->AI = !player;
  return car.get();
}

void CarWorldTest::turn_car(car_universal& car, double angle, double lift) {
  const phys::Vec2 origin = world().position(car.body);
  // The body moves first: the wheel positions below are worked out from its new transform. At 180
  // degrees a wheel mounted at (-70, 38) lands 70 px right of the origin and 38 px above it.
  world().set_transform(car.body, {origin.x, origin.y - lift}, angle);
  for (size_t i = 0; i < 2; ++i) {
    car_tire* tire = car.whells_objects[i].get();
    const phys::Vec2 at = world().world_point(car.body, car.config.whells[i].pos);
    world().set_transform(tire->body, at, angle);
  }
}

}  // namespace br::race::test
