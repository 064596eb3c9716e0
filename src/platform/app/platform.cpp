/*
 * Looks up the Platform record in core's current state on each call.
 */
#include "platform/app/platform.h"

#include "platform/core/state_store.h"

namespace br::app {

Platform& platform() { return core::current_state<Platform>(); }

}  // namespace br::app
