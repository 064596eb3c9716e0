#pragma once
// The recording renderer: no GPU, every draw kept as a record for logic tests and headless
// runs. Image sizes come from the same registry as the GL backend.
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/render_state.h"
#include "platform/gfx/renderer.h"

namespace br::gfx {

/// What kind of call a record stands for.
enum class DrawKind : std::uint8_t {
  image,
  stretched,
  part,
  nine_slice,
  image_vertices,
  vertices,
  rectangle,
  round_rectangle,
  circle,
  line,
  target,
  target_part,
  vertex_buffer,
  clear,
  clear_rect,
  capture,
};

/// One recorded draw.
struct DrawRecord {
  DrawKind kind = DrawKind::image;      ///< the call
  ImageId image = 0;                    ///< image drawn (0 when none)
  int frame = 0;                        ///< frame index after wrapping
  double x = 0, y = 0;                  ///< position (first corner for shapes)
  double xscale = 1, yscale = 1;        ///< scale (w, h for stretched/nine-slice/part sizes)
  double angle = 0;                     ///< degrees CCW
  Colour colour = c_white;              ///< blend colour
  double alpha = 1;                     ///< alpha 0..1
  TargetId target = screen_target;      ///< target drawn into
  ShaderId shader = plain_shader;       ///< shader in use
  BlendMode blend = BlendMode::normal;  ///< blend mode in use
  Layer layer = Layer::scene;           ///< layer in use (on the screen target)
  TargetId source_target = 0;           ///< target drawn as a picture (target draws)
  TextureId texture = 0;                ///< texture of raw vertex draws
  std::size_t vertex_count = 0;         ///< vertices of raw draws and buffers
  double x2 = 0, y2 = 0;                ///< second corner or end point of shapes; width/height
};

/// Records draws instead of drawing. Targets exist as records of their size.
class NullRenderer final : public Renderer {
 public:
  /// Reads the atlas index under data_root (no pictures are decoded except for masks);
  /// an empty root gives a registry with the placeholder only.
  explicit NullRenderer(const std::string& data_root = {});

  /// Every draw since construction or `clear_records`.
  const std::vector<DrawRecord>& records() const { return records_; }
  /// Forgets the records.
  void clear_records() { records_.clear(); }
  /// Shader names known (everything asked for gets an id).
  const std::map<std::string, ShaderId, std::less<>>& shader_names() const { return shaders_; }
  /// Uniforms last set per name, all as vec4 (float → x; vec2 → x, y).
  const std::map<std::string, Uniform4, std::less<>>& uniforms() const { return uniforms_; }

  void begin_frame(int drawable_width, int drawable_height) override {
    state_.begin_frame(drawable_width * surface_scale_, drawable_height * surface_scale_);
  }
  void set_surface_scale(int scale) override { surface_scale_ = scale > 1 ? scale : 1; }
  void end_frame() override {}
  void set_view(const View& view) override { state_.set_view(view); }
  const View& view() const override { return state_.view; }
  void set_layer(Layer layer) override { state_.layer = layer; }
  int draw_calls() const override { return state_.draw_calls; }
  std::size_t texture_bytes() const override;

  ImageRegistry& images() override { return registry_; }
  ImageId load_image_file(const std::string& path, double xorigin, double yorigin) override;
  void free_image(ImageId id) override { registry_.remove(id); }
  TextureId create_texture(int width, int height, std::span<const std::uint8_t> rgba, bool repeat = false) override;
  void update_texture(TextureId, int, int, int, int, std::span<const std::uint8_t>) override {}
  void free_texture(TextureId texture) override;
  TextureId named_texture(std::string_view name) override;
  ImageId image_from_texture(TextureId texture, int x, int y, int width, int height, double xorigin,
                             double yorigin) override;
  void begin_scene() override { ++scenes_begun_; }
  void release_pictures() override { ++picture_releases_; }
  /// Calls of `begin_scene` and `release_pictures` so far (nothing is decoded to release).
  int scenes_begun() const { return scenes_begun_; }
  int picture_releases() const { return picture_releases_; }

