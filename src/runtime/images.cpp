/*
 * Turns picture files and the current frame into images, and frees them together at the purge.
 * Loaded images are remembered by name in sprite_globals, while load_res lists the image and
 * texture pairs that FreeRes must release. Freeing leaves the names in place, so a cached id has
 * to be checked before it is used again.
 */
#include "runtime/images.h"

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/page_file.h"
#include "platform/gfx/renderer.h"
#include "platform/storage/paths.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"

namespace br::runtime {

namespace {

using app::renderer;

// Gives 0 when the path does not resolve, the picture is unreadable or empty, or no texture can be
// made. The texture id goes out through the reference because the caller has to queue it beside
// the image for freeing.
gfx::ImageId load_centred(gfx::Renderer& r, std::string_view path, gfx::TextureId& texture) {
  const auto file = storage::resolve(storage::Root::data, path);
  if (!file) return 0;
  const auto pixels = gfx::read_picture(file->string());
  if (!pixels || pixels->width <= 0 || pixels->height <= 0) return 0;
  texture = r.create_texture(pixels->width, pixels->height, pixels->rgba);
  if (texture == 0) return 0;
  return r.image_from_texture(texture, 0, 0, pixels->width, pixels->height, pixels->width / 2.0, pixels->height / 2.0);
}

}  // namespace

gfx::ImageId spr_gear() {
  gfx::Renderer* r = renderer();
  if (!r) return 0;
  return r->images().contains("spr_gear") ? r->image("spr_gear") : r->images().placeholder();
}

gfx::ImageId loadSprite(std::string_view path, std::string_view global_name) {
  RuntimeState& st = runtime_state();
  gfx::Renderer* r = renderer();
  auto cached = st.sprite_globals.find(global_name);
  // The purge may have freed the image behind this name; the file is then loaded again.
  if (cached != st.sprite_globals.end() && r && r->images().exists(cached->second)) return cached->second;

  gfx::TextureId texture = 0;
  const gfx::ImageId image = r ? load_centred(*r, path, texture) : 0;
  if (image == 0) {
    if (app::platform().os == sdk::Os::desktop) {
      // The developer sees it at once, in a message over the game, besides the log line.
      const std::string message = "sprite load error: " + std::string(path);
      log::line(message);
      if (sdk::Prompts* prompts = app::platform().services.prompts) prompts->show_message(message);
    }
    const gfx::ImageId gear = spr_gear();
    // Keeping the gear under the name means that later requests return it while it exists, without
    // trying the file or showing the message again.
    st.sprite_globals.insert_or_assign(std::string(global_name), gear);
    return gear;
  }
  st.sprite_globals.insert_or_assign(std::string(global_name), image);
  st.load_res.push_back({image, texture});
  return image;
}

void sprite_delete_safe(gfx::ImageId image) {
  gfx::Renderer* r = renderer();
  // The gear is shared by each name whose load failed, so freeing it through one of them would
  // break the others.
  if (!r || image == 0 || image == spr_gear() || image == r->images().placeholder()) return;
  if (r->images().exists(image)) r->free_image(image);
}

void FreeRes() {
  RuntimeState& st = runtime_state();
  // The queue is emptied before the renderer check, so its entries are dropped even when there is
  // no renderer.
  std::vector<RuntimeState::RunTimeImage> queued = std::move(st.load_res);
  st.load_res.clear();
  gfx::Renderer* r = renderer();
  if (!r) return;
  for (const auto& item : queued) {
    sprite_delete_safe(item.image);
    if (item.texture != 0) r->free_texture(item.texture);
  }
}

gfx::TargetId screen_to_surface() {
  gfx::Renderer* r = renderer();
  if (!r) return 0;
  const int w = r->view().drawable_width;
  const int h = r->view().drawable_height;
  if (w <= 0 || h <= 0) return 0;
  const gfx::TargetId target = r->create_target(w, h);
  if (target == 0) return 0;
  r->capture_screen(target, 0, 0, w, h);
  return target;
}

gfx::ImageId screen_to_sprite() {
  gfx::Renderer* r = renderer();
  if (!r) return 0;
  int w = 0;
  int h = 0;
  std::vector<std::uint8_t> pixels = r->read_pixels(w, h);
  if (pixels.empty() || w <= 0 || h <= 0) return 0;
  const gfx::TextureId texture = r->create_texture(w, h, pixels);
  if (texture == 0) return 0;
  const gfx::ImageId image = r->image_from_texture(texture, 0, 0, w, h, w / 2.0, h / 2.0);
  // Queueing hands the image and its texture to FreeRes, so the returned id must not be relied on
  // after the next purge.
  runtime_state().load_res.push_back({image, texture});
  return image;
}

}  // namespace br::runtime
