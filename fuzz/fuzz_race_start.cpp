// A whole race start with a fuzzed car build and a fuzzed track file: the input is a car
// record (one JSON line), a newline, then the bytes of a track file. A fresh game (null
// renderer, silent audio, the built data folder) starts a championship race on that track with
// that car as the player's, and runs its first seconds.
//
// Raw bytes rarely stay valid JSON, so the custom mutator below changes the car record as a
// JSON tree (a value replaced, a key dropped, a number pushed to an extreme) and leaves the
// track's bytes to libFuzzer's own mutations, whose record is checked first by its header.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_quiet.h"
#include "platform/app/session.h"
#include "platform/storage/files.h"
#include "race/car/race_car.h"
#include "race/scene/install.h"
#include "runtime/csv_tables.h"
#include "runtime/runtime_state.h"
#include "runtime/scenes.h"
#include "runtime/start_tables.h"
#include "runtime/tweens.h"
#include "ui/text_atlas.h"
#include "ui/touch_pool.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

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

// Splits an input into its car line and track bytes.
void split(std::string_view input, std::string_view& car, std::string_view& track) {
  const std::size_t end = input.find('\n');
  car = input.substr(0, end);
  track = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
}

// One structural change to a JSON tree: picks a node by walking down at random, then replaces
// its value, drops it, or pushes a number to an extreme.
void mutate_json(nlohmann::json& node, std::mt19937& random) {
  std::uniform_int_distribution<int> roll(0, 9);
  nlohmann::json* at = &node;
  while ((at->is_object() || at->is_array()) && !at->empty() && roll(random) < 7) {
    auto it = at->begin();
    std::advance(it, std::uniform_int_distribution<std::size_t>(0, at->size() - 1)(random));
    at = &*it;
  }
  static const nlohmann::json kExtremes[] = {0,
                                             -1,
                                             1e308,
                                             -1e308,
                                             std::numeric_limits<double>::quiet_NaN(),
                                             2147483648.0,
                                             -2147483649.0,
                                             0.5,
                                             "",
                                             "x",
                                             true,
                                             nullptr,
                                             nlohmann::json::array(),
                                             nlohmann::json::object()};
  switch (roll(random) % 4) {
    case 0:
      *at = kExtremes[std::uniform_int_distribution<std::size_t>(0, std::size(kExtremes) - 1)(random)];
      break;
    case 1:
      if (at->is_number()) *at = at->get<double>() * (roll(random) - 4.5) * 1000;
      break;
    case 2:
      if (at->is_object() && !at->empty()) at->erase(at->begin());
      if (at->is_array() && !at->empty()) at->erase(at->begin());
      break;
    default:
      if (at->is_array() && !at->empty()) at->push_back(at->back());
      if (at->is_object()) (*at)["x" + std::to_string(roll(random))] = roll(random);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  std::string_view car_text, track;
  split(std::string_view(reinterpret_cast<const char*>(data), size), car_text, track);
  nlohmann::json car = nlohmann::json::parse(car_text, nullptr, false);
  if (car.is_discarded() || !car.is_object()) return 0;
  run_race(car, track);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  std::mt19937 random(seed);
  std::string_view car_text, track_view;
  split(std::string_view(reinterpret_cast<const char*>(data), size), car_text, track_view);
  std::string track(track_view);
  nlohmann::json car = nlohmann::json::parse(car_text, nullptr, false);
  if (!car.is_discarded() && random() % 2 == 0) {
    mutate_json(car, random);
  } else {
    // The track's bytes (or a car line that no longer parses) get libFuzzer's own changes.
    const std::size_t room = max_size > car_text.size() + 1 ? max_size - car_text.size() - 1 : 0;
    track.resize(std::max(track.size(), room));
    track.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(track.data()), track_view.size(), room));
  }
  const std::string out = (car.is_discarded() ? std::string(car_text) : car.dump()) + "\n" + track;
  if (out.size() > max_size) return size;
  std::memcpy(data, out.data(), out.size());
  return out.size();
}
