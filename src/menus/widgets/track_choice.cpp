/*
 * Turns the saved tournament level and the current race number into the track file and location
 * style that the race state holds. The lookup comes first and the writes follow only on success,
 * so a failure leaves the previous track in place.
 */
#include "menus/widgets/track_choice.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/start_tables.h"

namespace br::menus {

bool select_load_path_chempionship_map() {
  runtime::RuntimeState& st = runtime::runtime_state();
  // The level comes from the save or the cloud copy; between tournaments the race is -1.
  const double level = runtime::progress_number("current_tournament_level", -1);
  // The level is stored as a double, so NaN, infinities and fractions such as 2.5 are refused
  // before the casts to int. The 1e6 bound keeps the value well inside int's range. Negative whole
  // numbers pass here and are left to championship_track_file.
  const bool whole = std::isfinite(level) && level == std::floor(level) && std::abs(level) < 1e6;
  const std::optional<std::string> file =
      whole ? runtime::championship_track_file(static_cast<int>(level), st.cur_lap_championship) : std::nullopt;
  if (!file) {
    log::line("select_load_path_chempionship_map: no track for tournament " + br::to_text(level) + ", race " +
              std::to_string(st.cur_lap_championship) + "; the race's track stays as it was");
    return false;
  }
  const runtime::tournament_data_constructor& tournament = st.levels_championship_num[static_cast<size_t>(level)];
  st.current_structure_chempionship = static_cast<int>(level);
  st.paralax_style = tournament.location_type;
  st.load_map_path = *file;
  return true;
}

}  // namespace br::menus
