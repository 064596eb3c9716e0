#pragma once
// The ground entity of a track: a filled mesh (triangle list in track coordinates) drawn with
// its texture behind and below the road, moved by the load offset. A loaded ground has no
// collision shape; the editor tools may bind some to a body it owns.
#include <string>
#include <vector>

#include "platform/gfx/types.h"

namespace br::gfx {
class Renderer;
}
#include "race/track/road_geometry.h"
#include "race/world/map_object.h"

namespace br::race {

class terrain_obj : public map_object {
  BR_ENTITY_TYPE(terrain_obj, map_object)
  /// Repeat-wrapped texture of the image named `spr_tex_name` (0: none).
  gfx::TextureId texture = 0;
  /// Blend colour number (already baked into the mesh colours).
  double blend = 16777215;
  /// The outline's points (kept, unused by the race).
  std::vector<RoadPoint> points;
  /// The frozen fill mesh (0: none) and its vertex count.
  gfx::VertexBufferId mesh = 0;
  std::size_t mesh_vertices = 0;
  /// A road strip drawn over the fill: its mesh (a triangle strip) and its picture.
  struct RoadStrip {
    gfx::VertexBufferId mesh = 0;
    std::size_t vertices = 0;
    gfx::ImageId image = 0;
  };
  /// The strips of the entry's `_roads` that have points and a picture, built at init.
  std::vector<RoadStrip> road_strips;

  /// Builds the ground from `data` (a ground that never got one removes itself).
  void init() override;
  void on_draw() override;
  /// The developer's view of the ground's own physics shapes, over the scene.
  void on_draw_end() override;
  void on_clean_up() override;
  /// Frees the meshes (idempotent).
  void free_mesh();

 private:
  void build_road_strips(gfx::Renderer& renderer);
};

}  // namespace br::race
