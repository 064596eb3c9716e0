#pragma once
// Shared helpers of the track tests: a temporary data root with track files written into it,
// and a map object type that records what the spawner gave it.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/paths.h"
#include "race/scene/race_state.h"
#include "race/world/map_object.h"
#include "support/headless.h"
#include "support/temp_dir.h"

namespace br::race::test {

/// A log object made from "sp_logs" entries: records its init and can start a nested load.
class probe_object : public map_object {
  BR_ENTITY_TYPE(probe_object, map_object)
  int init_runs = 0;
  bool blob_present_at_init = false;
  void init() override;
};

/// Spawn order of probe objects and grounds, by the "tag" key of their entries.
std::vector<std::string>& spawn_log();

/// A headless runtime with a temporary data root holding written track files.
class TrackTest : public br::test::HeadlessTest {
 protected:
  TrackTest();
  /// Writes bytes as a file of the data root.
  void write_file(const std::string& name, const std::vector<std::uint8_t>& bytes);
  br::test::TempDir folder_{"race_tracks"};
  std::filesystem::path root_;
};

}  // namespace br::race::test
