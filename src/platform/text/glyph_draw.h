#pragma once
// Drawing laid-out glyph-font text through the renderer: one textured quad per glyph from the
// font's atlas texture, all in one draw call.
#include <vector>

#include "platform/gfx/renderer.h"
#include "platform/text/glyph_font.h"
#include "platform/text/text_layout.h"

namespace br::text {

/// Uploads the font's atlas as a texture (free it with the renderer's free_texture).
gfx::TextureId upload_atlas(gfx::Renderer& renderer, const GlyphFont& font);

/// Two triangles per glyph of block (6 vertices, triangle list), with the block's origin at
/// (x, y) in layer pixels and every font pixel drawn scale pixels wide, coloured colour at
/// opacity alpha (0..1). Glyphs without ink or without an atlas place give no vertices.
std::vector<gfx::Vertex> text_vertices(const GlyphFont& font, const TextBlock& block, double x, double y, double scale,
                                       gfx::Colour colour, double alpha);

/// Draws block with the font's atlas texture (see text_vertices); nothing when it is empty.
void draw_text(gfx::Renderer& renderer, gfx::TextureId atlas, const GlyphFont& font, const TextBlock& block, double x,
               double y, double scale, gfx::Colour colour, double alpha);

}  // namespace br::text
