/*
 * Counts slots process-wide, so a type keeps one slot in every store, and ends the program when
 * none is alive.
 */
#include "platform/core/state_store.h"

#include <cstdio>
#include <cstdlib>

namespace br::core {

std::size_t StateStore::next_slot() {
  static std::size_t next = 0;
  return next++;
}

void no_state_store() {
  std::fputs("bumpyroad: game state asked for with no session or state store alive\n", stderr);
  std::abort();
}

}  // namespace br::core
