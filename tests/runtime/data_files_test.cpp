// The shipped car files and tables, read through the game's own loaders.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/core/state_store.h"
#include "platform/storage/paths.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"
#include "runtime/start_tables.h"

namespace {

using br::runtime::runtime_state;

class ShippedData : public ::testing::Test {
 protected:
  // The cars and tables come from the source tree's data folder; the track test further down
  // switches to the built one.
  ShippedData() { br::storage::set_root(br::storage::Root::data, std::filesystem::path(BR_SOURCE_DIR) / "data"); }
  br::core::StateStore states;
};

TEST_F(ShippedData, EightCarFilesWithOneLineRecordsAndRaceImages) {
  br::runtime::load_car_configs();
  ASSERT_EQ(runtime_state().cars_count, 8);
  for (const auto& [index, car] : runtime_state().cars_configs_map) {
    SCOPED_TRACE(index);
    // The map key and the index stored in the car must agree. The default of -1 makes a car
    // without the key fail.
    EXPECT_EQ(car.value("car_level_body", -1), index);
    ASSERT_TRUE(car.contains("fixture") && car["fixture"].contains("shape"));
    // The loop below reads car["whells"] directly, which is undefined for a missing key of a const
    // object. The empty default and the ASSERT stop the test before that.
    ASSERT_EQ(car.value("whells", nlohmann::json::array()).size(), 2u);
    EXPECT_EQ(car.value("driver_pos", nlohmann::json::array()).size(), 7u);
    bool driven = false;
    for (const auto& wheel : car["whells"]) driven = driven || wheel.value("active", false);
    EXPECT_TRUE(driven);
    // Every car needs its race picture, or its garage entry would be missing.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(BR_SOURCE_DIR) / "data/images/cars" /
                                        ("spr_car_race_" + std::to_string(index))));
  }
}

TEST_F(ShippedData, EveryCarBodyIsBevelledAtItsLowerCornersWellClearOfTheRoad) {
  // A body that ends in square lower corners only a car's clearance above the wheels sits on
  // both slopes of a dip with its wheels in the air; bevelled ends hold its corners clear.
  constexpr double kEndRunPx = 12;        // the body's front and rear ends: this far in from them
  constexpr double kEndClearancePx = 38;  // their lowest point above the wheels' lowest point
  br::runtime::load_car_configs();
  for (const auto& [index, car] : runtime_state().cars_configs_map) {
    SCOPED_TRACE(index);
    // y grows downwards, so the lowest point of the wheels is the largest sum of centre y and
    // radius.
    double wheels_bottom = -1e9;
    for (const auto& wheel : car["whells"])
      wheels_bottom = std::max(wheels_bottom, wheel["pos"][1].get<double>() + wheel["radius"].get<double>());
    const auto& shape = car["fixture"]["shape"];
    double front = -1e9, rear = 1e9;
    // The body's ends have to be known before a point can be judged, hence two passes over the
    // shape.
    for (const auto& p : shape) {
      front = std::max(front, p[0].get<double>());
      rear = std::min(rear, p[0].get<double>());
    }
    for (const auto& p : shape) {
      const double x = p[0].get<double>(), y = p[1].get<double>();
      // For a body from -60 to 60, the points beyond 48 and below -48 are checked. With the
      // wheels' lowest point at 40, none of these may have a y above 2.
      if (x > front - kEndRunPx || x < rear + kEndRunPx) {
        EXPECT_LE(y, wheels_bottom - kEndClearancePx) << "a square corner at " << x << ", " << y;
      }
    }
  }
}

TEST_F(ShippedData, PriceTableHasTwentyLevelsForEveryCar) {
  const auto prices = br::runtime::load_csv_table("price_details.csv");
  ASSERT_EQ(prices.size(), 20u);
  // Row 0 is left out, so prices are required from row 1 to row 19.
  for (std::size_t level = 1; level < prices.size(); ++level) {
    for (int car = 0; car < 8; ++car) {
      // A missing column gives the default -1 and a cell that is no number is read as -1, so both
      // fail the check along with a price of 0.
      EXPECT_GT(prices[level].value(std::to_string(car), -1.0), 0) << "level " << level << " car " << car;
    }
  }
}

TEST_F(ShippedData, TuningTableHasARowOfEveryColumnPerModel) {
  const auto rows = br::runtime::load_csv_table("upgrade_details.csv");
  ASSERT_EQ(rows.size(), 8u);
  for (const char* column :
       {"accelerate_start", "accelerate_upgrade_step", "max_speed_start_full_throttle", "max_speed_step_full_throttle",
        "max_speed_start_back_throttle", "max_speed_step_back_throttle", "wheel_friction_start", "wheel_friction_step",
        "wheel_depreciation_start", "wheel_depreciation_step", "nitro_time_start", "nitro_time_step",
        "nitro_power_start", "nitro_power_step", "fuel_consumption_start", "gravitational_pull_start",
        "center_gravity_start", "air_control_start"}) {
    // A row shorter than the header lacks its last keys, so checking every row finds a truncated
    // line that the row count would miss.
    for (const auto& row : rows) EXPECT_TRUE(row.contains(column)) << column;
  }
}

TEST_F(ShippedData, ChampionshipTracksCoverEveryTournament) {
  const auto built = std::filesystem::path(BR_BINARY_DIR) / "data";
  // Built track files may be absent, for example when only the sources are there, so the test is
  // skipped rather than failed.
  if (!std::filesystem::exists(built / "maps")) GTEST_SKIP() << "no built track files in " << built;
  br::storage::set_root(br::storage::Root::data, built);
  // Both tables must be filled before championship_track_file is asked for a track.
  br::runtime::build_type_maps_map();
  runtime_state().levels_championship_num = br::runtime::build_tournaments();
  // 15 tournaments of 3 races ask for 45 track files, and each pair must have one.
  for (int t = 0; t < 15; ++t) {
    for (int race = 0; race < 3; ++race) EXPECT_TRUE(br::runtime::championship_track_file(t, race)) << t << "/" << race;
  }
  for (int location = 0; location < 3; ++location) {
    EXPECT_FALSE(runtime_state().type_maps_map[location][1].empty()) << "distance templates of location " << location;
  }
}

}  // namespace
