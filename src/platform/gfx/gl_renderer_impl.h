#pragma once
// The GL renderer's class, shared by the files that implement it (gl_renderer.cpp: set-up,
// frames, batching and state; gl_batch_textures.cpp: batches that sample several textures;
// gl_images.cpp: textures, images and shapes; gl_targets.cpp: render targets, vertex buffers
// and read-back). Only those files include it.
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/gl_frames_in_flight.h"
#include "platform/gfx/gl_renderer.h"
#include "platform/gfx/gl_shader.h"
#include "platform/gfx/png_file.h"
#include "platform/gfx/render_state.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/shader_folder.h"

namespace br::gfx::gl {

// A GL texture and its size in pixels.
struct Texture {
  GLuint gl = 0;  // 0 while released
  int w = 0, h = 0;
  bool repeat = false;
  std::string file;               // the picture it was loaded from: it can be released and loaded again
  std::uint64_t drawn_frame = 0;  // the last frame that drew with it
  bool unreadable = false;        // its file could not be loaded again: the placeholder stands in
};

// A render target: a framebuffer drawing into one of the textures.
struct Target {
  GLuint fbo = 0;
  TextureId texture = 0;
  int w = 0, h = 0;
};

// A static vertex buffer with its vertex array.
struct Buffer {
  GLuint vbo = 0, vao = 0;
  GLsizei count = 0;
  std::vector<Vertex> vertices;  // a copy for the fill count (buffers are made before counting starts)
};

// Where a frame's pixels are on the GPU; gl 0 when they are gone (a lost target).
struct Source {
  GLuint gl = 0;
  int w = 1, h = 1;
};

/// Projection of a rectangle onto clip space (see gl_renderer.cpp).
std::array<float, 16> ortho(double l, double t, double r, double b, bool top_is_row_zero);
/// Points the 20-byte vertex layout at the bound array buffer.
void setup_vertex_layout();
/// Sets GL's blend state for a mode.
void apply_blend(BlendMode mode);

/// The OpenGL ES 3.0 backend of `Renderer`.
class GlRenderer final : public Renderer {
 public:
  explicit GlRenderer(const std::string& data_root);
  ~GlRenderer() override;

  void begin_frame(int drawable_width, int drawable_height) override;
  void end_frame() override;
  void set_surface_scale(int scale) override { surface_scale_ = scale > 1 ? scale : 1; }
  void set_view(const View& view) override;
  const View& view() const override { return state_.view; }
  void set_layer(Layer layer) override;
  int draw_calls() const override { return state_.draw_calls; }
  void count_fill(bool on) override { count_fill_ = on; }
  const FillStats* fill_stats() const override { return &fill_; }
  std::size_t texture_bytes() const override;

  ImageRegistry& images() override { return registry_; }
  ImageId load_image_file(const std::string& path, double xorigin, double yorigin) override;
  void free_image(ImageId id) override;
  TextureId create_texture(int width, int height, std::span<const std::uint8_t> rgba, bool repeat = false) override;
  void update_texture(TextureId texture, int x, int y, int width, int height,
                      std::span<const std::uint8_t> rgba) override;
  void free_texture(TextureId texture) override;
  TextureId named_texture(std::string_view name) override;
  ImageId image_from_texture(TextureId texture, int x, int y, int width, int height, double xorigin,
                             double yorigin) override;
  void begin_scene() override;
  void release_pictures() override;
  void prefetch_page_groups(const std::vector<std::string>& groups) override;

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

  void set_blend_mode(BlendMode mode) override;
  BlendMode blend_mode() const override { return state_.blend; }
  void set_colour_only(bool colour_only) override;

  ShaderId shader(std::string_view name) override;
  void set_shader(ShaderId shader) override;
  ShaderId current_shader() const override { return state_.shader; }
  void set_uniform(std::string_view name, float value) override;
  void set_uniform(std::string_view name, float x, float y) override;
  void set_uniform(std::string_view name, Uniform4 value) override;
  void set_uniform_sampler(std::string_view name, int unit, TextureId texture) override;
  void set_uniform_sampler_image(std::string_view name, int unit, ImageId image, int frame) override;

  TargetId create_target(int width, int height) override;
  bool target_exists(TargetId target) const override { return targets_.contains(target); }
  void free_target(TargetId target) override;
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
  void free_vertex_buffer(VertexBufferId buffer) override;

  std::vector<std::uint8_t> read_pixels(int& width, int& height) override;
  std::vector<std::uint8_t> read_target_pixels(TargetId target, int& width, int& height) override;

