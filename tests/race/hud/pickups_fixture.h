#pragma once
// A race for pickup and window tests: the race scene running, the tween manager for tasks and
// tweens, the HUD, and recording hand-over hooks (results window, score places, fly-out).
#include <string>
#include <utility>
#include <vector>

#include "race/car/car_fixture.h"
#include "race/hud/race_interface.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"
#include "runtime/tweens.h"

namespace br::race::test {

class RaceHudTest : public CarWorldTest {
 protected:
  void SetUp() override {
    CarWorldTest::SetUp();
    runtime().add_scene("terrain_room", 1024, 575, nullptr);
    runtime().start_scene("terrain_room");
    if (!runtime().first_of<runtime::tween_manager>()) runtime().create<runtime::tween_manager>(0, 0, 0);
    hud = runtime().create<race_interface>(0, 0, -100);
    auto& rs = race_state();
    rs.hooks.open_final_window = [this](int event) { results.push_back({static_cast<int>(frame()), event}); };
    rs.hooks.add_score_place = [this](const std::string& nick, int place) { places.push_back({nick, place}); };
    rs.hooks.camera_fly_out = [this](double x, double y) { fly_out.push_back({x, y}); };
    rs.hooks.write_car_places = [this] { ++writes; };
  }
  void TearDown() override {
    auto& rs = race_state();
    rs.hooks.open_final_window = nullptr;
    rs.hooks.add_score_place = nullptr;
    rs.hooks.camera_fly_out = nullptr;
    rs.hooks.write_car_places = nullptr;
    CarWorldTest::TearDown();
  }
  /// A player's car made the race's player car.
  car_universal* player(double x = 0) {
    car_universal* car = make_car(0, true, x);
    runtime::runtime_state().player_car_id = car->handle();
    car->nickname = "Me";
    return car;
  }
  double wallet() const { return runtime::runtime_state().gameProgress.value("coins", 0.0); }

  engine::Handle<race_interface> hud;
  std::vector<std::pair<int, int>> results;  // (frame, custom event)
  std::vector<std::pair<std::string, int>> places;
  std::vector<std::pair<double, double>> fly_out;
  int writes = 0;
};

}  // namespace br::race::test
