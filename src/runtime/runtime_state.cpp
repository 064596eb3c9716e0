/*
 * Fetches the state from the store at each call, caching nothing.
 */
#include "runtime/runtime_state.h"

#include "platform/core/state_store.h"

namespace br::runtime {

RuntimeState& runtime_state() { return core::current_state<RuntimeState>(); }

}  // namespace br::runtime
