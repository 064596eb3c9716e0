#include "race/scene/race_state.h"

#include "platform/core/state_store.h"
#include "platform/physics/world.h"

namespace br::race {

RaceState& race_state() { return core::current_state<RaceState>(); }

}  // namespace br::race
