#pragma once
// The globals of the older facilities (the older sound functions, the generic dialogs, the
// end splash) that no code of the game sets, with their defaults in this one place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/handles.h"

namespace br::runtime {

/// The older menu scene: the main menu.
inline constexpr std::string_view rm_menu = "rm_main_menu";

struct OlderGlobals {
  std::optional<double> sound;                 ///< effects switch and gain 0..1; unset: effect_on × effect_gain
  std::optional<bool> music;                   ///< music switch; unset: music_on
  std::string current_mod = "en";              ///< the voice language: a folder under "sound/"
  std::vector<audio::Instance> sound_session;  ///< the older queue of playing sounds
  bool auto_lang = false;                      ///< a voice pack download was started
  double view_x = 0;                           ///< the older view offset align_ui reads
  double view_y = 0;
  /// The older settings map, kept in the protected save file "setting.json".
  nlohmann::json setting = nlohmann::json::object();
};
OlderGlobals& older_globals();

/// Saves `setting` as the protected file "setting.json"; false (with a log line) on failure.
bool save_older_settings();

}  // namespace br::runtime
