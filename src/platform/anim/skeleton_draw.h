#pragma once
// Drawing a posed skeleton through the renderer.
#include "platform/anim/skeleton_player.h"
#include "platform/gfx/types.h"

namespace br::gfx {
class Renderer;
}

namespace br::anim {

/// Where and how a figure is drawn: its origin, scale, turn (degrees, counter-clockwise),
/// blend colour and opacity, as an entity draws its image.
struct FigurePlacement {
  double x = 0, y = 0;                ///< the figure's origin, layer pixels
  double xscale = 1, yscale = 1;      ///< figure scale (negative mirrors)
  double angle = 0;                   ///< degrees, counter-clockwise positive
  gfx::Colour colour = gfx::c_white;  ///< blend colour of every part
  double alpha = 1;                   ///< opacity multiplied into every part's own
};

/// Draws every image part of the player's current pose, back first. Each part is drawn as an
/// image at its origin with its turn and scale (a shear from non-uniform parent scales is
/// not drawn).
void draw_skeleton(gfx::Renderer& renderer, const SkeletonPlayer& player, const FigurePlacement& placement);

}  // namespace br::anim
