#pragma once
// Pictures loaded at run time and screen captures. Each such image is queued in load_res when
// it is made and freed by the purge of the next scene change (FreeRes); the placeholder
// spr_gear is never freed.
#include <string>
#include <string_view>

#include "platform/gfx/types.h"

namespace br::runtime {

/// The placeholder image (0 without a renderer).
gfx::ImageId spr_gear();

/// The image kept under `global_name` while it exists; else the picture file at `path` (inside
/// the data root; backslashes allowed) loaded with its origin at its centre, kept under the
/// name and queued in load_res. A failed load keeps and returns spr_gear (and, on desktop,
/// writes "sprite load error: " + path).
gfx::ImageId loadSprite(std::string_view path, std::string_view global_name);
/// loadSprite with the parameters the other way round.
inline gfx::ImageId load_sprite(std::string_view global_name, std::string_view path) {
  return loadSprite(path, global_name);
}

/// Frees an image when it exists (never spr_gear).
void sprite_delete_safe(gfx::ImageId image);

/// The purge: takes every image out of load_res and frees each that still exists, except
/// spr_gear.
void FreeRes();

/// A copy of the current frame in a new render target the caller frees; 0 when there is no
/// renderer.
gfx::TargetId screen_to_surface();
/// A copy of the current frame as a new image with its origin at its centre, queued in
/// load_res; 0 when there is no renderer.
gfx::ImageId screen_to_sprite();

}  // namespace br::runtime
