/*
 * Collects debug lines from the race's physics world and turns them into one batch of coloured
 * triangles. The entity view asks for the lines of one owner and only works while Shift is held on
 * the desktop; the world view takes all lines and leaves the key test to its caller. Without a
 * world or a renderer nothing is drawn.
 */
#include "race/world/physics_debug_view.h"

#include "platform/app/platform.h"
#include "platform/engine/entity.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/view.h"
#include "platform/input/input.h"
#include "platform/physics/world.h"
#include "race/scene/race_state.h"

namespace br::race {
namespace {

void draw_lines(std::span<const phys::DebugLine> lines) {
  gfx::Renderer* renderer = app::renderer();
  if (!renderer || lines.empty()) return;
  // Scene px per screen px: the lines keep their width on screen as the camera zooms.
  const gfx::View& view = renderer->view();
  // With 2560 scene px shown on 1280 screen px the factor is 2, so a 3 px line is built 6 scene px
  // wide. A zero screen width falls back to 1 to avoid the division.
  const double scene_per_screen =
      view.screen_width > 0 ? gfx::visible_scene(view.camera).width / view.screen_width : 1.0;
  const std::vector<gfx::Vertex> triangles = debug_line_triangles(lines, kDebugLineWidthPx * scene_per_screen);
  renderer->set_shader(gfx::plain_shader);
  renderer->draw_vertices(0, gfx::Primitive::triangle_list, triangles);
}

}  // namespace

bool shift_debug_view_held() {
  const app::Platform& p = app::platform();
  return p.os == sdk::Os::desktop && p.input && p.input->modifiers.shift;
}

// Bodies are matched by the type and id pair they were created with, as `sp_road::bind_chain` sets
// it in `def.owner`.
std::vector<phys::DebugLine> own_shape_lines(const engine::Entity& owner) {
  const phys::World* world = race_state().physics_world.get();
  if (!world) return {};
  return world->debug_lines(phys::Owner{owner.type(), owner.id()});
}

std::vector<gfx::Vertex> debug_line_triangles(std::span<const phys::DebugLine> lines, double width) {
  std::vector<gfx::Vertex> out;
  out.reserve(lines.size() * 6);
  for (const phys::DebugLine& line : lines) {
    gfx::append_line(out, {line.from.x, line.from.y}, {line.to.x, line.to.y}, width, kDebugLineColour, false);
  }
  return out;
}

void draw_own_shapes_debug_view(const engine::Entity& owner) {
  if (!shift_debug_view_held()) return;
  draw_lines(own_shape_lines(owner));
}

void draw_world_debug_view() {
  const phys::World* world = race_state().physics_world.get();
  if (world) draw_lines(world->debug_lines());
}

}  // namespace br::race
