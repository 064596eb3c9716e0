/*
 * Turns a line of columns into a triangle strip and, when asked, a physics chain along that line.
 * The two refresh methods differ in where the columns come from; both hand them to `build`, which
 * replaces the vertex buffer first and the chain second. `on_draw` shows whatever buffer the last
 * build left, and `on_destroy` gives back both resources.
 */
#include "race/world/older_strip_ground.h"

#include <cstring>
#include <vector>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/image_registry.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/scene/race_state.h"
#include "race/track/editor_geometry.h"

namespace br::race {

void older_strip_ground::vertex_refresh_path_game(bool shade, bool with_shape, double shape_offset) {
  std::vector<anim::PathPoint> chain;
  const std::vector<anim::PathPoint> columns = path_game_columns(path_road, &chain);
  build(columns, shade, with_shape ? &chain : nullptr, shape_offset);
}

void older_strip_ground::vertex_refresh_path(bool shade, bool with_shape, double shape_offset) {
  // The refresh of map_points that this builder expects is the editor's, not the game's.
  const std::vector<anim::PathPoint> columns = map_points_columns(map_points);
  build(columns, shade, with_shape ? &columns : nullptr, shape_offset);
}

void older_strip_ground::build(const std::vector<anim::PathPoint>& columns, bool shade,
                               const std::vector<anim::PathPoint>* chain, double shape_offset) {
  gfx::Renderer* r = app::renderer();
  // Without a renderer or a registered picture the height is 0.
  const double height =
      r && ground_sprite != 0 && r->images().exists(ground_sprite) ? r->images().info(ground_sprite).height : 0;
  const std::vector<gfx::Vertex> mesh = strip_columns_mesh(columns, height, shade);
  if (r) {
    r->free_vertex_buffer(vertex);
    vertex = 0;
    if (!mesh.empty()) {
      std::vector<std::uint8_t> bytes(mesh.size() * sizeof(gfx::Vertex));
      std::memcpy(bytes.data(), mesh.data(), bytes.size());
      vertex = r->create_vertex_buffer(bytes);
    }
  }
  // A null chain ends the build here, so a chain bound by an earlier build stays as it was.
  if (!chain) return;
  phys::World* world = race_state().physics_world.get();
  if (!world || !body.valid()) {
    log::line("older strip: no physics world or body to bind the chain to");
    return;
  }
  // The old chain goes before the new one is bound; otherwise the body would hold both and
  // `binded` would only know the newer.
  if (binded.valid()) world->remove_shape(binded);
  std::vector<phys::Vec2> points;
  points.reserve(chain->size());
  // y grows downwards: a point at y 200 with an offset of 20 is bound at y 220.
  for (const anim::PathPoint& p : *chain) points.push_back({p.x, p.y + shape_offset});
  phys::ShapeDef def;
  def.group = 1;
  def.friction = kOlderStripFriction;
  binded = world->add_chain(body, points, false, def);
}

void older_strip_ground::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (r && vertex != 0) r->draw_vertex_buffer_image(vertex, gfx::Primitive::triangle_strip, ground_sprite, 0);
}

void older_strip_ground::on_destroy() {
  if (gfx::Renderer* r = app::renderer()) r->free_vertex_buffer(vertex);
  vertex = 0;
  if (phys::World* world = race_state().physics_world.get(); world && binded.valid()) world->remove_shape(binded);
  binded = {};
}

}  // namespace br::race
