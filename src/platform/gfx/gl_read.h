#pragma once
// Reading pixels back from the framebuffer bound on the current GL context.
#include "platform/gfx/png_file.h"

namespace br::gfx {

/// RGBA8 pixels of the bound framebuffer's width × height corner at (0, 0). GL gives the
/// bottom row first; `flip` turns them to rows top to bottom (the screen; a target's rows
/// already run top to bottom).
Pixels read_bound_framebuffer(int width, int height, bool flip);

}  // namespace br::gfx
