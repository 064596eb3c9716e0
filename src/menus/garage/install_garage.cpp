/*
 * Fills three hooks of the menus state and one of the runtime state with the garage's functions,
 * so their callers reach the garage through the hooks alone.
 */
#include "menus/garage/install_garage.h"

#include "menus/garage/car_carousel.h"
#include "menus/garage/free_upgrade.h"
#include "menus/garage/free_upgrade_dialog.h"
#include "menus/garage/upgrade_card.h"
#include "menus/menus_state.h"
#include "runtime/runtime_state.h"

namespace br::menus {

void install_garage() {
  MenusHooks& hooks = menus_state().hooks;
  hooks.create_car_carousel = [](double x, double y) { create_car_carousel(x, y); };
  // The handle of the new card is dropped here.
  hooks.create_upgrade_card = [](int detail_type, double x, double y) { create_upgrade_card(detail_type, x, y); };
  hooks.close_free_upgrade_dialog = [] { return close_free_upgrade_dialog(); };
  runtime::runtime_state().hooks.create_free_reward = [] { create_free_reward(); };
}

}  // namespace br::menus
