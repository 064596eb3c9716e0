// Whole start-ups of the game over a data folder whose car file or tuning table holds a number
// far beyond anything physical, each followed by a championship race: the loader refuses the
// value with one log line, and the race runs without an abort or a hang (cast to the physics
// engine's floats such numbers overflow, and the engine asserts or its collision search spins).
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/storage/files.h"
#include "race/car/race_car.h"
#include "race/scene/timedemo.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"
#include "subsystems.h"
#include "support/headless.h"
#include "support/temp_dir.h"

namespace br::menus {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kStartFrames = 10 * 60;  // splash to the first menu, with room to spare
constexpr int kRaceFrames = 6 * 60;    // the countdown and the first metres

// A data folder of links to the built one, but for a copy of one car file and the tuning table.
class SpoiledData {
 public:
  SpoiledData() {
    const fs::path built = fs::path(BR_BINARY_DIR) / "data";
    for (const auto& entry : fs::directory_iterator(built)) {
      const auto name = entry.path().filename();
      if (name == "cars" || name == "upgrade_details.csv") continue;
      fs::create_directory_symlink(entry.path(), dir_.path() / name);
    }
    fs::copy(built / "cars", dir_.path() / "cars");
    fs::copy(built / "upgrade_details.csv", dir_.path() / "upgrade_details.csv");
  }
  const fs::path& path() const { return dir_.path(); }

  // Changes one field of car file `index`'s record.
  void set_car_field(int index, const json::json_pointer& field, double value) {
    const fs::path file = path() / "cars" / (std::to_string(index) + ".json");
    json record = json::parse(*storage::read_first_line(file));
    record[field] = value;
    std::ofstream(file, std::ios::trunc) << record.dump() << "\n";
  }

  // Writes `value` into `column` of tuning row `row` (the first data row is 0).
  void set_tuning_cell(int row, const std::string& column, const std::string& value) {
    const fs::path file = path() / "upgrade_details.csv";
    std::ifstream in(file);
    std::string header, line, out;
    std::getline(in, header);
    int column_index = 0;
    for (std::size_t at = 0; at < header.find(column); ++at) column_index += header[at] == ',';
    out = header + "\n";
    for (int r = 0; std::getline(in, line); ++r) {
      if (r == row) {
        std::size_t start = 0;
        for (int c = 0; c < column_index; ++c) start = line.find(',', start) + 1;
        line.replace(start, line.find(',', start) - start, value);
      }
      out += line + "\n";
    }
    std::ofstream(file, std::ios::trunc) << out;
  }

 private:
  test::TempDir dir_;
};

struct Case {
  const char* name;
  void (*spoil)(SpoiledData&);
};

const Case kCases[] = {
    {"fixture density 1e38", [](SpoiledData& d) { d.set_car_field(0, "/fixture/density"_json_pointer, 1e38); }},
    {"fixture density 1e308", [](SpoiledData& d) { d.set_car_field(0, "/fixture/density"_json_pointer, 1e308); }},
    {"body shape 1e30 px to the right",
     [](SpoiledData& d) { d.set_car_field(0, "/fixture/shape/5/0"_json_pointer, 1e30); }},
    {"body shape 1e30 px to the left",
     [](SpoiledData& d) { d.set_car_field(0, "/fixture/shape/0/0"_json_pointer, -1e30); }},
    {"angular damping 1e308",
     [](SpoiledData& d) { d.set_car_field(0, "/fixture/angular_damping"_json_pointer, 1e308); }},
    {"wheel density 1e308", [](SpoiledData& d) { d.set_car_field(0, "/whells/0/density"_json_pointer, 1e308); }},
    {"wheel radius 1e30 px", [](SpoiledData& d) { d.set_car_field(0, "/whells/1/radius"_json_pointer, 1e30); }},
    {"wheel spring 1e308 Hz", [](SpoiledData& d) { d.set_car_field(0, "/whells/1/frequency"_json_pointer, 1e308); }},
    {"a rival's car file", [](SpoiledData& d) { d.set_car_field(1, "/fixture/density"_json_pointer, 1e38); }},
    {"center_gravity_start 1e30", [](SpoiledData& d) { d.set_tuning_cell(0, "center_gravity_start", "1e30"); }},
    {"accelerate_start 1e308", [](SpoiledData& d) { d.set_tuning_cell(0, "accelerate_start", "1e308"); }},
    {"wheel_friction_start 1e39", [](SpoiledData& d) { d.set_tuning_cell(0, "wheel_friction_start", "1e39"); }},
    {"wheel_depreciation_start 1e38", [](SpoiledData& d) { d.set_tuning_cell(0, "wheel_depreciation_start", "1e38"); }},
    {"a rival's air_control_start 1e300", [](SpoiledData& d) { d.set_tuning_cell(1, "air_control_start", "1e300"); }},
};

class ExtremeCarData : public ::testing::TestWithParam<Case> {};

TEST_P(ExtremeCarData, IsRefusedAtLoadAndTheRaceRuns) {
  const Case& c = GetParam();
  SpoiledData data;
  c.spoil(data);
  test::LogCapture log;
  test::HeadlessOptions options;
  options.data_root = data.path().string();
  test::Headless game(options);
  app::platform().os = sdk::Os::android;
  install_subsystems();
  runtime::boot(game.runtime());
  ASSERT_TRUE(game.step_until([&] { return game.runtime().scene_name() == "rm_main_menu"; }, kStartFrames, false));
  EXPECT_TRUE(log.contains("refused"));

  const auto championship = race::timedemo_track("championship");
  ASSERT_TRUE(championship && race::start_track_race(*championship));
  ASSERT_TRUE(game.step_until([&] { return game.runtime().scene_name() == "terrain_room"; }, 60, false));
  game.step(kRaceFrames, false);
  EXPECT_EQ(game.runtime().scene_name(), "terrain_room");
  int cars = 0;
  game.runtime().for_each_of<race::race_car>([&](race::race_car& car) {
    ++cars;
    EXPECT_TRUE(std::isfinite(car.position().x) && std::isfinite(car.position().y));
  });
  EXPECT_GT(cars, 0);
}

INSTANTIATE_TEST_SUITE_P(Values, ExtremeCarData, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

}  // namespace
}  // namespace br::menus
