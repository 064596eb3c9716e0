// Pictures of real races drawn by the GL renderer on an offscreen context, written to
// <build>/screenshots/ for a look: a few seconds of a race in each location with the gas held,
// and the pause and out-of-fuel windows over a race. Each picture is checked where it matters:
// hiding the player's car (or the HUD, or a window) for one still frame changes pixels around
// where it stands on screen, so it is drawn, inside the view, and windows sit in the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/view.h"
#include "platform/physics/world.h"
#include "race/car/car_driver.h"
#include "race/car/car_tire.h"
#include "race/hud/no_fuel_window.h"
#include "race/hud/pause_window.h"
#include "race/hud/race_interface.h"
#include "race/scene/race_camera.h"
#include "race/scene/race_gl_session.h"
#include "race/scene/race_start.h"
#include "race/track/road_geometry.h"
#include "race/world/ground_terrain.h"
#include "race/world/road.h"
#include "runtime/main_controller.h"
#include "ui/ui_state.h"

namespace br::race::test {
namespace {

constexpr int kW = RaceGlSession::kWidth, kH = RaceGlSession::kHeight;

using Changed = br::test::ChangedPixels;

class RaceScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(race_.ready()) << race_.error(); }

  engine::Runtime& rt() { return race_.rt(); }
  gfx::Renderer& renderer() { return race_.renderer(); }
  void frames(int n) { race_.frames(n); }
  std::vector<std::uint8_t> pixels() { return race_.shots().pixels(); }
  void shoot(const std::string& name) { EXPECT_TRUE(race_.shots().write(name)); }
  /// The physics held (the car and camera stand still), then what hiding `hide` changes in
  /// one frame; everything hidden is shown again after.
  Changed drawn_by(const std::function<std::vector<engine::Entity*>()>& hide) {
    const bool was_paused = runtime::runtime_state().now_paused;
    if (!was_paused) runtime::stop_physics();
    frames(90);
    const auto with = pixels();
    frames(1);
    const auto with_again = pixels();
    const std::vector<engine::Entity*> hidden = hide();
    for (engine::Entity* e : hidden) e->visible = false;
    frames(1);
    const auto without = pixels();
    for (engine::Entity* e : hidden) e->visible = true;
    if (!was_paused) runtime::resume_physics();
    return br::test::changed_pixels(kW, kH, with, with_again, without);
  }
  std::vector<engine::Entity*> player_car_parts() {
    std::vector<engine::Entity*> parts;
    if (race_car* car = player_car()) {
      parts.push_back(car);
      for (auto& w : car->whells_objects) {
        if (car_tire* t = w.get()) parts.push_back(t);
      }
      if (car_driver* d = car->driver.get()) parts.push_back(d);
    }
    return parts;
  }
  /// The player's car is drawn whole-ish and on screen where its body is.
  void expect_car_on_screen() {
    race_car* car = player_car();
    ASSERT_NE(car, nullptr);
    const gfx::Point at = gfx::scene_to_screen(renderer().view(), {car->x, car->y});
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, kW);
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, kH);
    const Changed c = drawn_by([this] { return player_car_parts(); });
    const int near = c.count_in(at.x - 150, at.y - 150, at.x + 150, at.y + 150);
    EXPECT_GT(near, 3000) << "the car is hardly drawn where it is";
    EXPECT_LT(c.count - near, near / 10) << "hiding the car changed more than the car";
  }
  /// The HUD's gauges and counters are drawn along the top of the screen.
  void expect_hud() {
    const Changed c = drawn_by([this] {
      std::vector<engine::Entity*> hud;
      rt().for_each_of<race_interface>([&](race_interface& e) { hud.push_back(&e); });
      return hud;
    });
    EXPECT_GT(c.count_in(0, 0, kW / 4, kH / 6), 3000) << "no coin counter at the top left";
    EXPECT_GT(c.count_in(kW / 4, kH * 2 / 3, kW * 3 / 4, kH), 30000) << "no gauges at the bottom";
  }
  /// A race in a location: the countdown, then seconds of driving with the gas held.
  void race(int location, int kind, double seconds) {
    race_.start_with_gas_held(location, kind);
    frames(RaceGlSession::countdown_frames(kind) + static_cast<int>(seconds * 60));
  }

  RaceGlSession race_{"race"};
  input::ScriptedInput& input_ = race_.input();
};

struct ShotCase {
  const char* name;
  int location, kind;
  double seconds;  ///< of driving after the countdown
};

/// One race per case, so the four pictures are drawn side by side.
class RaceInALocation : public RaceScreenshotTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(RaceInALocation, ShowsThePlayersCarWhereItIsAndTheHud) {
  const ShotCase& c = GetParam();
  race(c.location, c.kind, c.seconds);
  shoot(std::string("race_") + c.name + ".png");
  expect_car_on_screen();
  expect_hud();
}

