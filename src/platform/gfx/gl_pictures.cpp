// Picture memory of the GL renderer: textures loaded from picture files (atlas pages, repeat
// textures, picture files) are released while no scene draws them and loaded again, under the
// same id, by the next draw that needs them. A scene change can have the next scene's pages
// decoded off the drawing thread beforehand; the upload stays on the drawing thread.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/core/log.h"
#include "platform/gfx/gl_renderer_impl.h"
#include "platform/gfx/page_file.h"

namespace br::gfx::gl {
namespace {

// Frames a new scene has to draw what it needs before the rest is released: long enough for
// the scene's opening animations, short enough that two scenes' pictures overlap only briefly.
constexpr std::uint64_t kSceneSettleFrames = 30;

// Rows of a picture decoded and uploaded at a time: half a megabyte of a 2048-pixel page.
constexpr int kUploadBandRows = 64;

std::string mebibytes(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

}  // namespace

TextureId GlRenderer::upload_file(const std::string& path, bool repeat) {
  if (auto pixels = take_prefetched(path)) return create_texture(pixels->width, pixels->height, pixels->rgba, repeat);
  // A band at a time: a whole decoded page beside the driver's own copy would be the peak of
  // every scene's loading.
  int width = 0, height = 0;
  TextureId id = 0;
  const bool banded = read_picture_bands(
      path, kUploadBandRows, width, height, [&](int first_row, int rows, std::span<const std::uint8_t> rgba) {
        if (!id) id = create_texture(width, height, {}, repeat);
        glBindTexture(GL_TEXTURE_2D, textures_.at(id).gl);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindTexture(GL_TEXTURE_2D, 0);
      });
  if (banded) return id;
  if (id) free_texture(id);  // damaged part-way
  // Interlaced PNGs and other formats: decoded whole (a page file that failed is damaged).
  auto pixels = is_page_file(path) ? std::nullopt : read_png(path);
  return pixels ? create_texture(pixels->width, pixels->height, pixels->rgba, repeat) : 0;
}

TextureId GlRenderer::load_file_texture(const std::string& path, bool repeat) {
  const TextureId id = upload_file(path, repeat);
  if (!id) return 0;
  Texture& t = textures_.at(id);
  t.repeat = repeat;
  t.file = path;
  t.drawn_frame = frame_;
  return id;
}

Source GlRenderer::texture_source(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return {};
  Texture& t = it->second;
  if (!t.gl && !t.file.empty()) {
    if (t.unreadable) return texture_source(placeholder_);
    const TextureId fresh = upload_file(t.file, t.repeat);
    auto made = textures_.find(fresh);
    if (made == textures_.end() || made->second.w != t.w || made->second.h != t.h) {
      if (fresh) free_texture(fresh);
      br::log::line("gfx: cannot load " + t.file + " again; drawing the placeholder");
      t.unreadable = true;  // read once: not again at every draw
      return texture_source(placeholder_);
    }
    // The new GL texture takes the old id's place, so every holder of the id keeps working.
    t.gl = made->second.gl;
    textures_.erase(made);
  }
  t.drawn_frame = frame_;
  return {t.gl, t.w, t.h};
}

std::size_t GlRenderer::release_undrawn(std::uint64_t since) {
  flush();
  std::size_t bytes = 0;
  int count = 0;
  for (auto& [id, t] : textures_) {
    if (!t.gl || t.file.empty() || t.drawn_frame >= since) continue;
    glDeleteTextures(1, &t.gl);
    t.gl = 0;
    bytes += static_cast<std::size_t>(t.w) * t.h * 4;
    ++count;
  }
  if (count > 0) {
    br::log::line("gfx: released " + std::to_string(count) + " pictures (" + mebibytes(bytes) +
                  " MiB) not drawn since the scene began");
  }
  return bytes;
}

void GlRenderer::begin_scene() {
  scene_start_frame_ = frame_ + 1;  // the next frame is the new scene's first
  release_at_ = scene_start_frame_ + kSceneSettleFrames;
  if (prefetch_frame_ && frame_ > *prefetch_frame_) {
    // The scene the prefetch is for: its pixels are held for its first frame only.
    prefetch_frame_.reset();
    prefetch_drop_at_ = scene_start_frame_ + 1;
  }
}

void GlRenderer::prefetch_page_groups(const std::vector<std::string>& groups) {
  using Decoded = std::promise<std::optional<Pixels>>;
  auto jobs = std::make_shared<std::vector<std::pair<std::string, Decoded>>>();
  const auto& page_groups = registry_.page_groups();
  for (std::size_t page = 0; page < pages_.size() && page < page_groups.size(); ++page) {
    if (std::find(groups.begin(), groups.end(), page_groups[page]) == groups.end()) continue;
    const std::string& path = registry_.pages()[page];
    const auto loaded = textures_.find(pages_[page]);
    if ((loaded != textures_.end() && loaded->second.gl) || prefetched_.contains(path)) continue;
    prefetched_.emplace(path, jobs->emplace_back(path, Decoded{}).second.get_future());
  }
  if (jobs->empty()) return;
  std::erase_if(prefetch_workers_, [](const std::future<void>& w) {
    return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // The worker gets its own copy of the decoder: the drawing thread may replace the member.
  PictureDecoder decode = prefetch_decode_ ? prefetch_decode_ : PictureDecoder(read_picture);
  prefetch_workers_.push_back(std::async(std::launch::async, [jobs, decode = std::move(decode)] {
    for (auto& [path, decoded] : *jobs) {
      // Every promise is kept, whatever the decoding throws (a page's pixels are megabytes, and
      // allocating them can fail): the drawing thread waits on it, and would wait for good. A
      // page that gave nothing here is read by the upload as if it were never prefetched.
      std::optional<Pixels> pixels;
      try {
        pixels = decode(path);
      } catch (...) {  // pixels stay empty
      }
      decoded.set_value(std::move(pixels));
    }
  }));
  prefetch_frame_ = frame_;
  prefetch_drop_at_.reset();
}

std::optional<Pixels> GlRenderer::take_prefetched(const std::string& path) {
  auto it = prefetched_.find(path);
  if (it == prefetched_.end()) return std::nullopt;
  std::optional<Pixels> pixels = it->second.get();
  prefetched_.erase(it);
  return pixels;
}

void GlRenderer::wait_for_prefetch() {
  for (std::future<void>& worker : prefetch_workers_) worker.wait();
}

void GlRenderer::drop_prefetched() {
  prefetched_.clear();  // a future still decoding is waited for by the worker's own future
  wait_for_prefetch();
  prefetch_workers_.clear();
  prefetch_drop_at_.reset();
  prefetch_frame_.reset();
}

void GlRenderer::release_pictures() { release_undrawn(frame_ + 1); }

void GlRenderer::begin_picture_frame() {
  ++frame_;
  if (prefetch_drop_at_ && frame_ >= *prefetch_drop_at_) drop_prefetched();
  if (release_at_ && frame_ >= *release_at_) {
    release_at_.reset();
    release_undrawn(scene_start_frame_);
  }
}

}  // namespace br::gfx::gl

namespace br::gfx {

void set_prefetch_decoder(Renderer& renderer, PictureDecoder decode) {
  if (auto* gl = dynamic_cast<gl::GlRenderer*>(&renderer)) gl->prefetch_decode_ = std::move(decode);
}

void finish_prefetch(Renderer& renderer) {
  if (auto* gl = dynamic_cast<gl::GlRenderer*>(&renderer)) gl->wait_for_prefetch();
}

}  // namespace br::gfx
