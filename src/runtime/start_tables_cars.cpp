/*
 * Reads the car configurations from the data root in number order, one JSON object from the first
 * line of each file, and records how many there are.
 */
#include <string>

#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"
#include "runtime/start_tables.h"

namespace br::runtime {

void load_car_configs() {
  RuntimeState& st = runtime_state();
  st.cars_configs_map.clear();
  for (int i = 0; i <= kLastFileNumber; ++i) {
    const std::string name = "cars/" + std::to_string(i) + ".json";
    auto line = br::storage::root_folder(br::storage::Root::data).empty()
                    ? std::nullopt
                    : br::storage::read_first_line(br::storage::Root::data, name);
    if (!line) break;
    auto record = br::parse_json(*line, name);
    if (record.is_discarded() || !record.is_object()) {
      // The list ends here, as at a missing file: later indices would leave a gap.
      br::log::line("cars: \"" + name + "\" does not hold a JSON car record on its first line; cars end at " +
                    std::to_string(i));
      break;
    }
    st.cars_configs_map[i] = std::move(record);
  }
  // The walk ends at the first missing or bad file, so the keys run from 0 without gaps and this
  // count is one past the last car index.
  st.cars_count = static_cast<int>(st.cars_configs_map.size());
}

}  // namespace br::runtime
