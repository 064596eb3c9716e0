#pragma once
// The drawing interface of the game. Two backends implement it: the OpenGL ES 3 renderer
// (gl_renderer.h) and the recording null renderer (null_renderer.h) for logic tests and
// headless runs.
//
// Conventions:
// - Positions are in pixels of the current layer (scene or screen, see view.h) or, inside a
//   render target, in the target's pixels with (0, 0) at its top-left.
// - Angles are degrees, counter-clockwise-positive on screen (y grows downward). An image
//   turns about its origin.
// - `colour` is the blend colour multiplied into the picture; `alpha` (0..1) its opacity.
// - A frame index wraps around the image's frame count.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/fill_stats.h"
#include "platform/gfx/image_registry.h"
#include "platform/gfx/types.h"
#include "platform/gfx/view.h"

namespace br::gfx {

/// The layer the next draws go to.
enum class Layer : std::uint8_t {
  scene,   ///< through the camera
  screen,  ///< the screen layer, its own size, over the whole drawable
};

/// Values a shader uniform can take.
struct Uniform4 {
  float x = 0, y = 0, z = 0, w = 0;  ///< components
};

/// The renderer interface shared by the GL and the null backends.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // --- Frames and views --------------------------------------------------------------
  /// Starts a frame on a drawable of the given size in device pixels; resets the draw-call
  /// count, the target stack, blend mode, shader and write mask.
  virtual void begin_frame(int drawable_width, int drawable_height) = 0;
  /// Ends the frame: submits everything batched (and shows the application surface).
  virtual void end_frame() = 0;
  /// From the next begin_frame, frames are drawn into an application surface `scale` times
  /// the drawable's width and height and shown scaled down to it when they end; the view's
  /// drawable size, screen captures and read-back are then the surface's. 1 (the default):
  /// frames go straight to the drawable.
  virtual void set_surface_scale(int scale) = 0;
  /// Sets the camera and screen-layer size used by `set_layer`.
  virtual void set_view(const View& view) = 0;
  /// The current view (drawable size as given to `begin_frame`).
  virtual const View& view() const = 0;
  /// Switches the projection to a layer (while on the screen target).
  virtual void set_layer(Layer layer) = 0;
  /// Draw calls submitted since `begin_frame`.
  virtual int draw_calls() const = 0;
  /// Bytes of every live texture (atlas pages, standalone textures, text atlases, render
  /// targets) at 4 bytes per pixel, without mipmaps.
  virtual std::size_t texture_bytes() const = 0;

  /// Starts (true) or stops counting the pixels every draw covers into `fill_stats`; off at
  /// start, as the counting costs a little on each draw. A frame begun while on is counted.
  virtual void count_fill(bool on) { (void)on; }
  /// The pixels counted so far; nothing from a backend that draws no pixels.
  virtual const FillStats* fill_stats() const { return nullptr; }

  // --- Images ------------------------------------------------------------------------
  /// The shared image catalogue (sizes, origins, boxes, masks; GL-free).
  virtual ImageRegistry& images() = 0;
  /// Image id of a name; unknown names give the placeholder plus one log line.
  ImageId image(std::string_view name) { return images().find(name); }
  /// Loads a PNG file as an image with the given origin; the placeholder on failure
  /// (one log line).
  virtual ImageId load_image_file(const std::string& path, double xorigin, double yorigin) = 0;
  /// Frees a run-time image (loaded, captured or made from a texture).
  virtual void free_image(ImageId id) = 0;
  /// Creates a texture from RGBA8 pixels, rows top to bottom (glyph atlases, rasterised
  /// text). `repeat` wraps texture coordinates instead of clamping.
  virtual TextureId create_texture(int width, int height, std::span<const std::uint8_t> rgba, bool repeat = false) = 0;
  /// Replaces a rectangle of a texture's pixels (RGBA8, rows top to bottom).
  virtual void update_texture(TextureId texture, int x, int y, int width, int height,
                              std::span<const std::uint8_t> rgba) = 0;
  /// Frees a texture.
  virtual void free_texture(TextureId texture) = 0;
  /// A standalone repeat-wrapped texture of the atlas index by name (loaded on first use);
  /// 0 when unknown (one log line).
  virtual TextureId named_texture(std::string_view name) = 0;
  /// Registers a texture (or a part of it) as an image with one frame and an origin.
  virtual ImageId image_from_texture(TextureId texture, int x, int y, int width, int height, double xorigin,
                                     double yorigin) = 0;

