#include "race/scene/race_state.h"

#include "platform/physics/world.h"

namespace br::race {

RaceState& race_state() {
  static RaceState state;
  return state;
}

void reset_race_state() { race_state() = RaceState{}; }

}  // namespace br::race
