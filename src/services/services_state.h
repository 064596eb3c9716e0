#pragma once
// The globals the platform services own, one struct reached through services_state(), owned by
// the session: the sign-in state and the loaded cloud copy, the visited-scenes record, the
// update record and the kind of update prompt on offer.
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

namespace br::services {

/// File of the visited-scenes record.
inline constexpr const char* kDiscoveredRoomsFile = "discovered_rooms.map";
/// File of the update record.
inline constexpr const char* kUpdateRecordFile = "upd.map";

/// Calls into the screens above the services, installed by their owners. Empty: nothing.
struct ServicesHooks {
  /// A cloud write succeeded: the settings window, when open, refreshes its cloud button and
  /// answers whether the player asked for that save (clearing the request); true shows the
  /// saved plaque.
  std::function<bool()> cloud_written;
};

struct ServicesState {
  ServicesHooks hooks;

  // --- sign-in and the cloud copy ---
  /// The player is signed in.
  bool user_authorized = false;
  /// The last cloud copy read and decoded (a map); null: none.
  nlohmann::json cloud_loaded_data;
  /// The cloud copy carries another cloud_save_id: the old-save dialog is due in the main menu.
  bool main_menu_show_old_save = false;
  /// The last cloud_save_data call started a cloud write (it writes nothing while the cloud copy
  /// belongs to another save).
  bool cloud_write_started = false;

  // --- analytics ---
  /// The visited-scenes record: {"rooms": {scene name: 1}, "file_name": ...}.
  nlohmann::json discovered_data = {{"rooms", nlohmann::json::object()}, {"file_name", kDiscoveredRoomsFile}};

  // --- update record ---
  /// {"flexible_start", "immediate_start", "last_showFlex"}; null until an update prompt made it.
  nlohmann::json updMap;
  /// The kind of update prompt offered: none, true immediate, false flexible.
  std::optional<bool> priority;
};

/// The services state of the current session (see core::StateStore).
ServicesState& services_state();

}  // namespace br::services
