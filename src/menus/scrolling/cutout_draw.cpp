/*
 * Limits drawing to a band for the lifetime of a scope object.
 */
#include "menus/scrolling/cutout_draw.h"

namespace br::menus {

// The previous shader is read in the initialiser list, before the body replaces it, so nested
// scopes restore correctly.
cutout_scope::cutout_scope(gfx::Renderer& renderer, list_axis axis, double low, double high)
    : renderer_(renderer), previous_(renderer.current_shader()) {
  renderer_.set_shader(renderer_.shader("shd_cutout"));
  renderer_.set_uniform("u_cutout", static_cast<float>(low), static_cast<float>(high));
  renderer_.set_uniform("u_axis", axis == list_axis::horizontal ? 0.0f : 1.0f);
}

cutout_scope::~cutout_scope() { renderer_.set_shader(previous_); }

}  // namespace br::menus
