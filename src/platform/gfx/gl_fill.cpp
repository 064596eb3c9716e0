// The fill count of the GL renderer: the pixels each draw covers in the target it draws
// into, found from its triangles as the rasteriser will place them.
#include <filesystem>

#include "platform/gfx/gl_renderer_impl.h"

namespace br::gfx::gl {
namespace {

// The road shaders' vertex stages (data/shaders/shd_strech_road*.vsh) move the strip's bottom
// vertices this far down (or up, upside down) so the picture's last rows fill under the road.
constexpr double kRoadStretchPx = 2048;

}  // namespace

void GlRenderer::target_size(int& width, int& height) const {
  width = state_.view.drawable_width, height = state_.view.drawable_height;
  if (!state_.targets.empty()) {
    const Target& t = targets_.at(state_.targets.back());
    width = t.w, height = t.h;
  }
}

double GlRenderer::drawn_pixels(std::span<const Vertex> triangles) const {
  return pixels_of(triangles, Primitive::triangle_list, [](const Vertex& v) { return Point{v.x, v.y}; });
}

template <typename Place>
double GlRenderer::pixels_of(std::span<const Vertex> vertices, Primitive primitive, Place place) const {
  int w = 0, h = 0;
  target_size(w, h);
  const auto device = [&](const Vertex& v) {
    const Point p = place(v);
    return Point{(projection_[0] * p.x + projection_[12] + 1) / 2 * w,
                 (projection_[5] * p.y + projection_[13] + 1) / 2 * h};
  };
  double pixels = 0;
  const std::size_t step = primitive == Primitive::triangle_strip ? 1 : 3;
  for (std::size_t i = 2; i < vertices.size(); i += step) {
    pixels += triangle_pixels(device(vertices[i - 2]), device(vertices[i - 1]), device(vertices[i]), w, h);
  }
  return pixels;
}

void GlRenderer::count_pixels(std::span<const Vertex> vertices, Primitive primitive, std::string_view label) {
  // Vertex stages of the game's own shaders that move vertices: the count follows them.
  const std::string& shader = shader_file_names_[state_.shader < shader_file_names_.size() ? state_.shader : 0];
  Point shift{};
  if (auto it = pos_uniforms_.find(state_.shader); it != pos_uniforms_.end() && shader == "shd_vertex_pos") {
    shift = it->second;
  }
  const double stretch_down = shader == "shd_strech_road" ? kRoadStretchPx : 0;
  const double stretch_up = shader == "shd_strech_road_upside_down" ? kRoadStretchPx : 0;
  const double pixels = pixels_of(vertices, primitive, [&](const Vertex& v) {
    return Point{v.x + shift.x, v.y + shift.y + v.v * stretch_down - (1 - v.v) * stretch_up};
  });
  fill_.add(label, pixels, state_.blend != BlendMode::none);
}

std::string GlRenderer::fill_label(ImageId image) const {
  const ImageInfo& info = registry_.info(image);
  if (info.frames.empty() || info.frames[0].kind == SourceKind::target) return "render targets";
  // A picture loaded from a file is named by its path: its file name says enough.
  if (info.name.find('/') != std::string::npos) return std::filesystem::path(info.name).stem().string();
  return info.name;
}

std::string GlRenderer::texture_fill_label(TextureId texture) const {
  auto it = textures_.find(texture);
  if (it == textures_.end() || it->second.file.empty())
    return "textures made at run time";  // glyph atlases, rasterised texts
  return "texture " + std::filesystem::path(it->second.file).stem().string();
}

}  // namespace br::gfx::gl
