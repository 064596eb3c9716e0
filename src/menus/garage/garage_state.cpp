/*
 * Hands out the session's garage state and one fixed page order, built on the first call and then
 * shared.
 */
#include "menus/garage/garage_state.h"

#include "platform/core/state_store.h"

namespace br::menus {

GarageState& garage_state() { return core::current_state<GarageState>(); }

const std::vector<std::string>& garage_cars_queue() {
  static const std::vector<std::string> queue = {"0", "1", "2", "3", "4", "5", "7", "6"};
  return queue;
}

}  // namespace br::menus
