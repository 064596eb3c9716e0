#pragma once
// The UI toolkit's globals, one struct reached through ui_state(): the calls it makes into
// other parts of the game (installed at start-up) and the touch pool's memory between frames.
#include <array>
#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace br::ui {

/// Calls out of the toolkit. An empty hook does nothing.
struct UiHooks {
  /// The exit prompt's answer to the back key (runs first of the back-key receivers).
  std::function<void()> exit_prompt_back_key;
  /// The screen builder's answer to the back key (runs after the exit prompt's).
  std::function<void()> screen_builder_back_key;
  /// Replaces the text element of a child-held button label with a label of another kind at
  /// (x, y, depth) in the given layer. Empty (the normal case): the label is a text_drawer.
  std::function<engine::Handle<engine::Entity>(const std::string& text, double x, double y, double depth,
                                               bool draw_in_gui)>
      make_button_label;
};

struct UiState {
  UiHooks hooks;
  /// Lifts that came in the same frame as their press, per finger: the pool gives them to the
  /// elements one frame later, so the press is seen first.
  std::array<bool, input::kFingerCount> deferred_release{};
  std::array<input::Finger, input::kFingerCount> deferred_finger{};
};

/// The UI state of the current session (see core::StateStore).
UiState& ui_state();

}  // namespace br::ui