  // --- Picture memory -------------------------------------------------------------------
  // Pictures loaded from files (atlas pages, repeat textures, picture files) can be released
  // while nothing draws them: their ids stay valid and a later draw loads them again.
  /// A new scene starts: the pictures it does not draw in its first few frames are released.
  virtual void begin_scene() = 0;
  /// Releases every picture loaded from a file now (between scenes, before the next scene's
  /// pictures load, so the two sets are never in memory together).
  virtual void release_pictures() = 0;
  /// The scene that begins in a later frame will draw the atlas pages of these page groups
  /// (asked for in a scene change's passage scene): the ones not in memory are decoded off the
  /// drawing thread now, so that scene's first frame only uploads them. Pixels its first frame
  /// does not draw are dropped after that frame. Backends without pictures ignore it.
  virtual void prefetch_page_groups(const std::vector<std::string>& groups) { (void)groups; }

  // --- Image draws --------------------------------------------------------------------
  /// Draws a frame at (x, y), unscaled, unturned, white, opaque.
  void draw_image(ImageId image, int frame, double x, double y) {
    draw_image_ext(image, frame, x, y, 1, 1, 0, c_white, 1);
  }
  /// Draws a frame with scale, angle (degrees CCW), blend colour and alpha, about its origin.
  virtual void draw_image_ext(ImageId image, int frame, double x, double y, double xscale, double yscale, double angle,
                              Colour colour, double alpha) = 0;
  /// Draws a frame stretched to w × h with its top-left at (x, y) (origin ignored).
  virtual void draw_image_stretched(ImageId image, int frame, double x, double y, double w, double h, Colour colour,
                                    double alpha) = 0;
  /// Draws the part (left, top, width, height; design pixels of the frame) with its top-left
  /// at (x, y), scaled, turned by angle (degrees CCW) about (x, y).
  virtual void draw_image_part(ImageId image, int frame, double left, double top, double width, double height, double x,
                               double y, double xscale, double yscale, double angle, Colour colour, double alpha) = 0;
  /// Draws a frame as a nine-slice box of w × h with its top-left at (x, y): corners unscaled,
  /// edges stretched, the centre tiled.
  virtual void draw_nine_slice(ImageId image, int frame, double x, double y, double w, double h, NineSlice slices,
                               Colour colour, double alpha) = 0;
  /// Draws triangles textured with a frame: u, v of the vertices run 0..1 over the frame.
  virtual void draw_image_vertices(ImageId image, int frame, Primitive primitive, std::span<const Vertex> vertices) = 0;

