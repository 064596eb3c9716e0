#pragma once
// The road body: the surface the cars drive on. It draws textured strips hanging below its
// road line and binds one static chain that follows the line at the physics height below it.
// A championship road takes its meshes and sampled line from the track file; a distance-race
// road rebuilds them from new points. Cave ceilings and back walls are roads too.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/gfx/types.h"
#include "platform/physics/handles.h"
#include "race/track/road_geometry.h"
#include "race/world/map_object.h"

namespace br::race {

class sp_road : public map_object {
  BR_ENTITY_TYPE(sp_road, map_object)
  /// This road is a cave ceiling or back wall.
  bool is_cave = false;
  /// Bind the chain shape (false only for a cave back wall).
  bool enable_physics = true;
  /// Publish the road height under the car (false for cave parts).
  bool enable_camera_control = true;
  /// Draw with the road shader (false for cave parts).
  bool need_stretch = true;
  /// The cave ceiling and back wall of a cave road, destroyed with it.
  engine::Handle<sp_road> ceil_inst, back_inst;
  /// For a cave back wall: world x of the cave's two ends; empty otherwise.
  std::vector<double> ice_borders;
  /// Slot meshes: 0 road strip, 1 overlay strip, 2 start strip, 3 end strip (0: empty).
  std::array<gfx::VertexBufferId, 4> vertexes{};
  /// Vertex counts of the slot meshes.
  std::array<std::size_t, 4> vertex_counts{};
  /// The sampled road line in world coordinates (built when the road rebuilds itself).
  std::vector<RoadPoint> skeleton_points;
  /// The sampled road line relative to the road (from the file or rebuilt).
  std::vector<RoadPoint> detail_points;
  /// Grass colour for the road shader, 0..255.
  std::array<double, 3> grass_color{0, 0, 0};
  /// World x range over which the road publishes the road height.
  double min_x = 0, max_x = 0;
  /// Texture name in use (after the cave swap), physics height and friction from the table.
  std::string road_tex_name;
  double phy_height = 0;
  double friction = 3;
  bool upside_down = false;
  /// The static body holding the chain, and the chain.
  phys::BodyId body;
  phys::ShapeId chain;

  void on_create() override;
  void init() override;
  /// Rebuilds the sampled line and the meshes from the entry's `points`.
  void change_data();
  /// Builds the road strip and, for a complex road, the start and end strips.
  void create_vertex();
  /// Copies the entry's blob meshes out of `load_buffer`.
  void vertex_load_info();
  /// Publishes `approximate_location_road_y` when the car is over this road.
  void publish_road_height() const;
  void on_draw() override;
  void on_destroy() override;
  void on_clean_up() override;
  /// Frees the four meshes (idempotent).
  void free_meshes();
  /// The entry's control points.
  std::vector<RoadPoint> control_points() const;

 private:
  void bind_chain();
  void set_mesh(int slot, std::span<const std::uint8_t> bytes);
  gfx::TextureId texture_ = 0, overlay_texture_ = 0, start_texture_ = 0, end_texture_ = 0, ice_texture_ = 0;
  double wall_top_ = 0;
};

/// Registers sp_road (and the track's other own types) with the spawner.
void register_road_types();

}  // namespace br::race
