/*
 * Gives track tests a temporary data root and records the order in which probes are made. The
 * TrackTest constructor points storage at the folder, selects race type 0, registers the road and
 * probe types and empties the log. Tests then write files and load them, and each probe's first
 * init appends its tag.
 */
#include "race/world/track_fixture.h"

#include <fstream>

#include "race/world/map_spawn.h"
#include "race/world/road.h"
#include "runtime/runtime_state.h"

namespace br::race::test {

std::vector<std::string>& spawn_log() {
  // One list serves the whole process, so the constructor must clear it or tags of an earlier test
  // would remain.
  static std::vector<std::string> log;
  return log;
}

void probe_object::init() {
  ++init_runs;
  // A repeated init is only counted; going on would log the tag twice and start the nested load
  // again.
  if (inited) return;
  blob_present_at_init = race_state().load_buffer != nullptr;
  spawn_log().push_back(data.value("tag", std::string()));
  // An entry naming a file loads it from inside this load.
  if (data.contains("load")) map_spawn_from_buffer_file(data["load"].get<std::string>(), 0, 0);
  map_object::init();
}

TrackTest::TrackTest() {
  root_ = folder_.path();
  storage::set_root(storage::Root::data, root_);
  runtime::runtime_state().player_entered_type_race = 0;
  register_road_types();
  register_map_object<probe_object>("sp_logs");
  spawn_log().clear();
}

void TrackTest::write_file(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const auto path = root_ / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace br::race::test