  void draw_image_ext(ImageId image, int frame, double x, double y, double xscale, double yscale, double angle,
                      Colour colour, double alpha) override;
  void draw_image_stretched(ImageId image, int frame, double x, double y, double w, double h, Colour colour,
                            double alpha) override;
  void draw_image_part(ImageId image, int frame, double left, double top, double width, double height, double x,
                       double y, double xscale, double yscale, double angle, Colour colour, double alpha) override;
  void draw_nine_slice(ImageId image, int frame, double x, double y, double w, double h, NineSlice slices,
                       Colour colour, double alpha) override;
  void draw_image_vertices(ImageId image, int frame, Primitive primitive, std::span<const Vertex> vertices) override;
  void draw_vertices(TextureId texture, Primitive primitive, std::span<const Vertex> vertices) override;
  void draw_rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                      bool outline = false) override;
  void draw_round_rectangle(double x1, double y1, double x2, double y2, double radius, Colour colour,
                            double alpha) override;
  void draw_circle(double x, double y, double radius, Colour colour, double alpha, bool outline = false) override;
  void draw_line(double x1, double y1, double x2, double y2, double width, Colour colour, double alpha,
                 bool round_caps = false) override;

  void set_blend_mode(BlendMode mode) override { state_.blend = mode; }
  BlendMode blend_mode() const override { return state_.blend; }
  void set_colour_only(bool colour_only) override { state_.colour_only = colour_only; }
  /// Whether the colour-only write mask is on.
  bool colour_only() const { return state_.colour_only; }

  ShaderId shader(std::string_view name) override;
  void set_shader(ShaderId shader) override { state_.shader = shader; }
  ShaderId current_shader() const override { return state_.shader; }
  void set_uniform(std::string_view name, float value) override;
  void set_uniform(std::string_view name, float x, float y) override;
  void set_uniform(std::string_view name, Uniform4 value) override;
  void set_uniform_sampler(std::string_view name, int unit, TextureId texture) override;
  void set_uniform_sampler_image(std::string_view name, int unit, ImageId image, int frame) override;

  TargetId create_target(int width, int height) override;
  bool target_exists(TargetId target) const override;
  void free_target(TargetId target) override { targets_.erase(target); }
  void lose_all_targets() override;
  int target_width(TargetId target) const override;
  int target_height(TargetId target) const override;
  bool push_target(TargetId target) override;
  void pop_target() override;
  TargetId current_target() const override { return state_.current_target(); }
  void clear(Colour colour, double alpha) override;
  void clear_rect(int x, int y, int width, int height, Colour colour, double alpha) override;
  void draw_target(TargetId target, double x, double y, double xscale, double yscale, double angle, Colour colour,
                   double alpha) override;
  void draw_target_part(TargetId target, double left, double top, double width, double height, double x, double y,
                        double xscale, double yscale, double angle, Colour colour, double alpha) override;
  void capture_screen(TargetId target, int x, int y, int width, int height) override;
  ImageId image_of_target(TargetId target) override;

  VertexBufferId create_vertex_buffer(std::span<const std::uint8_t> bytes) override;
  void draw_vertex_buffer(VertexBufferId buffer, Primitive primitive, TextureId texture) override;
  void draw_vertex_buffer_image(VertexBufferId buffer, Primitive primitive, ImageId image, int frame) override;
  void free_vertex_buffer(VertexBufferId buffer) override { buffers_.erase(buffer); }
  /// Vertices held by a buffer (0 when freed).
  std::size_t vertex_buffer_size(VertexBufferId buffer) const;

  std::vector<std::uint8_t> read_pixels(int& width, int& height) override;
  std::vector<std::uint8_t> read_target_pixels(TargetId, int& width, int& height) override {
    return read_pixels(width, height);
  }

 private:
  DrawRecord& record(DrawKind kind);

  ImageRegistry registry_;
  std::vector<DrawRecord> records_;
  RenderState state_;
  int surface_scale_ = 1;
  std::map<std::string, ShaderId, std::less<>> shaders_;
  std::map<std::string, Uniform4, std::less<>> uniforms_;
  struct Size {
    int w, h;
  };
  std::map<TargetId, Size> targets_;
  TargetId next_target_ = 1;
  std::map<TextureId, Size> textures_;
  std::map<std::string, TextureId, std::less<>> named_textures_;
  TextureId next_texture_ = 1;
  std::map<VertexBufferId, std::size_t> buffers_;
  VertexBufferId next_buffer_ = 1;
  int scenes_begun_ = 0, picture_releases_ = 0;
};

}  // namespace br::gfx