 private:
  FramesInFlight frames_in_flight_;
  void load_shaders(const std::string& folder);
  GlShader& active_shader();
  GlShader& use_for_uniforms();  // flushes, then makes the current shader's program current
  void bind_sampler(std::string_view name, int unit, GLuint texture);
  void draw_buffer(const Buffer& buffer, Primitive primitive, GLuint texture);
  Source source_of(const Frame& frame);
  // Where a texture is now, loading a released picture again; marks it drawn this frame.
  Source texture_source(TextureId texture);
  // A new texture with a picture file's pixels; 0 when unreadable.
  TextureId upload_file(const std::string& path, bool repeat);
  // A texture from a picture file that can be released and loaded again; 0 when unreadable.
  TextureId load_file_texture(const std::string& path, bool repeat);
  // The pixels a prefetch decoded for that file, taken out of the prefetch (waiting for its
  // decoding to finish); nothing when it was not prefetched or could not be decoded.
  std::optional<Pixels> take_prefetched(const std::string& path);
  // Waits until every prefetch worker has decoded its files.
  void wait_for_prefetch();
  // Drops every prefetched picture no draw took (waiting for the decoding under way).
  void drop_prefetched();
  // Releases the file textures not drawn since that frame; returns the bytes released.
  std::size_t release_undrawn(std::uint64_t since);
  // Counts the frame; releases what a new scene has not drawn once it has settled.
  void begin_picture_frame();
  // Adds triangles drawn with a GL texture; flushes first when the texture differs. `label`
  // names what draws them in the fill count.
  // `opaque`: triangles of the same draw that cover only opaque pixels of the texture.
  void add(GLuint texture, std::span<const Vertex> triangles, std::string_view label,
           std::span<const Vertex> opaque = {});
  // Counts the pixels of triangles (a list, or a strip) in the current layer's pixels.
  void count_pixels(std::span<const Vertex> vertices, Primitive primitive, std::string_view label);
  // The fill-count label of an image and of a texture.
  std::string fill_label(ImageId image) const;
  std::string texture_fill_label(TextureId texture) const;
  void add_frame_quad(ImageId image, int frame, double left, double top, double width, double height,
                      const std::array<Point, 4>& corners, Colour colour, double alpha);
  void add_shape(std::vector<Vertex>& triangles);
  Colour vertex_colour(Colour colour, double alpha) const;
  void flush();
  // Batches of several textures (gl_batch_textures.cpp): the program and vertex array, the
  // slot of a texture in the batch (−1: not in it, and no room or not allowed), the draw.
  void init_batch_textures();
  void destroy_batch_textures();
  int batch_slot_for(GLuint texture);
  void draw_batch_of_textures();
  // The program that samples `count` textures by slot (2..kBatchTextures); none when it does
  // not compile.
  GlShader* batch_textures_shader(int count);
  // Pixels of batched triangles (a list) in the current target, under the current projection.
  double drawn_pixels(std::span<const Vertex> triangles) const;
  // Pixels of triangles whose layer position `place` gives, in the current target.
  template <typename Place>
  double pixels_of(std::span<const Vertex> vertices, Primitive primitive, Place place) const;
  // Pixels of the target draws go to now.
  void target_size(int& width, int& height) const;
  friend void br::gfx::set_textures_per_batch(Renderer& renderer, int count);
  friend void br::gfx::finish_prefetch(Renderer& renderer);
  friend void br::gfx::set_prefetch_decoder(Renderer& renderer, PictureDecoder decode);
  // Forgets a GL texture name the batch may still hold (the name is being reused).
  void forget_batch_texture(GLuint texture);
  // Binds program, projection, texture, blend mode and write mask for a draw.
  void prepare_draw(GLuint texture, BlendMode blend, bool colour_only);
  void bind_current_target();
  void update_projection();

  ImageRegistry registry_;
  RenderState state_;
  std::array<float, 16> projection_{};