// The last one is far into the endless track, past its first cave.
INSTANTIATE_TEST_SUITE_P(Locations, RaceInALocation,
                         ::testing::Values(ShotCase{"village", kVillage, kChampionship, 3},
                                           ShotCase{"aquapark", kAquapark, kChampionship, 3},
                                           ShotCase{"winter", kWinter, kDistance, 3},
                                           ShotCase{"winter_far", kWinter, kDistance, 25}),
                         [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

TEST_F(RaceScreenshotTest, PauseWindowOverARace) {
  race(kVillage, kChampionship, 2);
  input_.release(0, 0, 0);
  frames(1);
  input_.tap(1, kW - 60, 55);  // the pause button
  frames(20);
  ASSERT_EQ(rt().count_of<pause_window>(), 1);
  shoot("race_pause_over_race.png");
  const Changed c = drawn_by([this] {
    std::vector<engine::Entity*> shown;
    rt().for_each_of<pause_window>([&](pause_window& e) { shown.push_back(&e); });
    return shown;
  });
  EXPECT_GT(c.count, 20000);
  EXPECT_NEAR(c.centre_x(), kW / 2.0, 40);
  EXPECT_NEAR(c.centre_y(), kH / 2.0, 40);
}

TEST_F(RaceScreenshotTest, OutOfFuelWindowOverARace) {
  race(kVillage, kDistance, 1);
  input_.release(0, 0, 0);
  player_car()->fuel = 0.01;
  for (int i = 0; i < 1800 && rt().count_of<no_fuel_window>() == 0; ++i) frames(1);
  ASSERT_EQ(rt().count_of<no_fuel_window>(), 1);
  frames(20);
  shoot("race_no_fuel_over_race.png");
  const Changed c = drawn_by([this] {
    std::vector<engine::Entity*> shown;
    rt().for_each_of<no_fuel_window>([&](no_fuel_window& e) { shown.push_back(&e); });
    return shown;
  });
  EXPECT_GT(c.count, 20000);
  EXPECT_NEAR(c.centre_x(), kW / 2.0, 40);
  EXPECT_NEAR(c.centre_y(), kH / 2.0, 40);
}

}  // namespace
}  // namespace br::race::test

namespace br::race::test {
namespace {

TEST_F(RaceScreenshotTest, IceCaveMouthsAsTheCarDrivesThrough) {
  constexpr int kMaxFrames = 60 * 90;
  race(kWinter, kDistance, 0);
  const sp_road* cave = nullptr;
  auto find_cave = [&] {
    rt().for_each_of<sp_road>([&](sp_road& r) {
      if (!cave && !r.is_cave && r.road_tex_name == "spr_winter_road_ice") cave = &r;
    });
  };
  for (int f = 0; f < kMaxFrames && !cave; f += 30) {
    frames(30);
    find_cave();
  }
  ASSERT_NE(cave, nullptr);
  const double mouth = cave->x;
  const double floor_end = cave->x + cave->control_points().back().x;
  struct Shot {
    const char* file;
    double car_x;
  };
  for (const Shot& s : {Shot{"race_cave_entrance.png", mouth - 200}, Shot{"race_cave_exit.png", floor_end - 150}}) {
    SCOPED_TRACE(s.file);
    for (int f = 0; f < kMaxFrames && player_car() && player_car()->x < s.car_x; ++f) frames(1);
    ASSERT_NE(player_car(), nullptr);
    ASSERT_GE(player_car()->x, s.car_x) << "the car stopped at " << player_car()->x;
    shoot(s.file);
  }
}

}  // namespace
}  // namespace br::race::test

