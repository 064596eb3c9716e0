#pragma once
// What the results windows keep between two windows of one session: the player's place in the
// standings of the running tournament and the driver figures of the podium.
#include <memory>

namespace br::anim {
class SkeletonLibrary;
}

namespace br::menus {

struct ResultsState {
  /// The player's row (1..4) in the last standings drawn; 0 while the player has no row.
  int touarament_place = 0;
  /// The podium's driver figures, loaded on first use.
  std::shared_ptr<anim::SkeletonLibrary> figures;
};

/// The results state of the current session (see core::StateStore).
ResultsState& results_state();

/// The driver figures' library of the current session.
anim::SkeletonLibrary& driver_figures();

}  // namespace br::menus
