// Whole start-ups of the game over a save folder where something that is no file stands under
// the name of one of the files the game reads or writes there: a folder, a named pipe, a link
// to an endless device or a link that leads out of the folder. Each start reaches the main menu
// (no exception, no wait on the pipe, no endless read), nothing is written through a link to
// outside the folder, and the progress saved before survives where a good copy of it is left.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/sdk/cloud_store.h"
#include "platform/sdk/sign_in.h"
#include "platform/storage/protected_file.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"
#include "subsystems.h"
#include "support/headless.h"
#include "support/temp_dir.h"

namespace br::menus {
namespace {

namespace fs = std::filesystem;

constexpr int kStartFrames = 10 * 60;  // splash to the first menu, with room to spare
constexpr int kMenuFrames = 3 * 60;    // the menu's first seconds: the cloud read and write, analytics

enum class Squatter { folder, pipe, endless_device_link, link_out_of_the_folder };

struct SquattedFile {
  const char* name;
  bool progress_kept;  // a good copy of the progress is left with that file squatted
};

// The signed-in player's cloud document, as the stand-in store names it.
std::string cloud_document() {
  return "cloud/" + sdk::StandInCloudStore::file_name_for(sdk::StandInSignIn::Script{}.user_id);
}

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
    fs::create_directories(path.parent_path());
    switch (kind) {
      case Squatter::folder:
        ASSERT_TRUE(fs::create_directories(path / "inside"));
        break;
      case Squatter::pipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
      case Squatter::endless_device_link:
        fs::create_symlink("/dev/zero", path);
        break;
      case Squatter::link_out_of_the_folder:
        fs::create_symlink(outside_.path() / "target", path);
        break;
    }
  }

  bool starts_to_the_main_menu() {
    app::platform().os = sdk::Os::android;
    install_subsystems();
    runtime::boot(runtime());
    return step_until([&] { return runtime().scene_name() == "rm_main_menu"; }, kStartFrames, false);
  }

  test::TempDir outside_{"bumpyroad-outside"};
};

TEST_P(SquattedSave, StartReachesTheMainMenuWritesNothingOutsideAndKeepsWhatAGoodCopyHolds) {
  const auto [file, kind] = GetParam();
  save_earlier_progress();
  const std::string name = std::string(file.name) == "cloud document" ? cloud_document() : file.name;
  if (name == "game.data.bak") fs::remove(save_root() / "game.data");
  squat(save_root() / name, kind);

  ASSERT_TRUE(starts_to_the_main_menu()) << "start stopped in " << runtime().scene_name();
  step(kMenuFrames, false);
  const nlohmann::json& progress = runtime::runtime_state().gameProgress;
  ASSERT_TRUE(progress.is_object());
  if (file.progress_kept) {
    EXPECT_EQ(progress.value("coins", nlohmann::json()), 4321);
  }
  EXPECT_TRUE(fs::is_empty(outside_.path())) << "written through the link: " << (outside_.path() / "target");
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<SquattedFile, Squatter>>& info) {
  std::string name = std::get<0>(info.param).name;
  for (char& c : name) {
    if (c == '.' || c == ' ') c = '_';
  }
  static const char* const kinds[] = {"_folder", "_pipe", "_endless_device_link", "_link_out"};
  return name + kinds[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileOfTheSaveFolder, SquattedSave,
    ::testing::Combine(::testing::Values(SquattedFile{"game.data", true}, SquattedFile{"game.data.bak", false},
                                         SquattedFile{"game.data.tmp", true}, SquattedFile{"game.data.bak.tmp", true},
                                         SquattedFile{"install.key", true}, SquattedFile{"install.key.copy", true},
                                         SquattedFile{"install.key.tmp", true}, SquattedFile{"progress.map", true},
                                         SquattedFile{"progress.map.bak", true}, SquattedFile{"first_start.txt", true},
                                         SquattedFile{"discovered_rooms.map", true}, SquattedFile{"upd.map", true},
                                         SquattedFile{"settings.map", true}, SquattedFile{"setting.json", true},
                                         SquattedFile{"debug_mode.json", true}, SquattedFile{"analytics.jsonl", true},
                                         SquattedFile{"analytics.jsonl.1", true}, SquattedFile{"cloud", true},
                                         SquattedFile{"cloud document", true}),
                       ::testing::Values(Squatter::folder, Squatter::pipe, Squatter::endless_device_link,
                                         Squatter::link_out_of_the_folder)),
    case_name);

}  // namespace
}  // namespace br::menus
