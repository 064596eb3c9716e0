/*
 * Fetches the services' shared state from the current session's store.
 */
#include "services/services_state.h"

#include "platform/core/state_store.h"

namespace br::services {

ServicesState& services_state() { return core::current_state<ServicesState>(); }

}  // namespace br::services
