#pragma once
// The track editor's rebindable key map: which keyboard key or mouse button runs each editor
// action, stored as the protected save file "settings.map". The map is made on demand
// (input_sett_init); until then every action reads as not pressed.
#include <string>

#include <nlohmann/json.hpp>

namespace br::input {
struct Frame;
}

namespace br::runtime {

/// The editor's actions. The numbers are part of the stored map ("input_key" + number):
/// append new actions, never reorder.
enum class input_key : int {
  move_obj = 0,
  move_terrain,
  move_cam,
  center_cam,
  rotate_obj,
  scale_obj,
  screen_zone,
  depth_plus,
  depth_minus,
  hide_object,
  one_object_mode,
  terrain_redact_mode,
  run_race,
  delete_obj,
  target,
  edit,
  zoom_in,
  zoom_out,
};
inline constexpr int kEditorActionCount = 18;

/// How a binding is asked about: went down this frame, is down, went up this frame.
enum class input_type { press, hold, release };

/// The editor's settings map ("input_keyboard", "input_mouse"); null until made.
struct EditorKeysState {
  nlohmann::json ud;
};
EditorKeysState& editor_keys_state();

/// The map key of an action's binding: "input_key" + its number.
std::string input_key_name(input_key action);
/// The input type an action is asked with when none is given.
input_type default_input_type(input_key action);

/// Whether the action's binding is in the given state this frame (keyboard binding first,
/// then the mouse; the two move actions may need Shift held). False without a map or a frame.
bool check_input(input_key action, input_type type);
bool check_input(input_key action);
/// The same against a given frame (tests, or callers that hold their own frame).
bool check_input(const input::Frame& frame, input_key action, input_type type);

/// Makes the two nested maps when missing (emptied first when `reset`), gives every action
/// without a binding its default and "shift_to_move_objects" false when absent, then saves.
void input_sett_init(bool reset = false);
/// Loads "settings.map" into the map (a missing or unreadable file leaves it as it was).
void ud_load();
/// Saves the map as "settings.map".
void ud_save();
/// The display name of the action's binding ("DEL", "C", "MOUSE MIDDLE", ...); "---" when none.
std::string get_string_key(input_key action);

}  // namespace br::runtime
