#pragma once
// The developers' shortcuts of the desktop flavour, read by main_controller in every scene:
// scene restart, languages, the debug overlay, frame rates, coin and cup prompts, window sizes,
// resource counts, the saved-progress plaque, the flag inversions of the once-a-second poll, the
// list of the entities under the pointer and the touch areas. In the phone flavours every one is inert.
#include <functional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/engine.h"

namespace br::runtime {

/// Calls into the UI toolkit, which knows touchable elements and their shapes.
struct DeveloperKeysHooks {
  /// Draws the touch areas of the screen-layer elements (alpha 0.4 in the current colour).
  std::function<void()> draw_touch_areas;
  /// Draws the debug overlay on the screen layer.
  std::function<void()> draw_debug_overlay;
};

struct DeveloperKeysState {
  DeveloperKeysHooks hooks;
  /// Ids of the open "COINS" and "CUP" prompts (0: none).
  int coins_prompt_id = 0;
  int cup_prompt_id = 0;
  /// The platform's debug overlay is shown.
  bool debug_overlay = false;
};
DeveloperKeysState& developer_keys_state();

/// True in the desktop flavour, the only one with developer keys.
bool developer_keys_enabled();

/// The keys of one frame's per-frame update (R, A, L, D, Ctrl+1..4, M, C, Page Up, Page
/// Down, Home, F3, Ctrl+Shift+right click).
void developer_keys_step();
/// After the poll of the two flags: 9 held inverts reward_is_loaded, 0 held network_exists.
void developer_poll_inversions();
/// The last screen-layer pass: the touch areas while Shift is held, and the debug overlay.
void developer_keys_draw_gui_end();
/// The answer of a "COINS" or "CUP" prompt; true when it was one of them.
bool developer_prompt_answer(const nlohmann::json& report);

/// The locale that L moves to: the one after `current` in the list, the first when `current`
/// is missing or last.
std::string next_locale(const std::vector<std::string>& list, const std::string& current);

}  // namespace br::runtime
