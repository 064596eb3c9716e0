#pragma once
// What the garage keeps for the run: the free-upgrade offer and the order of the carousel's
// pages.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace br::menus {

/// A free-upgrade offer: for each car one part that one rewarded video raises once for free.
/// Never saved: a new one is drawn at every start and after every finished tournament.
struct free_upgrade_offer {
  /// True until one free upgrade of this offer has been granted.
  bool available = false;
  /// Part index (0..3) offered per car id; -1 when every part of that car is at the top level.
  std::vector<int> cars;
};

struct GarageState {
  free_upgrade_offer free_reward;
  /// The car ids of the carousel's pages, in page order.
  std::vector<std::string> cars_queue;
  /// The frame whose back key closed the free-upgrade dialog (-1 none): the garage's BACK,
  /// asked later in the same frame, then leaves that key press alone too.
  std::int64_t dialog_closed_by_back_frame = -1;
};

/// The garage state of the current session (see core::StateStore).
GarageState& garage_state();

/// The car ids of the carousel's pages in order: car 7 stands before car 6.
const std::vector<std::string>& garage_cars_queue();

}  // namespace br::menus
