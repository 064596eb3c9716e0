#pragma once
// Plain value types shared by every renderer backend and by game code.
#include <cstdint>

namespace br::gfx {

/// An RGBA colour, 8 bits per channel. `a` is the vertex alpha; draw calls take their own
/// alpha (0..1) separately, as game code does.
struct Colour {
  std::uint8_t r = 255;  ///< red 0..255
  std::uint8_t g = 255;  ///< green 0..255
  std::uint8_t b = 255;  ///< blue 0..255
  std::uint8_t a = 255;  ///< alpha 0..255
  friend bool operator==(const Colour&, const Colour&) = default;
};

/// Opaque white: the neutral blend colour of image draws.
inline constexpr Colour c_white{255, 255, 255, 255};
/// Opaque black.
inline constexpr Colour c_black{0, 0, 0, 255};

/// One vertex of the 20-byte layout used by the batcher, vertex buffers and track meshes:
/// position in pixels of the current layer (f32 x, y), colour (u8 r, g, b, a), texture
/// coordinates (f32 u, v; v = 0 is the top row of a picture).
struct Vertex {
  float x = 0, y = 0;                               ///< position in layer pixels
  std::uint8_t r = 255, g = 255, b = 255, a = 255;  ///< vertex colour
  float u = 0, v = 0;                               ///< texture coordinates
};
static_assert(sizeof(Vertex) == 20, "the vertex layout is 20 bytes");

/// How a list of vertices forms triangles.
enum class Primitive : std::uint8_t {
  triangle_list,   ///< every three vertices make a triangle
  triangle_strip,  ///< each vertex after the second makes a triangle with the two before
};

/// How a draw combines with what is already in the target.
enum class BlendMode : std::uint8_t {
  normal,                 ///< src·a + dst·(1−a) on colour and alpha
  additive,               ///< src·a + dst on colour, alpha kept growing (src·a + dst)
  erase,                  ///< dst × (1 − src) on every channel: cuts holes in a target
  normal_separate_alpha,  ///< colour src·a + dst·(1−a); alpha src + dst·(1−a) (into targets)
  premultiplied,          ///< src + dst·(1−a), the draw colour pre-multiplied by its alpha: draws a
                          ///< target that was filled with separate-alpha blending
  none,                   ///< blending off: the source replaces the destination
};

/// Id of a picture: an atlas image, a loaded file, a target-free copy. 0 is "no image";
/// unknown names resolve to the placeholder image, never to 0.
using ImageId = std::uint32_t;
/// Id of a standalone texture (repeat-wrapped road textures, glyph atlases). 0 is none.
using TextureId = std::uint32_t;
/// Id of a render target. 0 is the screen (default framebuffer).
using TargetId = std::uint32_t;
/// Id of a compiled shader. 0 is the plain shader.
using ShaderId = std::uint32_t;
/// Id of a static vertex buffer. 0 is none.
using VertexBufferId = std::uint32_t;

/// The screen (default framebuffer) as a target id.
inline constexpr TargetId screen_target = 0;
/// The plain shader: texture × vertex colour.
inline constexpr ShaderId plain_shader = 0;

/// An axis-aligned rectangle in pixels.
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;  ///< left, top, width, height
};

/// Margins of a nine-slice image in design pixels. Corners are drawn unscaled, the edges
/// stretched and the centre tiled.
struct NineSlice {
  double left = 0, top = 0, right = 0, bottom = 0;  ///< slice widths/heights
};

}  // namespace br::gfx
