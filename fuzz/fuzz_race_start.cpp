// A whole race start with a fuzzed car build and a fuzzed track file: the input is a car
// record (one JSON line), a newline, then the bytes of a track file. A fresh game (null
// renderer, silent audio, the built data folder) starts a championship race on that track with
// that car as the player's, and runs its first seconds.
//
// The car record mutates as a JSON tree (record_mutator.h), the track's bytes by libFuzzer's
// own mutations, whose record is checked first by its header.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_quiet.h"
#include "platform/app/session.h"
#include "platform/storage/files.h"
#include "race/car/race_car.h"
#include "race/car/tuning.h"
#include "race/scene/install.h"
#include "record_mutator.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"
#include "runtime/scenes.h"
#include "runtime/start_tables.h"
#include "runtime/tweens.h"
#include "ui/text_atlas.h"
#include "ui/touch_pool.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRaceFrames = 150;  // the countdown's first seconds: cars built, physics running
constexpr const char* kTrackPath = "maps/fuzz/0_buffer.txt";

// The built data folder: BR_FUZZ_DATA names it (./dev passes the test build's, since this
// build's own tools are instrumented for fuzzing and build no data), else this build's.
fs::path built_data() {
  const char* named = std::getenv("BR_FUZZ_DATA");
  const fs::path built = named && *named ? fs::path(named) : fs::path(BR_DATA_DIR);
  std::error_code ec;
  if (!fs::is_directory(built / "maps", ec) || !fs::is_directory(built / "cars", ec)) {
    // Races over no data would start nothing: a run that fuzzes nothing must not pass.
    std::fprintf(stderr, "fuzz_race_start: no built data folder at %s (set BR_FUZZ_DATA)\n", built.c_str());
    std::exit(1);
  }
  return built;
}

// A data folder of links to the built one, but for the fuzzed track file in maps/fuzz. It is
// this process's own (named by its id) and goes when the process exits, so runs leave no
// folders behind in the temporary directory.
class FuzzDataRoot {
 public:
  FuzzDataRoot() : dir_(fs::temp_directory_path() / ("br-fuzz-race-" + std::to_string(::getpid()))) {
    const fs::path built = built_data();
    std::error_code ec;
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_ / "maps" / "fuzz", ec);
    for (const auto& entry : fs::directory_iterator(built, ec)) {
      if (entry.path().filename() != "maps")
        fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename(), ec);
    }
    for (const auto& entry : fs::directory_iterator(built / "maps", ec)) {
      fs::create_directory_symlink(entry.path(), dir_ / "maps" / entry.path().filename(), ec);
    }
  }
  ~FuzzDataRoot() {
    // remove_all removes the links themselves, never what they point to.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  FuzzDataRoot(const FuzzDataRoot&) = delete;
  FuzzDataRoot& operator=(const FuzzDataRoot&) = delete;

  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

const fs::path& data_root() {
  static const FuzzDataRoot root;
  return root.path();
}

void run_race(const nlohmann::json& car, std::string_view track) {
  br::storage::write_synced(data_root() / kTrackPath, track);
  const fs::path save = data_root().parent_path() / (data_root().filename().string() + "-save");
  br::app::SessionOptions options;
  options.data_root = data_root();
  options.save_root = save;
  br::app::Session session(options);
  br::engine::Runtime& rt = session.runtime();
  auto& st = br::runtime::runtime_state();
  br::runtime::load_car_configs();
  br::runtime::build_type_maps_map();
  br::runtime::build_drivers();
  st.list_nicknames = br::runtime::nickname_list();
  st.upgrade_csv_array = br::runtime::load_csv_table("upgrade_details.csv");
  br::race::refuse_bad_tuning_cells();
  st.cars_configs_map[0] = car;  // the player's model
  st.gameProgress = {{"select_player_car", "0"},
                     {"user_skin", 0},
                     {"user_nickname", "Sam"},
                     {"current_tournament_level", 0},
                     {"coins", 0}};
  if (auto* manager = rt.create<br::runtime::tween_manager>(0, 0, 0).get()) manager->persistent = true;
  if (auto* pool = rt.create<br::ui::touch_pool>(0, 0, 0).get()) pool->persistent = true;
  if (auto* texts = rt.create<br::ui::text_atlas_controller>(0, 0, 0).get()) texts->persistent = true;
  br::runtime::register_scenes(rt);
  br::race::install();
  st.paralax_style = 0;
  st.player_entered_type_race = 0;
  st.load_map_path = kTrackPath;
  rt.start_scene("terrain_room");
  for (int i = 0; i < kRaceFrames; ++i) session.frame(br::input::Frame{}, true, {1024, 575});
  rt.start_scene("rm_free_res");
  session.frame(br::input::Frame{}, false, {1024, 575});
  std::error_code ec;
  fs::remove_all(save, ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  std::string_view car_text, track;
  br::fuzz::split_record(std::string_view(reinterpret_cast<const char*>(data), size), car_text, track);
  nlohmann::json car = nlohmann::json::parse(car_text, nullptr, false);
  if (car.is_discarded() || !car.is_object()) return 0;
  run_race(car, track);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  return br::fuzz::mutate_record_input(data, size, max_size, seed);
}
