#pragma once
// The globals the runtime subsystem owns, one struct reached through runtime_state().
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace br::runtime {

struct RuntimeState {
  // --- progress map and save files ---
  /// The player's progress: every key of the progress map with its value.
  nlohmann::json gameProgress = nlohmann::json::object();

  // --- scene changes, view, tasks and tweens ---
};

/// The one runtime state of the game.
RuntimeState& runtime_state();

}  // namespace br::runtime
