/*
 * Ties editor actions to keys, mouse buttons or wheel turns and tells whether an action's input
 * occurred in a frame. The bindings sit in one JSON document, ud, with a keyboard map and a mouse
 * map whose entries are named by input_key_name. ud_load fills it from the settings file and
 * input_sett_init adds what is missing and saves it, so loading comes first. Lookups go through
 * binding, which hides invalid entries, and ask the keyboard map before the mouse map.
 */
#include "runtime/dev/editor_keys.h"

#include <array>
#include <map>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/state_store.h"
#include "platform/input/input.h"
#include "platform/storage/protected_file.h"

namespace br::runtime {

namespace {

constexpr const char* kFileName = "settings.map";
constexpr const char* kKeyboard = "input_keyboard";
constexpr const char* kMouse = "input_mouse";
constexpr const char* kShiftToMove = "shift_to_move_objects";
// The wheel texts are stored in the settings file and compared on reading. Their spelling must
// stay as it is, or saved wheel bindings would no longer pass valid_mouse.
constexpr const char* kWheelUp = "whell_up";
constexpr const char* kWheelDown = "whell_down";
constexpr int kShiftKey = 16;

struct DefaultBinding {
  input_key action;
  bool keyboard;        // else the mouse
  nlohmann::json code;  // key code, mouse button or wheel text
  input_type type;      // asked with when no type is given
};

// An action needs its row here: input_sett_init binds only what the table lists, and default_of
// falls back to the first row. Codes may repeat: 79 serves both one_object_mode and
// terrain_redact_mode, and button 1 both move actions.
const std::array<DefaultBinding, kEditorActionCount>& defaults() {
  using K = input_key;
  using T = input_type;
  static const std::array<DefaultBinding, kEditorActionCount> table = {{
      {K::depth_plus, true, 38, T::press},
      {K::depth_minus, true, 40, T::press},
      {K::center_cam, true, 67, T::hold},
      {K::hide_object, true, 72, T::press},
      {K::one_object_mode, true, 79, T::press},
      {K::terrain_redact_mode, true, 79, T::press},
      {K::run_race, true, 32, T::press},
      {K::rotate_obj, true, 82, T::hold},
      {K::scale_obj, true, 81, T::hold},
      {K::delete_obj, true, 46, T::press},
      {K::target, true, 84, T::press},
      {K::edit, true, 69, T::press},
      {K::screen_zone, true, 18, T::hold},
      {K::zoom_in, false, kWheelUp, T::press},
      {K::zoom_out, false, kWheelDown, T::press},
      {K::move_cam, false, 3, T::hold},
      {K::move_obj, false, 1, T::hold},
      {K::move_terrain, false, 1, T::hold},
  }};
  return table;
}

const DefaultBinding& default_of(input_key action) {
  for (const DefaultBinding& d : defaults()) {
    if (d.action == action) return d;
  }
  return defaults().front();
}

// A stored key code is a whole number 0..255; a mouse binding a button 1..5 or a wheel text.
bool valid_key(const nlohmann::json& v) {
  // The range tests come before get<int>, so a number too large for an int is never converted. The
  // last test refuses fractions: 65.5 becomes 65, which differs.
  return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 255 && v.get<double>() == v.get<int>();
}
bool valid_mouse(const nlohmann::json& v) {
  if (v.is_string()) return v == kWheelUp || v == kWheelDown;
  return v.is_number() && v.get<double>() >= 1 && v.get<double>() <= 5 && v.get<double>() == v.get<int>();
}

// The action's binding in one of the two maps; null when none (or not a valid one).
nlohmann::json binding(const nlohmann::json& ud, const char* map, input_key action) {
  if (!ud.is_object()) return nullptr;
  auto m = ud.find(map);
  if (m == ud.end() || !m->is_object()) return nullptr;
  auto b = m->find(input_key_name(action));
  if (b == m->end()) return nullptr;
  // Wrapping one side in a string_view compares the characters; two plain pointers would be
  // compared by address.
  const bool ok = map == std::string_view(kKeyboard) ? valid_key(*b) : valid_mouse(*b);
  // An invalid entry looks the same as none, so check_input moves on to the next map and
  // input_sett_init can put the default in its place.
  return ok ? *b : nlohmann::json();
}

bool key_state(const input::Frame& frame, int code, input_type type) {
  switch (type) {
    case input_type::press:
      return frame.pressed(code);
    case input_type::hold:
      return frame.held(code);
    case input_type::release:
      return frame.released(code);
  }
  return false;
}

bool mouse_state(const input::Frame& frame, const nlohmann::json& b, input_type type) {
  if (b.is_string()) {
    // A wheel turn has no held or released state, so a wheel binding answers to press only.
    if (type != input_type::press) return false;
    return b == kWheelUp ? frame.wheel_y > 0 : frame.wheel_y < 0;
  }
  const auto button = static_cast<input::MouseButton>(b.get<int>());
  switch (type) {
    case input_type::press:
      return frame.pressed(button);
    case input_type::hold:
      return frame.held(button);
    case input_type::release:
      return frame.released(button);
  }
  return false;
}

const std::map<int, std::string>& key_names() {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> n = {
        {107, "PLUS"},       {18, "ALT"},          {8, "BACKSPACE"},   {17, "CTRL"},
        {110, "DECIMAL"},    {46, "DEL"},          {111, "DIVIDE"},    {40, "DOWN"},
        {35, "END"},         {13, "ENTER"},        {27, "ESC"},        {36, "HOME"},
        {45, "INSERT"},      {164, "LEFT ALT"},    {162, "LEFT CTRL"}, {37, "LEFT"},
        {160, "LEFT SHIFT"}, {106, "MULTIPLY"},    {34, "PgDOWN"},     {33, "PgUP"},
        {19, "PAUSE"},       {44, "PRT SC"},       {165, "RIGHT ALT"}, {163, "RIGHT CONTROL"},
        {39, "RIGHT"},       {161, "RIGHT SHIFT"}, {16, "SHIFT"},      {32, "SPACE"},
        {109, "SUBSTRACT"},  {9, "TAB"},           {38, "UP"}};
    // Codes 112 to 123 become F1 to F12, so 116 is "F5"; the next loop names 96 to 105 "NUM 0" to
    // "NUM 9".
    for (int i = 0; i < 12; ++i) n[112 + i] = "F" + std::to_string(i + 1);
    for (int i = 0; i < 10; ++i) n[96 + i] = "NUM " + std::to_string(i);
    return n;
  }();
  return names;
}

std::string mouse_name(const nlohmann::json& b) {
  if (b.is_string()) return b == kWheelUp ? "WHELL UP" : "WHELL DOWN";
  static const std::array<const char*, 5> names = {"MOUSE LEFT", "MOUSE RIGHT", "MOUSE MIDDLE", "MOUSE KEY1",
                                                   "MOUSE KEY2"};
  // Relies on b having passed valid_mouse: buttons 1 to 5 give the indexes 0 to 4, and wheel texts
  // have returned above.
  return names[static_cast<std::size_t>(b.get<int>() - 1)];
}

}  // namespace

