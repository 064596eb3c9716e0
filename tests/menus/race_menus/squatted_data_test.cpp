// Whole start-ups of the game over a data folder where a named pipe or a folder stands under the
// name of one of its files: the start reaches the main menu without waiting on the pipe (the
// file is only missing). The data folder is the built one, rebuilt of links so that one name
// can be replaced without touching the shared build.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/platform.h"
#include "runtime/boot.h"
#include "subsystems.h"
#include "support/headless.h"
#include "support/temp_dir.h"

namespace br::menus {
namespace {

namespace fs = std::filesystem;

constexpr int kStartFrames = 10 * 60;  // splash to the first menu, with room to spare

enum class Squatter { folder, pipe };

// The built data folder as links, with the folders on the way to `replaced` made real (their
// entries linked one by one) so that `replaced` itself can be swapped for a squatter.
void link_data_folder(const fs::path& from, const fs::path& to, const fs::path& replaced) {
  fs::create_directories(to);
  const auto first = *replaced.begin();
  for (const auto& entry : fs::directory_iterator(from)) {
    const auto name = entry.path().filename();
    if (name == first && entry.is_directory() && replaced.begin() != --replaced.end()) {
      link_data_folder(entry.path(), to / name, replaced.lexically_relative(first));
    } else if (name != first) {
      fs::create_symlink(entry.path(), to / name);
    }
  }
}

class SquattedData : public ::testing::TestWithParam<std::tuple<const char*, Squatter>> {
 protected:
  test::TempDir data_{"bumpyroad-data"};
};

TEST_P(SquattedData, StartReachesTheMainMenuWithoutWaitingOnTheFile) {
  const auto [name, kind] = GetParam();
  const fs::path built = BR_BINARY_DIR "/data";
  ASSERT_TRUE(fs::exists(built / name)) << "no longer shipped: " << name;
  link_data_folder(built, data_.path(), name);
  const fs::path squatted = data_.path() / name;
  if (kind == Squatter::folder) {
    ASSERT_TRUE(fs::create_directories(squatted / "inside"));
  } else {
    ASSERT_EQ(::mkfifo(squatted.c_str(), 0600), 0);
  }
  test::HeadlessOptions options;
  options.data_root = data_.path().string();
  test::Headless game(options);
  app::platform().os = sdk::Os::android;
  install_subsystems();
  runtime::boot(game.runtime());
  EXPECT_TRUE(game.step_until([&] { return game.runtime().scene_name() == "rm_main_menu"; }, kStartFrames, false))
      << "start stopped in " << game.runtime().scene_name();
}

INSTANTIATE_TEST_SUITE_P(ShippedFiles, SquattedData,
                         ::testing::Combine(::testing::Values("atlas/index.json", "atlas/page_0.zrgba", "cars/0.json",
                                                              "upgrade_details.csv", "price_details.csv",
                                                              "fonts/Comfortaa-Bold.ttf", "sounds/snd_click.ogg",
                                                              "skeletons/spr_chest_anim.json"),
                                            ::testing::Values(Squatter::folder, Squatter::pipe)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, Squatter>>& info) {
                           std::string name = std::get<0>(info.param);
                           for (char& c : name) {
                             if (c == '.' || c == '/' || c == '-') c = '_';
                           }
                           return name + (std::get<1>(info.param) == Squatter::folder ? "_folder" : "_pipe");
                         });

}  // namespace
}  // namespace br::menus
