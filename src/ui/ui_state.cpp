#include "ui/ui_state.h"

namespace br::ui {

UiState& ui_state() {
  static UiState state;
  return state;
}

void reset_ui_state() { ui_state() = UiState{}; }

}  // namespace br::ui
