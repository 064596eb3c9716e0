#pragma once
// The developer's view of the physics shapes, drawn as red lines in the scene under the race
// camera: while Shift is held in the desktop build each entity that asks shows the shapes of
// the bodies it owns, and the race's G key shows the whole world. Other builds draw nothing.
#include <span>
#include <vector>

#include "platform/gfx/types.h"
#include "platform/physics/types.h"

namespace br::engine {
class Entity;
}

namespace br::race {

/// Width of a debug line on screen, px (kept whatever the camera's zoom).
inline constexpr double kDebugLineWidthPx = 3;
/// Colour of the debug lines.
inline constexpr gfx::Colour kDebugLineColour{235, 20, 20, 255};

/// True in the desktop build while Shift is held.
bool shift_debug_view_held();

/// The lines of the shapes of the bodies `owner` owns in the race's physics world (none
/// without a world).
std::vector<phys::DebugLine> own_shape_lines(const engine::Entity& owner);

/// Triangles of the lines, `width` scene px wide, in kDebugLineColour, ready for one draw.
std::vector<gfx::Vertex> debug_line_triangles(std::span<const phys::DebugLine> lines, double width);

/// While Shift is held on the desktop: draws the shapes `owner`'s bodies hold, in one draw call
/// (nothing when it holds none).
void draw_own_shapes_debug_view(const engine::Entity& owner);

/// Draws every shape and joint of the race's physics world in one draw call.
void draw_world_debug_view();

}  // namespace br::race
