// The car's physics build, fast: the input is a car record (one JSON line), a newline, then a
// tuning table ("upgrade_details.csv" text). The table is read and checked as at start-up, and
// on a flat road the record becomes the player's car and a rival's, with the tuning row of its
// model, driven for two seconds of physics. No scene, track or pictures, so the extreme values
// of car files and tuning tables are reached in seconds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/app/session.h"
#include "platform/physics/world.h"
#include "race/car/car_universal.h"
#include "race/car/tuning.h"
#include "race/scene/install.h"
#include "race/scene/race_state.h"
#include "race/world/road.h"
#include "record_mutator.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"
#include "runtime/start_tables.h"

namespace {

constexpr int kDriveFrames = 120;  // two seconds: the car lands, the motor pulls
constexpr double kRoadY = 300;     // px; the car starts 66 px above it, as a race puts it

br::app::Session& session() {
  static br::fuzz::ScratchFolder save("car-build");
  static std::unique_ptr<br::app::Session> made = [] {
    br::app::SessionOptions options;
    options.save_root = save.path();
    auto s = std::make_unique<br::app::Session>(options);
    br::race::install();
    br::runtime::build_drivers();
    s->runtime().set_physics_step([] {
      if (auto& w = br::race::race_state().physics_world) w->step();
    });
    return s;
  }();
  return *made;
}

void lay_road(br::phys::World& world) {
  br::phys::BodyDef def;
  def.kind = br::phys::BodyKind::fixed;
  def.owner = {br::race::sp_road::static_type(), 1};
  const br::phys::BodyId road = world.create_body(def);
  const br::phys::Vec2 line[] = {{-2000, kRoadY}, {20000, kRoadY}};
  br::phys::ShapeDef shape;
  shape.friction = 3;
  shape.group = 1;
  world.add_chain(road, line, false, shape);
}

br::race::car_universal* make_car(const nlohmann::json& record, bool player, double x) {
  auto& race = br::race::race_state();
  race.car_data_struct = record;
  race.spawn_player_car = player;
  race.driver_ind = 0;
  auto car = session().runtime().create<br::race::car_universal>(x, kRoadY - 66, -60);
  br::race::car_universal* c = car.get();
  if (c) {
    c->AI = !player;
    c->gas_pedal_press = true;
  }
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  std::string_view record_text, table;
  br::fuzz::split_record(br::fuzz::as_text(data, size), record_text, table);
  const nlohmann::json record = nlohmann::json::parse(record_text, nullptr, false);
  if (record.is_discarded()) return 0;

  br::app::Session& s = session();
  auto& st = br::runtime::runtime_state();
  st.upgrade_csv_array = br::runtime::ArrayToStructArray(br::runtime::csv_decode(table), true);
  br::race::refuse_bad_tuning_cells();
  st.gameProgress = {{"current_tournament_level", 7}};
  auto& race = br::race::race_state();
  race.physics_world = std::make_unique<br::phys::World>();
  lay_road(*race.physics_world);

  make_car(record, true, 0);
  make_car(record, false, 400);
  for (int i = 0; i < kDriveFrames; ++i) s.frame(br::input::Frame{}, false, {1024, 575});
  s.runtime().for_each_of<br::race::race_car>([](br::race::race_car& car) {
    const br::phys::Vec2 at = car.position();
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) __builtin_trap();
    car.destroy();
  });
  s.frame(br::input::Frame{}, false, {1024, 575});
  race.physics_world.reset();
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  // The table's cells: half the time one of them becomes an extreme number.
  return br::fuzz::mutate_record_input(
      data, size, max_size, seed, [](std::string& table, std::size_t room, std::mt19937& random) {
        const std::size_t cells = static_cast<std::size_t>(std::count(table.begin(), table.end(), ','));
        if (cells == 0 || random() % 2 == 0) return br::fuzz::libfuzzer_mutation(table, room, random);
        // The n-th comma starts the cell to replace.
        std::size_t at = 0;
        for (std::size_t n = random() % cells + 1; n > 0; --n) at = table.find(',', at) + 1;
        const std::size_t end = table.find_first_of(",\n", at);
        const double extremes[] = {1e308, -1e308, 1e38, 1e30, -1e30, 1e39, 3.5e38, 0, 1e-300};
        table.replace(at, end == std::string::npos ? std::string::npos : end - at,
                      nlohmann::json(extremes[random() % std::size(extremes)]).dump());
      });
}
