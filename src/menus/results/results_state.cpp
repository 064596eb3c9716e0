/*
 * Keeps what the results windows share in the session's state store, and loads the podium's
 * skeleton library into it the first time it is needed.
 */
#include "menus/results/results_state.h"

#include "platform/anim/skeleton_library.h"
#include "platform/core/state_store.h"
#include "platform/storage/paths.h"

namespace br::menus {

ResultsState& results_state() { return core::current_state<ResultsState>(); }

// Later calls return the same library, since the shared pointer in the state keeps it alive.
anim::SkeletonLibrary& driver_figures() {
  auto& figures = results_state().figures;
  if (!figures)
    figures =
        std::make_shared<anim::SkeletonLibrary>((storage::root_folder(storage::Root::data) / "skeletons").string());
  return *figures;
}

}  // namespace br::menus
