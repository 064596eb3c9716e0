#include "race/world/ground_terrain.h"

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/scene/race_state.h"
#include "race/track/track_file.h"

namespace br::race {

void terrain_obj::init() {
  if (inited) return;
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
    data["blend"] = blend;
  }
  points.clear();
  for (const auto& p : in.array("points")) {
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
      points.push_back({p[0].get<double>(), p[1].get<double>()});
    }
  }
  const auto& blob = race_state().load_buffer;
  if (blob && in.has("vertex")) {
    if (auto bytes = blob_slice(*blob, in.raw("vertex"), "ground fill")) {
      mesh_vertices = bytes->size() / kVertexSize;
      if (renderer && mesh_vertices > 0) mesh = renderer->create_vertex_buffer(*bytes);
    }
  }
  inited = true;
}

void terrain_obj::on_draw() {
  gfx::Renderer* renderer = app::platform().renderer;
  if (!renderer || mesh == 0 || mesh_vertices < 3) return;
  renderer->set_shader(renderer->shader("shd_vertex_pos"));
  renderer->set_uniform("pos", static_cast<float>(shader_pos_sm[0]), static_cast<float>(shader_pos_sm[1]));
  renderer->draw_vertex_buffer(mesh, gfx::Primitive::triangle_list, texture);
  renderer->set_shader(gfx::plain_shader);
}

void terrain_obj::free_mesh() {
  if (mesh != 0) {
    if (gfx::Renderer* renderer = app::platform().renderer) renderer->free_vertex_buffer(mesh);
    mesh = 0;
  }
}

void terrain_obj::on_clean_up() { free_mesh(); }

}  // namespace br::race