namespace br::race::test {
namespace {

/// Pixels of a picture that are clearly the debug view's red.
int red_pixels(const std::vector<std::uint8_t>& rgba) {
  int n = 0;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) n += rgba[i] > 200 && rgba[i + 1] < 60 && rgba[i + 2] < 60;
  return n;
}

TEST_F(RaceScreenshotTest, DesktopShiftShowsAGroundsOwnShapesInRed) {
  race(kVillage, kChampionship, 2);
  runtime::stop_physics();
  app::platform().os = sdk::Os::desktop;
  // The editor's tools bind shapes to a ground; here its outline, as a loop on its own body.
  terrain_obj* ground = rt().first_of<terrain_obj>();
  ASSERT_NE(ground, nullptr);
  ASSERT_GT(ground->points.size(), 3u);
  phys::World& world = *race_state().physics_world;
  phys::BodyDef def;
  def.kind = phys::BodyKind::fixed;
  def.position = {ground->shader_pos_sm[0], ground->shader_pos_sm[1]};  // its points are in track px
  def.owner = {ground->type(), ground->id()};
  std::vector<phys::Vec2> outline;
  for (const RoadPoint& p : ground->points) outline.push_back({p.x, p.y});
  ASSERT_TRUE(world.add_chain(world.create_body(def), outline, true, {}).valid());
  frames(2);
  const int without = red_pixels(pixels());
  input_.key_down(input::Key::left_shift);
  frames(2);
  shoot("race_ground_debug_view.png");
  const int with = red_pixels(pixels());
  input_.key_up(input::Key::left_shift);
  frames(2);
  EXPECT_GT(with, without + 1000) << "the outline's red lines along the road";
  EXPECT_LT(red_pixels(pixels()), without + 100);
  // The G key's view: every shape of the world, cars and wheels included.
  input_.key_tap(input::Key::g);
  frames(2);
  shoot("race_physics_world_debug_view.png");
  EXPECT_GT(red_pixels(pixels()), with);
  runtime::resume_physics();
}

TEST_F(RaceScreenshotTest, DriversSitInThePlayersAndTheRivalsCars) {
  race(kVillage, kChampionship, 0.5);
  shoot("race_drivers_in_cars.png");
  std::vector<race_car*> cars;
  rt().for_each_of<race_car>([&](race_car& c) { cars.push_back(&c); });
  ASSERT_EQ(cars.size(), 4u);
  // Each car alone on the track (the others hidden, as they overlap at the start): hiding its
  // driver changes the pixels in and above its cabin.
  auto parts_of = [](race_car* car) {
    std::vector<engine::Entity*> parts{car};
    for (auto& w : car->whells_objects) {
      if (car_tire* t = w.get()) parts.push_back(t);
    }
    if (car_driver* d = car->driver.get()) parts.push_back(d);
    return parts;
  };
  for (race_car* car : cars) {
    SCOPED_TRACE(car->id());
    car_driver* driver = car->driver.get();
    ASSERT_NE(driver, nullptr) << "an empty car";
    for (race_car* other : cars) {
      if (other == car) continue;
      for (engine::Entity* e : parts_of(other)) e->visible = false;
    }
    const gfx::Point at = gfx::scene_to_screen(renderer().view(), {car->x, car->y});
    const Changed c = drawn_by([driver] { return std::vector<engine::Entity*>{driver}; });
    EXPECT_GT(c.count_in(at.x - 120, at.y - 160, at.x + 120, at.y + 40), 300) << "no driver drawn in the car";
    for (race_car* other : cars) {
      for (engine::Entity* e : parts_of(other)) e->visible = true;
    }
  }
}

TEST_F(RaceScreenshotTest, FinishFlyOutLooksOverARunOutThatFillsTheView) {
  constexpr int kMaxFrames = 60 * 30;
  constexpr int kFlyOutFrames = 60 * 6;  // the camera eases 1.5 % a frame: settled by then
  constexpr double kFlyOutReachPx = 1700;
  race(kVillage, kChampionship, 0.5);
  engine::Entity* arch = nullptr;
  rt().for_each([&](engine::Entity& e) {
    if (!arch && e.type_name() == "sp_finish") arch = &e;
  });
  ASSERT_NE(arch, nullptr);
  input_.key_tap(input::Key::t);  // to just before the arch
  frames(2);
  camera_controller* camera = rt().first_of<camera_controller>();
  ASSERT_NE(camera, nullptr);
  for (int f = 0; f < kMaxFrames && camera->move_by_target; ++f) frames(1);
  ASSERT_FALSE(camera->move_by_target) << "the car never crossed the finish";
  frames(kFlyOutFrames);
  shoot("race_finish_fly_out.png");
  const RaceState& rs = race_state();
  EXPECT_LE(rs.cam0_right, arch->x + kFlyOutReachPx + 1);
  // The road runs on past the view's right edge and the ground under it reaches below the view.
  const sp_road* road = rt().first_of<sp_road>();
  ASSERT_NE(road, nullptr);
  ASSERT_FALSE(road->detail_points.empty());
  double road_right = -1e9;
  for (const RoadPoint& p : road->detail_points) road_right = std::max(road_right, road->x + p.x);
  EXPECT_GT(road_right, rs.cam0_right) << "a cut of the road inside the view";
  const double road_y = road->y + road_height_at(road->detail_points, rs.cam0_right - road->x);
  EXPECT_LT(road_y, rs.cam0_bottom) << "the road's end lies below the view";
  double ground_bottom = -1e9;
  rt().for_each_of<terrain_obj>([&](terrain_obj& g) {
    for (const RoadPoint& p : g.points) ground_bottom = std::max(ground_bottom, g.shader_pos_sm[1] + p.y);
  });
  EXPECT_GT(ground_bottom, rs.cam0_bottom) << "sky below the ground";
}

}  // namespace
}  // namespace br::race::test
