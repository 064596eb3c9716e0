/*
 * Looks the menus' state up in the session's store on each call.
 */
#include "menus/menus_state.h"

#include "platform/core/state_store.h"

namespace br::menus {

MenusState& menus_state() { return core::current_state<MenusState>(); }

}  // namespace br::menus