EditorKeysState& editor_keys_state() { return core::current_state<EditorKeysState>(); }

// The name holds the enum's number, as in "input_key3", and is the key in the saved file.
// Reordering input_key would attach saved bindings to other actions.
std::string input_key_name(input_key action) { return "input_key" + std::to_string(static_cast<int>(action)); }

input_type default_input_type(input_key action) { return default_of(action).type; }

bool check_input(const input::Frame& frame, input_key action, input_type type) {
  const nlohmann::json& ud = editor_keys_state().ud;
  if (!ud.is_object()) return false;
  if (action == input_key::move_obj || action == input_key::move_terrain) {
    // A missing keyboard map or flag counts as no gate. The gate stands before the lookup, so with
    // the flag set both move actions need Shift whatever they are bound to.
    const auto kb = ud.find(kKeyboard);
    const bool gated = kb != ud.end() && kb->is_object() && kb->value(kShiftToMove, false) == true;
    if (gated && !frame.held(kShiftKey)) return false;
  }
  // A valid keyboard binding settles the answer: the mouse map is not asked even when the key is
  // idle.
  if (const nlohmann::json k = binding(ud, kKeyboard, action); !k.is_null()) {
    return key_state(frame, k.get<int>(), type);
  }
  if (const nlohmann::json m = binding(ud, kMouse, action); !m.is_null()) return mouse_state(frame, m, type);
  return false;
}

bool check_input(input_key action, input_type type) {
  const input::Frame* frame = app::platform().input;
  return frame != nullptr && check_input(*frame, action, type);
}

bool check_input(input_key action) { return check_input(action, default_input_type(action)); }

void input_sett_init(bool reset) {
  nlohmann::json& ud = editor_keys_state().ud;
  if (!ud.is_object()) ud = nlohmann::json::object();
  for (const char* map : {kKeyboard, kMouse}) {
    // Both maps must be objects before the loop below writes into them. A reset empties them, so
    // each listed action gets its default again.
    if (reset || !ud.contains(map) || !ud[map].is_object()) ud[map] = nlohmann::json::object();
  }
  for (const DefaultBinding& d : defaults()) {
    // A binding in either map is enough. If only the default's own map were checked, an action
    // moved from key to mouse would get its key back, and that key would then win in check_input.
    const bool bound = !binding(ud, kKeyboard, d.action).is_null() || !binding(ud, kMouse, d.action).is_null();
    if (!bound) ud[d.keyboard ? kKeyboard : kMouse][input_key_name(d.action)] = d.code;
  }
  if (!ud[kKeyboard].contains(kShiftToMove) || !ud[kKeyboard][kShiftToMove].is_boolean()) {
    // Also reached after a reset, which has emptied the keyboard map. It leaves a real boolean for
    // check_input to read.
    ud[kKeyboard][kShiftToMove] = false;
  }
  ud_save();
}

void ud_load() {
  const storage::ProtectedLoad loaded = storage::load_protected(kFileName);
  // A failed load leaves ud as it was.
  if (loaded.map && loaded.map->is_object()) editor_keys_state().ud = *loaded.map;
}

void ud_save() {
  const nlohmann::json& ud = editor_keys_state().ud;
  // Without an object there are no bindings to keep, so the saved file is not overwritten.
  if (!ud.is_object()) return;
  if (!storage::save_protected(kFileName, ud)) log::line("editor keys: could not save settings.map");
}

std::string get_string_key(input_key action) {
  const nlohmann::json& ud = editor_keys_state().ud;
  if (const nlohmann::json k = binding(ud, kKeyboard, action); !k.is_null()) {
    const int code = k.get<int>();
    if (auto it = key_names().find(code); it != key_names().end()) return it->second;
    // Codes of letters and digits equal their characters, so 67 gives "C". A code with no name
    // gives "---", the same as an unbound action.
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return std::string(1, static_cast<char>(code));
    return "---";
  }
  if (const nlohmann::json m = binding(ud, kMouse, action); !m.is_null()) return mouse_name(m);
  return "---";
}

}  // namespace br::runtime