  // --- Raw triangles and primitives ---------------------------------------------------
  /// Draws triangles with a texture (0: untextured, the vertex colours alone); u, v in the
  /// texture's 0..1 range.
  virtual void draw_vertices(TextureId texture, Primitive primitive, std::span<const Vertex> vertices) = 0;
  /// A filled or outlined (1 px) rectangle between two corners.
  virtual void draw_rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                              bool outline = false) = 0;
  /// A rectangle with rounded corners of the given radius, filled.
  virtual void draw_round_rectangle(double x1, double y1, double x2, double y2, double radius, Colour colour,
                                    double alpha) = 0;
  /// A filled or outlined (1 px) circle.
  virtual void draw_circle(double x, double y, double radius, Colour colour, double alpha, bool outline = false) = 0;
  /// A line of a width; `round_caps` adds a half-width disc at each end.
  virtual void draw_line(double x1, double y1, double x2, double y2, double width, Colour colour, double alpha,
                         bool round_caps = false) = 0;

  // --- State --------------------------------------------------------------------------
  /// The blend mode of following draws.
  virtual void set_blend_mode(BlendMode mode) = 0;
  /// The current blend mode.
  virtual BlendMode blend_mode() const = 0;
  /// true: draws write colour only and leave the target's alpha unchanged.
  virtual void set_colour_only(bool colour_only) = 0;

  // --- Shaders ------------------------------------------------------------------------
  /// Id of a shader by name (files "<name>.vsh"/"<name>.fsh" under data/shaders, compiled at
  /// start-up); the plain shader for an unknown name or one that failed to compile.
  virtual ShaderId shader(std::string_view name) = 0;
  /// The shader of following draws (`plain_shader` to reset).
  virtual void set_shader(ShaderId shader) = 0;
  /// The current shader.
  virtual ShaderId current_shader() const = 0;
  /// Sets a float uniform of the current shader by name (ignored when it has none).
  virtual void set_uniform(std::string_view name, float value) = 0;
  /// Sets a vec2 uniform of the current shader.
  virtual void set_uniform(std::string_view name, float x, float y) = 0;
  /// Sets a vec4 uniform of the current shader.
  virtual void set_uniform(std::string_view name, Uniform4 value) = 0;
  /// Binds a texture to a unit (1..7) and points a sampler uniform of the current shader at it.
  virtual void set_uniform_sampler(std::string_view name, int unit, TextureId texture) = 0;
  /// As above with the texture holding an image frame.
  virtual void set_uniform_sampler_image(std::string_view name, int unit, ImageId image, int frame) = 0;

  // --- Render targets -----------------------------------------------------------------
  /// Creates a target of w × h pixels cleared transparent.
  virtual TargetId create_target(int width, int height) = 0;
  /// Whether a target exists (false after `free_target` or `lose_all_targets`).
  virtual bool target_exists(TargetId target) const = 0;
  /// Frees a target (no-op for an unknown id).
  virtual void free_target(TargetId target) = 0;
  /// Drops every target, as a context loss does; owners rebuild on their next draw.
  virtual void lose_all_targets() = 0;
  /// Width and height of a target in pixels (0 when it does not exist).
  virtual int target_width(TargetId target) const = 0;
  virtual int target_height(TargetId target) const = 0;
  /// Draws into a target until the matching `pop_target`; targets nest. The projection is the
  /// target's pixels; popping restores the previous target and its projection. Returns
  /// false (and pushes nothing) when the target does not exist.
  virtual bool push_target(TargetId target) = 0;
  /// Returns to the previous target.
  virtual void pop_target() = 0;
  /// The target draws go to now (`screen_target` for the screen).
  virtual TargetId current_target() const = 0;
  /// Clears the whole current target to a colour with alpha (0..1).
  virtual void clear(Colour colour, double alpha) = 0;
  /// Clears a rectangle (current target pixels, or layer pixels on the screen).
  virtual void clear_rect(int x, int y, int width, int height, Colour colour, double alpha) = 0;
  /// Draws a target like an image frame with origin (0, 0).
  virtual void draw_target(TargetId target, double x, double y, double xscale, double yscale, double angle,
                           Colour colour, double alpha) = 0;
  /// Draws part of a target (target pixels) with its top-left at (x, y).
  virtual void draw_target_part(TargetId target, double left, double top, double width, double height, double x,
                                double y, double xscale, double yscale, double angle, Colour colour, double alpha) = 0;
  /// Copies the screen (drawable pixels from (x, y), w × h) into a target.
  virtual void capture_screen(TargetId target, int x, int y, int width, int height) = 0;
  /// An image whose single frame shows a target (for image-based draw code); it shows
  /// nothing once the target is gone.
  virtual ImageId image_of_target(TargetId target) = 0;

  // --- Vertex buffers ------------------------------------------------------------------
  /// A static buffer from bytes in the 20-byte layout (size a multiple of 20; extra bytes
  /// are dropped with one log line).
  virtual VertexBufferId create_vertex_buffer(std::span<const std::uint8_t> bytes) = 0;
  /// Draws a buffer with a texture (0: untextured) and the current shader and uniforms.
  virtual void draw_vertex_buffer(VertexBufferId buffer, Primitive primitive, TextureId texture) = 0;
  /// As above with an image frame's texture (u, v used as they are).
  virtual void draw_vertex_buffer_image(VertexBufferId buffer, Primitive primitive, ImageId image, int frame) = 0;
  /// Frees a buffer (idempotent).
  virtual void free_vertex_buffer(VertexBufferId buffer) = 0;

  // --- Read-back ----------------------------------------------------------------------
  /// RGBA8 pixels of the current frame's screen, rows top to bottom (empty in the null
  /// backend). Used for `--screenshot`.
  virtual std::vector<std::uint8_t> read_pixels(int& width, int& height) = 0;
  /// RGBA8 pixels of a target, rows top to bottom (empty when it does not exist or in the
  /// null backend).
  virtual std::vector<std::uint8_t> read_target_pixels(TargetId target, int& width, int& height) = 0;
};

}  // namespace br::gfx
