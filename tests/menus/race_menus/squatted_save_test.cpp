// Whole start-ups of the game over a save folder where something that is no file stands under
// the name of one of its files: a folder or a named pipe. Each start reaches the main menu (no
// exception, no wait on the pipe), and the progress saved before survives where a good copy of
// it is left.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/storage/protected_file.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"
#include "subsystems.h"
#include "support/headless.h"

namespace br::menus {
namespace {

namespace fs = std::filesystem;

constexpr int kStartFrames = 10 * 60;  // splash to the first menu, with room to spare

enum class Squatter { folder, pipe };

struct SquattedFile {
  const char* name;
  bool progress_kept;  // a good copy of the progress is left with that file squatted
};

class SquattedSave : public test::HeadlessTest,
                     public ::testing::WithParamInterface<std::tuple<SquattedFile, Squatter>> {
 protected:
  // The progress of an earlier start, saved twice so that the backup holds it too.
  void save_earlier_progress() {
    ASSERT_TRUE(storage::save_protected("game.data", {{"coins", 4321}, {"run_count", 3}}));
    ASSERT_TRUE(storage::save_protected("game.data", {{"coins", 4321}, {"run_count", 3}}));
  }

  void squat(const fs::path& path, Squatter kind) {
    std::error_code ec;
    fs::remove(path, ec);
    if (kind == Squatter::folder) {
      ASSERT_TRUE(fs::create_directories(path / "inside"));
    } else {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
  }

  bool starts_to_the_main_menu() {
    app::platform().os = sdk::Os::android;
    install_subsystems();
    runtime::boot(runtime());
    return step_until([&] { return runtime().scene_name() == "rm_main_menu"; }, kStartFrames, false);
  }
};

TEST_P(SquattedSave, StartReachesTheMainMenuAndKeepsWhatAGoodCopyHolds) {
  const auto [file, kind] = GetParam();
  save_earlier_progress();
  if (std::string(file.name) == "game.data.bak") fs::remove(save_root() / "game.data");
  squat(save_root() / file.name, kind);

  ASSERT_TRUE(starts_to_the_main_menu()) << "start stopped in " << runtime().scene_name();
  const nlohmann::json& progress = runtime::runtime_state().gameProgress;
  ASSERT_TRUE(progress.is_object());
  if (file.progress_kept) {
    EXPECT_EQ(progress.value("coins", nlohmann::json()), 4321);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileOfTheSaveFolder, SquattedSave,
    ::testing::Combine(::testing::Values(SquattedFile{"game.data", true}, SquattedFile{"game.data.bak", false},
                                         SquattedFile{"install.key", true}, SquattedFile{"install.key.copy", true},
                                         SquattedFile{"progress.map", true}, SquattedFile{"first_start.txt", true}),
                       ::testing::Values(Squatter::folder, Squatter::pipe)),
    [](const ::testing::TestParamInfo<std::tuple<SquattedFile, Squatter>>& info) {
      std::string name = std::get<0>(info.param).name;
      for (char& c : name) {
        if (c == '.') c = '_';
      }
      return name + (std::get<1>(info.param) == Squatter::folder ? "_folder" : "_pipe");
    });

}  // namespace
}  // namespace br::menus
