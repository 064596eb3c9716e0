/*
 * Builds a track's ground once from its entry and draws it each frame. init cuts the fill's
 * vertices out of the track blob that race_state holds during a load, then build_road_strips makes
 * a vertex buffer for each usable strip. The meshes stay fixed in track coordinates, and the load
 * offset reaches them as a shader uniform at drawing time. The entity owns these buffers and gives
 * them back through free_mesh at clean-up.
 */
#include "race/world/ground_terrain.h"

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "race/scene/race_state.h"
#include "race/track/editor_geometry.h"
#include "race/track/track_file.h"
#include "race/world/physics_debug_view.h"

namespace br::race {

void terrain_obj::init() {
  if (inited) return;
  // Timer 0 calls init again a frame after creation, so a ground that has no entry by then is
  // removed here.
  if (!data.is_object()) {
    destroy();
    return;
  }
  gfx::Renderer* renderer = app::platform().renderer;
  const JsonReader in = read_data();
  const std::string tex = in.get("spr_tex_name", "");
  if (renderer && !tex.empty()) texture = renderer->named_texture(tex);
  blend = 16777215;
  if (in.has("blend")) {
    blend = colour_number(in.raw("blend"));
    // The converted number is written back, so later readers of `data` find the same colour as
    // `blend`.
    data["blend"] = blend;
  }
  points.clear();
  for (const auto& p : in.array("points")) {
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
      points.push_back({p[0].get<double>(), p[1].get<double>()});
    }
  }
  // The spawner puts the load's blob here and takes it away afterwards, so the vertices have to be
  // fetched during init. Without a blob or a valid slice the mesh stays 0 and on_draw draws
  // nothing.
  const auto& blob = race_state().load_buffer;
  if (blob && in.has("vertex")) {
    if (auto bytes = blob_slice(*blob, in.raw("vertex"), "ground fill")) {
      mesh_vertices = bytes->size() / kVertexSize;
      if (renderer && mesh_vertices > 0) mesh = renderer->create_vertex_buffer(*bytes);
    }
  }
  // Has to follow the blend step, because the strips are built with that colour.
  if (renderer) build_road_strips(*renderer);
  inited = true;
}

void terrain_obj::build_road_strips(gfx::Renderer& renderer) {
  auto roads = data.find("_roads");
  if (roads == data.end() || !roads->is_array()) return;
  // Strip corners are built around the ground's place in its file; the load offset moves them
  // with the fill when drawn.
  const JsonReader in = read_data();
  const Pos origin = read_pos(in.raw("origin_pos"));
  const Pos local = read_pos(in.raw("local_pos"));
  const gfx::Colour colour = colour_of(blend);
  for (nlohmann::json& strip : *roads) {
    if (!strip.is_object()) continue;
    const std::string name = JsonReader(strip, "ground road strip").get("spr_tex_road", "");
    if (name.empty()) {
      br::log::line("ground road strip without a picture skipped");
      continue;
    }
    const gfx::ImageId image = renderer.image(name);  // an unknown name draws the placeholder
    const gfx::ImageInfo& info = renderer.images().info(image);
    const std::vector<gfx::Vertex> v =
        set_road_buff(strip, origin.x + local.x, origin.y + local.y, info.width, info.height, colour);
    if (v.size() < 4) continue;  // fewer than two points: nothing to draw
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(v.data()), v.size() * kVertexSize);
    road_strips.push_back({renderer.create_vertex_buffer(bytes), v.size(), image});
  }
}

void terrain_obj::on_draw() {
  gfx::Renderer* renderer = app::platform().renderer;
  // A ground without a fill mesh skips its road strips too.
  if (!renderer || mesh == 0 || mesh_vertices < 3) return;
  renderer->set_shader(renderer->shader("shd_vertex_pos"));
  renderer->set_uniform("pos", static_cast<float>(shader_pos_sm[0]), static_cast<float>(shader_pos_sm[1]));
  renderer->draw_vertex_buffer(mesh, gfx::Primitive::triangle_list, texture);
  for (const RoadStrip& strip : road_strips) {
    // The strips come after the fill to lie on top of it, and under the same shader and offset, so
    // both move together.
    renderer->draw_vertex_buffer_image(strip.mesh, gfx::Primitive::triangle_strip, strip.image, 0);
  }
  // Puts the plain shader back so that whatever is drawn next is not shifted by this ground's
  // offset.
  renderer->set_shader(gfx::plain_shader);
}

void terrain_obj::on_draw_end() { draw_own_shapes_debug_view(*this); }

// The id is zeroed and the list emptied after freeing, so a second call finds nothing to free.
void terrain_obj::free_mesh() {
  if (mesh != 0) {
    if (gfx::Renderer* renderer = app::platform().renderer) renderer->free_vertex_buffer(mesh);
    mesh = 0;
  }
  if (gfx::Renderer* renderer = app::platform().renderer) {
    for (const RoadStrip& strip : road_strips) renderer->free_vertex_buffer(strip.mesh);
  }
  road_strips.clear();
}

void terrain_obj::on_clean_up() { free_mesh(); }

}  // namespace br::race
