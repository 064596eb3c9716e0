/*
 * Turns the player's pose into one renderer image call per part, in the order the pose lists them.
 */
#include "platform/anim/skeleton_draw.h"

#include <string>

#include "platform/gfx/renderer.h"

namespace br::anim {

void draw_skeleton(gfx::Renderer& renderer, const SkeletonPlayer& player, const FigurePlacement& at) {
  const Affine figure = Affine::from_parts(at.x, at.y, at.angle, at.xscale, at.yscale);
  for (const PartPose& part : player.pose()) {
    // Same order as parent * local in bone_transforms: the figure acts as the parent of every
    // part.
    const Affine world = figure * part.transform;
    renderer.draw_image_ext(renderer.image(part.image), part.frame, world.tx, world.ty, world.scale_x(),
                            world.scale_y(), world.rotation(), at.colour, at.alpha * part.alpha);
  }
}

}  // namespace br::anim
