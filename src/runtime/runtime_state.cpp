#include "runtime/runtime_state.h"

namespace br::runtime {

RuntimeState& runtime_state() {
  static RuntimeState state;
  return state;
}

}  // namespace br::runtime
