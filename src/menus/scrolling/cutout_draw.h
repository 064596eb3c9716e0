#pragma once
// Drawing clipped to a band of the layer through the side cut-out shader.
#include "platform/gfx/renderer.h"

namespace br::menus {

enum class list_axis { horizontal, vertical };

/// While it lives, everything drawn keeps only its part inside [low, high] along the axis
/// (layer pixels); the shader in use before comes back when it ends.
class cutout_scope {
 public:
  cutout_scope(gfx::Renderer& renderer, list_axis axis, double low, double high);
  ~cutout_scope();
  cutout_scope(const cutout_scope&) = delete;
  cutout_scope& operator=(const cutout_scope&) = delete;

 private:
  gfx::Renderer& renderer_;
  gfx::ShaderId previous_;
};

}  // namespace br::menus