  std::vector<Vertex> scratch_;
  // The batch draws with the plain shader from up to this many textures at once (texture
  // slot per vertex), so pictures on different atlas pages and loaded picture files mix in
  // one draw call. Other shaders keep one texture per batch.
  static constexpr int kBatchTextures = 8;
  std::array<GLuint, kBatchTextures> batch_textures_{};  // slot → GL texture
  int batch_texture_count_ = 0;
  int batch_texture_limit_ = kBatchTextures;
  // Consecutive triangles of a batch that sample one texture, with the pixels they cover.
  struct BatchRun {
    std::size_t first = 0, count = 0;  // vertices
    int slot = 0;
    double pixels = 0;
  };
  // Triangles of a batch with each vertex's texture slot and depth, in runs of one texture.
  struct BatchList {
    std::vector<Vertex> vertices;
    std::vector<float> slots, depths;
    std::vector<BatchRun> runs;
    void clear() {
      vertices.clear();
      slots.clear();
      depths.clear();
      runs.clear();
    }
  };
  // The batch: its blended triangles in the order drawn, and on the screen the opaque runs of
  // pictures drawn as strips, drawn before them front to back with depth testing.
  BatchList translucent_, opaque_;
  std::vector<Vertex> opaque_scratch_;
  bool batch_depth_ = false;  // the batch is on the screen and tests depth
  // Each draw on the screen gets a depth in front of the draws before it, so the opaque runs
  // can be drawn first and nothing behind them is shaded; there are this many per frame.
  static constexpr int kDepthItems = 16384;
  bool depth_ok_ = false;  // the screen has a depth buffer and the batch programs compile
  int depth_items_ = 0;    // depths given out since the frame (or the depths) began
  float next_depth();
  bool batch_depth_possible() const { return depth_ok_ && state_.targets.empty(); }
  // Draws a list's runs with the batch programs, cut as draw_batch_of_textures says.
  void draw_runs(BatchList& list, BlendMode blend, bool write_depth);
  // Programs sampling n textures by slot, index n − 1 (n = 1..kBatchTextures); compiled when
  // first used, the one of one texture at start. Empty when the driver cannot serve them.
  std::vector<std::optional<GlShader>> batch_textures_shaders_;
  GLuint batch_textures_vao_ = 0, batch_slot_vbo_ = 0, batch_depth_vbo_ = 0;
  BlendMode batch_blend_ = BlendMode::normal;  // blend mode and write mask of the batched triangles
  bool batch_colour_only_ = false;
  GLuint batch_vao_ = 0, batch_vbo_ = 0;

  // Compiles a shader not yet asked for; the plain shader's id when it does not compile.
  ShaderId compile_shader(std::map<std::string, ShaderSources, std::less<>>::iterator source);

  std::vector<GlShader> shaders_;               // index = ShaderId
  std::vector<std::string> shader_file_names_;  // index = ShaderId
  std::map<ShaderId, Point> pos_uniforms_;      // the last `pos` given to a shader (its vertex stage may move by it)
  std::map<std::string, ShaderId, std::less<>> shader_names_;
  std::map<std::string, ShaderSources, std::less<>> shader_sources_;  // not compiled yet
  std::set<std::string, std::less<>> unknown_shaders_;

  std::map<TextureId, Texture> textures_;
  TextureId next_texture_ = 1;
  TextureId white_ = 0, placeholder_ = 0;
  std::vector<TextureId> pages_;  // 0 = not loaded yet
  std::map<std::string, TextureId, std::less<>> named_textures_;
  std::map<ImageId, TextureId> owned_textures_;  // textures of loaded picture files

  std::map<TargetId, Target> targets_;
  TargetId next_target_ = 1;
  // The application surface: a target the frame is drawn into when the scale is above 1.
  int surface_scale_ = 1;
  TargetId surface_ = 0;
  int window_width_ = 0, window_height_ = 0;
  /// The framebuffer that stands for the screen: the surface's while it exists, else GL's own.
  GLuint screen_framebuffer() const;

  std::map<VertexBufferId, Buffer> buffers_;
  VertexBufferId next_buffer_ = 1;

  // Pictures being decoded, or decoded, for the next scene, by file path; one worker decodes
  // a prefetch's files in turn, so a phone's few cores are not all taken.
  std::map<std::string, std::future<std::optional<Pixels>>, std::less<>> prefetched_;
  std::vector<std::future<void>> prefetch_workers_;
  PictureDecoder prefetch_decode_;                 // read_picture unless a test put another in its place
  std::optional<std::uint64_t> prefetch_frame_;    // the frame asked in, until its scene begins
  std::optional<std::uint64_t> prefetch_drop_at_;  // the frame whose start drops what is left

  bool count_fill_ = false;
  FillStats fill_;
  std::uint64_t frame_ = 0;                  // frames begun
  std::uint64_t scene_start_frame_ = 0;      // the frame the current scene started in
  std::optional<std::uint64_t> release_at_;  // the frame the undrawn pictures go
};

}  // namespace br::gfx::gl
