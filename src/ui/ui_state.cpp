/*
 * Fetches the toolkit's globals from the state store's current session.
 */
#include "ui/ui_state.h"

#include "platform/core/state_store.h"

namespace br::ui {

UiState& ui_state() { return core::current_state<UiState>(); }

}  // namespace br::ui
