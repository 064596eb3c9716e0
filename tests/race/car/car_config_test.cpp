/*
 * Checks how car records and tuning tables are read, and what happens to values that cannot be
 * used. The record tests start from one good JSON car, spoil a single thing and look at both the
 * result and the captured log. Some spoiled records are refused whole, others are read with a
 * default in place of the bad field. The tuning tests do the same with a table row, and also trace
 * the upgrade formulas and the levels fed into them. Tests that go through the shared runtime
 * state write the entries they need before calling the code.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/state_store.h"
#include "race/car/car_config.h"
#include "race/car/tuning.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace br::race {
namespace {

using nlohmann::json;

// A record that passes every check, built anew on each call so a test can spoil its copy freely.
// The nested braces rely on the JSON library's rule: a list made up only of pairs that start with
// a string becomes an object, while number pairs such as the shape's points stay arrays.
json good_car() {
  json seats = json::array();
  for (int i = 0; i < 7; ++i) seats.push_back({{"len", 10}, {"dir", -30}});
  // Both wheels are driven, since `rear` is a copy with another position. Switching off one still
  // leaves a valid car; the "no driven wheel" case has to switch off both.
  json wheel = {{"pos", {-70, 38}},    {"radius", 25},     {"density", 12},  {"linear_damp", 0},
                {"angular_damp", 0.4}, {"restitution", 0}, {"frequency", 4}, {"active", true}};
  json rear = wheel;
  rear["pos"] = {70, 38};
  return {{"car_level_body", 2},
          {"fixture",
           {{"density", 40},
            {"restitution", 0},
            {"collision_group", 1},
            {"linear_damping", 0},
            {"angular_damping", 1},
            {"shape", {{-100, -40}, {100, -40}, {100, 40}, {-100, 40}}}}},
          {"whells", {wheel, rear}},
          {"driver_pos", seats}};
}

TEST(CarConfig, ReadsAGoodRecord) {
  auto car = read_car_config(good_car(), "test");
  ASSERT_TRUE(car);
  EXPECT_EQ(car->car_level_body, 2);
  EXPECT_EQ(car->fixture.shape.size(), 4u);
  EXPECT_DOUBLE_EQ(car->whells[1].pos.x, 70);
  EXPECT_EQ(car->driver_pos.size(), 7u);
}

TEST(CarConfig, RefusesBadRecordsWithALogLine) {
  struct Case {
    const char* name;
    void (*spoil)(json&);
  };
  const Case cases[] = {
      {"two points",
       [](json& c) {
         c["fixture"]["shape"] = {{0, 0}, {10, 0}};
       }},
      {"nine points",
       [](json& c) {
         json s = json::array();
         // 0.698 radians is about 40 degrees, so nine steps go once round the circle. The outline
         // is convex, which leaves the number of points as what is wrong with it.
         for (int i = 0; i < 9; ++i) s.push_back({100 * std::cos(i * 0.698), 100 * std::sin(i * 0.698)});
         c["fixture"]["shape"] = s;
       }},
      {"concave",
       [](json& c) {
         // The corner at (20, 20) turns the other way: the cross product of the edges meeting
         // there is -80*80 - 20*80 = -8000, while at (100, 0) it is 100*20 - 0 = 2000. Mixed signs
         // mean the outline is not convex.
         c["fixture"]["shape"] = {{0, 0}, {100, 0}, {20, 20}, {100, 100}, {0, 100}};
       }},
      {"one wheel", [](json& c) { c["whells"].erase(1); }},
      {"three wheels", [](json& c) { c["whells"].push_back(c["whells"][0]); }},
      {"no driven wheel", [](json& c) { c["whells"][0]["active"] = false, c["whells"][1]["active"] = false; }},
      {"zero radius", [](json& c) { c["whells"][0]["radius"] = 0; }},
      {"six seats", [](json& c) { c["driver_pos"].erase(6); }},
      {"model 8", [](json& c) { c["car_level_body"] = 8; }},
      {"point text", [](json& c) { c["fixture"]["shape"][0] = "x"; }},
      {"no fixture", [](json& c) { c.erase("fixture"); }},
      // Numbers far beyond anything physical: cast to the engine's floats they overflow.
      {"fixture density 1e38", [](json& c) { c["fixture"]["density"] = 1e38; }},
      {"fixture density 1e308", [](json& c) { c["fixture"]["density"] = 1e308; }},
      {"shape point 1e30 px out",
       [](json& c) {
         // 1e30 still fits a float, whose largest value is about 3.4e38, but its square does not.
         // A test for a finite float alone would let this point through.
         c["fixture"]["shape"][1] = {1e30, -40};
       }},
      {"shape point -1e30 px out",
       [](json& c) {
         // The same distance on the negative side, which a check of the upper limit alone would
         // accept.
         c["fixture"]["shape"][0] = {-1e30, -40};
       }},
      {"angular damping 1e308", [](json& c) { c["fixture"]["angular_damping"] = 1e308; }},
      {"restitution 1e10", [](json& c) { c["fixture"]["restitution"] = 1e10; }},
      {"wheel density 1e308", [](json& c) { c["whells"][0]["density"] = 1e308; }},
      {"wheel radius 1e30", [](json& c) { c["whells"][1]["radius"] = 1e30; }},
      {"wheel pos 1e30 px out",
       [](json& c) {
         c["whells"][1]["pos"] = {1e30, 38};
       }},
      {"wheel spring 1e308 Hz", [](json& c) { c["whells"][0]["frequency"] = 1e308; }},
      {"wheel angular damping 1e38", [](json& c) { c["whells"][0]["angular_damp"] = 1e38; }},
      {"seat 1e30 px away", [](json& c) { c["driver_pos"][2]["len"] = 1e30; }},
  };
  for (const Case& c : cases) {
    // Each case spoils a fresh record and has its own log capture, so neither an earlier change
    // nor an earlier log line can make a later case pass.
    json car = good_car();
    c.spoil(car);
    br::test::LogCapture log;
    EXPECT_FALSE(read_car_config(car, "test")) << c.name;
    EXPECT_TRUE(log.contains("refused")) << c.name;
  }
  br::test::LogCapture log;
  // A record that is not an object at all has to come back empty too, rather than throw on the
  // first key lookup.
  EXPECT_FALSE(read_car_config(json::array(), "test"));
}

TEST(CarConfig, WronglyTypedFieldsReadAsTheirDefaultsWithALogLineNamingThem) {
  struct Case {
    const char* source;  // one per case: a bad key is logged once per source and key
    void (*spoil)(json&);
    // The defaults differ from the good record where that matters: density falls back to 1 from
    // 12, a seat's `len` to 0 from 10, and `active` to false from true. A check that still saw the
    // good value would fail.
    bool (*holds)(const CarConfig&);
    const char* logged;  // what the log line names, or nullptr for no line
  };
  const Case cases[] = {
      {"cars/a.json", [](json& c) { c["whells"][0]["density"] = "heavy"; },
       [](const CarConfig& car) { return car.whells[0].density == 1; }, "cars/a.json.whells: key \"density\""},
      {"cars/b.json", [](json& c) { c["fixture"]["collision_group"] = 1e12; },
       [](const CarConfig& car) { return car.fixture.collision_group == 1; },
       "cars/b.json.fixture: key \"collision_group\""},
      {"cars/c.json", [](json& c) { c["driver_pos"][3]["len"] = nullptr; },
       [](const CarConfig& car) { return car.driver_pos[3].len == 0; }, "cars/c.json.driver_pos: key \"len\""},
      {"cars/d.json", [](json& c) { c["whells"][1]["active"] = "yes"; },
       [](const CarConfig& car) { return !car.whells[1].active && car.whells[0].active; },
       "cars/d.json.whells: key \"active\""},
      {"cars/e.json", [](json& c) { c["whells"][1]["active"] = 1; },
       [](const CarConfig& car) { return car.whells[1].active; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    json record = good_car();
    c.spoil(record);
    br::test::LogCapture log;
    const auto car = read_car_config(record, c.source);
    // Stops the whole test, not just this case, because the next line dereferences `car`. The
    // point of these cases is that the record survives its bad field.
    ASSERT_TRUE(car);
    EXPECT_TRUE(c.holds(*car));
    if (c.logged) {
      // One bad field gives exactly one line. This has to be an ASSERT, since the message below
      // reads the first line.
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_TRUE(log.contains(c.logged)) << log.lines()[0];
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
  }
}

TEST(CarConfig, StartUpListIsCutBeforeTheFirstBadCar) {
  core::StateStore states;
  auto& st = runtime::runtime_state();
  st.cars_configs_map.clear();
  st.cars_configs_map[0] = good_car();
  json bad = good_car();
  // Leaves a single wheel, which is enough to have the record refused.
  bad["whells"].erase(0);
  st.cars_configs_map[1] = bad;
  st.cars_configs_map[2] = good_car();
  br::test::LogCapture log;
  // Car 2 is good but goes as well, because the list is cut at the first bad index and not thinned
  // out. Two cars leave the map while the result is 1, so the result is not the number removed.
  EXPECT_EQ(refuse_bad_car_configs(), 1);
  EXPECT_EQ(st.cars_count, 1);
  EXPECT_EQ(st.cars_configs_map.size(), 1u);
}

json row() {
  return {{"accelerate_start", 700},
          {"accelerate_upgrade_step", 30},
          {"max_speed_start_full_throttle", 1500},
          {"max_speed_step_full_throttle", 45},
          {"max_speed_start_back_throttle", -900},
          {"max_speed_step_back_throttle", -15},
          {"wheel_friction_start", 0.5},
          {"wheel_friction_step", 0.25},
          {"wheel_depreciation_start", 0.45},
          {"wheel_depreciation_step", 0.02},
          {"nitro_time_start", 1.5},
          {"nitro_time_step", 0.1},
          {"nitro_power_start", 0.4},
          {"nitro_power_step", 0.02},
          {"fuel_consumption_start", -0.018},
          {"gravitational_pull_start", 0.04},
          {"center_gravity_start", 14},
          {"air_control_start", 1500}};
}

TEST(Tuning, FormulasAtLevels) {
  struct Case {
    UpgradeLevels levels;
    bool player;
    double torque, forward, backwards, friction, damping, nitro_time, nitro_power, air;
  };
  // Worked from row(): torque is 700 + 30 * level + 300, so 1030 at level 1 and 1600 at level 20.
  // Friction is 0.5 + 0.25 * level + 20.5, so 21.25 and 26. The four levels are equal within a
  // case, so their order in the braces does not matter.
  const Case cases[] = {
      // A first-tournament rival gets the bare start values (plus the constants).
      {{0, 0, 0, 0}, false, 1000, 1500, -900, 21.0, 0.45, 1.5, 0.4, 1500},
      {{1, 1, 1, 1}, true, 1030, 1545, -915, 21.25, 0.47, 1.6, 0.42, 2800},
      {{20, 20, 20, 20}, true, 1600, 2400, -1200, 26.0, 0.85, 3.5, 0.8, 2800},
  };
  for (const Case& c : cases) {
    const CarTuning t = tune_car(row(), c.levels, c.player);
    EXPECT_DOUBLE_EQ(t.motor_torque, c.torque);
    EXPECT_DOUBLE_EQ(t.motor_speed_forward, c.forward);
    EXPECT_DOUBLE_EQ(t.motor_speed_backwards, c.backwards);
    EXPECT_DOUBLE_EQ(t.wheel_friction, c.friction);
    // Steps such as 0.02 have no exact binary form, so these sums get a small tolerance. The
    // friction values are exact multiples of 0.25 and can be compared more strictly.
    EXPECT_NEAR(t.wheel_damping_ratio, c.damping, 1e-12);
    EXPECT_NEAR(t.nitro_max_time, c.nitro_time, 1e-12);
    EXPECT_NEAR(t.nitro_power, c.nitro_power, 1e-12);
    EXPECT_DOUBLE_EQ(t.air_control_force, c.air);
    // The row has no step for these three, so they stay the same at every level.
    EXPECT_DOUBLE_EQ(t.fuel_consumption, -0.018);
    EXPECT_DOUBLE_EQ(t.gravitational_pull_power, 0.04);
    EXPECT_DOUBLE_EQ(t.center_gravity, 14);
  }
}

TEST(Tuning, RivalAndPlayerLevels) {
  core::StateStore states;
  const UpgradeLevels first = rival_levels(0);
  EXPECT_DOUBLE_EQ(first.engine + first.wheels + first.suspension + first.nitro, 0);
  const UpgradeLevels last = rival_levels(14);
  // A rival's level is its top value times index / 15, and it is not rounded: 13 * 14 / 15 is
  // about 12.13. At index 0 all four come out as 0.
  EXPECT_DOUBLE_EQ(last.engine, 13 * 14 / 15.0);
  EXPECT_DOUBLE_EQ(last.wheels, 12 * 14 / 15.0);
  EXPECT_DOUBLE_EQ(last.suspension, 15 * 14 / 15.0);
  EXPECT_DOUBLE_EQ(last.nitro, 9 * 14 / 15.0);

  auto& st = runtime::runtime_state();
  // Keys "0" to "3" are engine, wheels, suspension and nitro. Text in place of a number reads as
  // level 1, and 99 is cut to 20, the highest level.
  st.gameProgress["car_upgrade_map"]["3"] = {{"0", 20}, {"1", 7}, {"2", "bad"}, {"3", 99}};
  const UpgradeLevels p = player_levels(3);
  EXPECT_DOUBLE_EQ(p.engine, 20);
  EXPECT_DOUBLE_EQ(p.wheels, 7);
  EXPECT_DOUBLE_EQ(p.suspension, 1);
  EXPECT_DOUBLE_EQ(p.nitro, 20);
  EXPECT_DOUBLE_EQ(player_levels(6).engine, 1);  // no entry
}

using TuningTable = br::test::HeadlessTest;  // the shipped table is read from the data folder

TEST_F(TuningTable, CellsBeyondTheirPhysicalRangeAreRefusedAtLoadAndReadAsNoNumber) {
  auto& st = runtime::runtime_state();
  json spoiled = row();
  spoiled["center_gravity_start"] = 1e30;
  spoiled["accelerate_start"] = -1e308;
  // NaN compares false with everything, so a check that asks only "below the minimum or above the
  // maximum" would miss it.
  spoiled["wheel_depreciation_step"] = std::nan("");
  st.upgrade_csv_array = json::array({row(), spoiled});
  br::test::LogCapture log;
  // Counts cells, not rows: three in one row, reported together in a single log line.
  EXPECT_EQ(refuse_bad_tuning_cells(), 3);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("refused")) << log.lines()[0];
  EXPECT_TRUE(log.contains("row 1 center_gravity_start 1e+30")) << log.lines()[0];
  EXPECT_EQ(st.upgrade_csv_array[0], row());
  // -1 replaces just the refused cells. The rest of the row keeps its values, as
  // `air_control_start` shows below.
  EXPECT_EQ(st.upgrade_csv_array[1]["center_gravity_start"], -1);
  EXPECT_EQ(st.upgrade_csv_array[1]["accelerate_start"], -1);
  EXPECT_EQ(st.upgrade_csv_array[1]["wheel_depreciation_step"], -1);
  EXPECT_EQ(st.upgrade_csv_array[1]["air_control_start"], 1500);

  // The shipped table is inside every range.
  st.upgrade_csv_array = runtime::load_csv_table("upgrade_details.csv");
  EXPECT_EQ(refuse_bad_tuning_cells(), 0);
}

}  // namespace
}  // namespace br::race
