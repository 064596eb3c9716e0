#pragma once
// What the desktop flavour's developer keys need of the touch system: the elements under a
// scene point and the touch areas of the screen-layer elements drawn over the screen.
#include <vector>

#include "platform/engine/engine.h"

namespace br::ui {

/// Every touchable element whose hit area contains the point of its own layer (scene elements
/// at the scene point, screen-layer elements at the same point of the screen layer).
std::vector<engine::Entity*> touchables_at(double x, double y);
/// A filled rectangle at alpha 0.4 over the bounding box of every screen-layer touchable.
void draw_touch_areas();

}  // namespace br::ui
