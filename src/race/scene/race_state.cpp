/*
 * Gives access to the current session's race state and starts rewarded videos, preferring the
 * installed hook to the platform's advert service, which may be absent.
 */
#include "race/scene/race_state.h"

#include "platform/app/platform.h"
#include "platform/core/state_store.h"
#include "platform/physics/world.h"

namespace br::race {

RaceState& race_state() { return core::current_state<RaceState>(); }

void show_rewarded_video() {
  if (const auto& show = race_state().hooks.show_reward) {
    show();
  } else if (sdk::Adverts* ads = app::platform().services.adverts) {
    ads->show_reward("reward");
  }
}

}  // namespace br::race
