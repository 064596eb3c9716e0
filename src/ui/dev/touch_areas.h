#pragma once
// What the desktop flavour's developer keys need of the touch system: the elements under a
// scene point and the touch areas of the screen-layer elements drawn over the screen.
#include <vector>

#include "platform/engine/engine.h"

namespace br::ui {

/// A filled rectangle at alpha 0.4 over the touch area of every screen-layer touchable, with an
/// image or without.
void draw_touch_areas();

}  // namespace br::ui
