#include "runtime/runtime_state.h"

namespace br::runtime {

RuntimeState& runtime_state() {
  static RuntimeState state;
  return state;
}

void reset_runtime_state() { runtime_state() = RuntimeState{}; }

}  // namespace br::runtime
