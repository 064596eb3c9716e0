#pragma once
// The OpenGL ES 3.0 renderer. It needs a current GL context (made by the host, or by a test
// fixture under SDL's offscreen driver) for its whole life.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/png_file.h"
#include "platform/gfx/renderer.h"

namespace br::gfx {

/// Creates the GL renderer on the current context: reads "<data_root>/atlas/index.json",
/// compiles every shader under "<data_root>/shaders". Returns null (one log line) when no
/// GL context is current.
std::unique_ptr<Renderer> make_gl_renderer(const std::string& data_root);

/// Most textures one batch of the GL renderer may sample (1 to 8; 8 at start), for tests and
/// measurements that compare frames with and without such batches. Does nothing to other
/// renderers.
void set_textures_per_batch(Renderer& renderer, int count);

/// What a prefetch decodes a page file with: the picture, or nothing when it cannot be read.
using PictureDecoder = std::function<std::optional<Pixels>(const std::string& path)>;

/// Puts another decoder in the place of read_picture for the prefetches asked from now on, for
/// tests that make decoding fail or slow. Does nothing to other renderers.
void set_prefetch_decoder(Renderer& renderer, PictureDecoder decode);

/// Waits until the pages asked for by prefetch_page_groups are decoded, for tests that change
/// the files afterwards and need to know which read the renderer used. Does nothing to other
/// renderers.
void finish_prefetch(Renderer& renderer);

}  // namespace br::gfx
