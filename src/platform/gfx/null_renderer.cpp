/*
 * Stands in for a GPU by writing down what would be drawn. Each drawing method calls record(),
 * which adds an entry stamped with the current target, shader, blend and layer, and then fills in
 * its own arguments. Image sizes and frame counts come from the registry, while textures, targets
 * and vertex buffers are kept as sizes only. The meaning of x2, y2 and the scales in a record
 * depends on its kind. State set after a call does not alter the records already made.
 */
#include "platform/gfx/null_renderer.h"

#include "platform/core/log.h"
#include "platform/gfx/page_file.h"

namespace br::gfx {

NullRenderer::NullRenderer(const std::string& data_root) {
  // An empty root skips the atlas and leaves just the placeholder. The result of the load can be
  // ignored because the registry still answers after a failure.
  if (!data_root.empty()) registry_.load_atlas(data_root);
}

// Counts the call and copies the state at that moment. Callers test for missing targets or buffers
// before coming here, so a refused call neither adds a record nor raises draw_calls.
DrawRecord& NullRenderer::record(DrawKind kind) {
  ++state_.draw_calls;
  DrawRecord& r = records_.emplace_back();
  r.kind = kind;
  r.target = current_target();
  r.shader = state_.shader;
  r.blend = state_.blend;
  r.layer = state_.layer;
  return r;
}

ImageId NullRenderer::load_image_file(const std::string& path, double xorigin, double yorigin) {
  // The picture is decoded for its width and height; the pixels are dropped on return and no
  // texture is created, hence source 0. Loading the same path twice registers two images.
  auto pixels = read_picture(path);
  if (!pixels) {
    br::log::line("gfx: cannot load picture " + path + "; using the placeholder");
    return registry_.placeholder();
  }
  return registry_.add(
      single_frame_image(path, {SourceKind::texture, 0, 0, 0, pixels->width, pixels->height}, xorigin, yorigin));
}

// Keeps the size, which texture_bytes() needs, and ignores the pixels. Ids come from a counter
// that freeing does not wind back, so an old id is not handed out again.
TextureId NullRenderer::create_texture(int width, int height, std::span<const std::uint8_t>, bool) {
  textures_[next_texture_] = {width, height};
  return next_texture_++;
}

void NullRenderer::free_texture(TextureId texture) { textures_.erase(texture); }

// The first request for a known name creates a 1×1 entry without opening the file; later requests
// return the same id. An unknown name gives 0 and is not remembered, so it logs each time.
TextureId NullRenderer::named_texture(std::string_view name) {
  if (auto it = named_textures_.find(name); it != named_textures_.end()) return it->second;
  if (!registry_.texture_path(name)) {
    br::log::line("gfx: unknown texture " + std::string(name));
    return 0;
  }
  const TextureId id = create_texture(1, 1, {}, true);
  named_textures_.emplace(std::string(name), id);
  return id;
}

ImageId NullRenderer::image_from_texture(TextureId texture, int x, int y, int width, int height, double xorigin,
                                         double yorigin) {
  // The image is registered at one design pixel per source pixel, and neither the texture id nor
  // the rectangle is checked against textures_.
  return registry_.add(
      single_frame_image("<texture>", {SourceKind::texture, texture, x, y, width, height}, xorigin, yorigin));
}

void NullRenderer::draw_image_ext(ImageId image, int frame, double x, double y, double xscale, double yscale,
                                  double angle, Colour colour, double alpha) {
  DrawRecord& r = record(DrawKind::image);
  r.image = image;
  // The id is recorded as given, even when it is dead. The frame is then wrapped by the
  // placeholder's single frame and becomes 0.
  r.frame = registry_.wrap_frame(image, frame);
  r.x = x, r.y = y, r.xscale = xscale, r.yscale = yscale, r.angle = angle;
  r.colour = colour, r.alpha = alpha;
}

void NullRenderer::draw_image_stretched(ImageId image, int frame, double x, double y, double w, double h, Colour colour,
                                        double alpha) {
  DrawRecord& r = record(DrawKind::stretched);
  r.image = image;
  r.frame = registry_.wrap_frame(image, frame);
  // Here x2 and y2 hold a width and a height, not a corner.
  r.x = x, r.y = y, r.x2 = w, r.y2 = h;
  const ImageInfo& info = registry_.info(image);
  // Also stored as scales, comparable with draw_image_ext: a 64-wide image stretched to 96 records
  // 1.5.
  r.xscale = w / info.width, r.yscale = h / info.height;
  r.colour = colour, r.alpha = alpha;
}

void NullRenderer::draw_image_part(ImageId image, int frame, double, double, double width, double height, double x,
                                   double y, double xscale, double yscale, double angle, Colour colour, double alpha) {
  DrawRecord& r = record(DrawKind::part);
  r.image = image;
  r.frame = registry_.wrap_frame(image, frame);
  r.x = x, r.y = y, r.xscale = xscale, r.yscale = yscale, r.angle = angle;
  // The size of the part before scaling. Its left and top offset within the image is not recorded.
  r.x2 = width, r.y2 = height;
  r.colour = colour, r.alpha = alpha;
}

void NullRenderer::draw_nine_slice(ImageId image, int frame, double x, double y, double w, double h, NineSlice,
                                   Colour colour, double alpha) {
  DrawRecord& r = record(DrawKind::nine_slice);
  r.image = image;
  r.frame = registry_.wrap_frame(image, frame);
  // The destination size goes into x2 and y2; the slice margins are not kept, and no scale is set.
  r.x = x, r.y = y, r.x2 = w, r.y2 = h;
  r.colour = colour, r.alpha = alpha;
}

// Keeps how many vertices were passed, not their contents or the primitive, so the span need not
// outlive the call.
void NullRenderer::draw_image_vertices(ImageId image, int frame, Primitive, std::span<const Vertex> vertices) {
  DrawRecord& r = record(DrawKind::image_vertices);
  r.image = image;
  r.frame = registry_.wrap_frame(image, frame);
  r.vertex_count = vertices.size();
}

void NullRenderer::draw_vertices(TextureId texture, Primitive, std::span<const Vertex> vertices) {
  DrawRecord& r = record(DrawKind::vertices);
  r.texture = texture;
  r.vertex_count = vertices.size();
}

void NullRenderer::draw_rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha, bool) {
  DrawRecord& r = record(DrawKind::rectangle);
  // For rectangles and lines x2 and y2 are the second corner or end point, unlike the sizes kept
  // for images.
  r.x = x1, r.y = y1, r.x2 = x2, r.y2 = y2, r.colour = colour, r.alpha = alpha;
}

void NullRenderer::draw_round_rectangle(double x1, double y1, double x2, double y2, double, Colour colour,
                                        double alpha) {
  DrawRecord& r = record(DrawKind::round_rectangle);
  r.x = x1, r.y = y1, r.x2 = x2, r.y2 = y2, r.colour = colour, r.alpha = alpha;
}

void NullRenderer::draw_circle(double x, double y, double radius, Colour colour, double alpha, bool) {
  DrawRecord& r = record(DrawKind::circle);
  // The radius travels in x2; y2 is not set.
  r.x = x, r.y = y, r.x2 = radius, r.colour = colour, r.alpha = alpha;
}

void NullRenderer::draw_line(double x1, double y1, double x2, double y2, double width, Colour colour, double alpha,
                             bool) {
  DrawRecord& r = record(DrawKind::line);
  // The line width has no field of its own here and is stored in both scales.
  r.x = x1, r.y = y1, r.x2 = x2, r.y2 = y2, r.xscale = r.yscale = width;
  r.colour = colour, r.alpha = alpha;
}

// Accepts any name and numbers names in order of first use: the first gets 1, the second 2, and a
// repeated name its earlier number. 0 is not given to any shader.
ShaderId NullRenderer::shader(std::string_view name) {
  if (auto it = shaders_.find(name); it != shaders_.end()) return it->second;
  const ShaderId id = static_cast<ShaderId>(shaders_.size() + 1);
  shaders_.emplace(std::string(name), id);
  return id;
}

// Uniforms are stored by name alone, not per shader, so the latest value wins whichever shader is
// set. Shorter forms are padded with zeros: (2, 3) is stored as {2, 3, 0, 0}.
void NullRenderer::set_uniform(std::string_view name, float value) { uniforms_[std::string(name)] = {value, 0, 0, 0}; }
void NullRenderer::set_uniform(std::string_view name, float x, float y) { uniforms_[std::string(name)] = {x, y, 0, 0}; }
void NullRenderer::set_uniform(std::string_view name, Uniform4 value) { uniforms_[std::string(name)] = value; }
void NullRenderer::set_uniform_sampler(std::string_view name, int unit, TextureId texture) {
  // A sampler shares the map with plain uniforms: unit 1 with texture 7 is stored as {1, 7, 0, 0}.
  uniforms_[std::string(name)] = {static_cast<float>(unit), static_cast<float>(texture), 0, 0};
}
void NullRenderer::set_uniform_sampler_image(std::string_view name, int unit, ImageId image, int) {
  // Same layout with the image id in second place; the frame is not kept.
  uniforms_[std::string(name)] = {static_cast<float>(unit), static_cast<float>(image), 0, 0};
}

TargetId NullRenderer::create_target(int width, int height) {
  targets_[next_target_] = {width, height};
  return next_target_++;
}

bool NullRenderer::target_exists(TargetId target) const { return targets_.contains(target); }

void NullRenderer::lose_all_targets() {
  // The stack is emptied as well, since it would otherwise name targets that are gone. The id
  // counter keeps its value, so a target created afterwards cannot be mistaken for a lost one.
  targets_.clear();
  state_.targets.clear();
}

// A missing target has width 0; target_height answers likewise, and image_of_target uses both.
int NullRenderer::target_width(TargetId target) const {
  auto it = targets_.find(target);
  return it == targets_.end() ? 0 : it->second.w;
}

int NullRenderer::target_height(TargetId target) const {
  auto it = targets_.find(target);
  return it == targets_.end() ? 0 : it->second.h;
}

bool NullRenderer::push_target(TargetId target) {
  // On false nothing was pushed, so the caller must not pop: that would take off the target
  // beneath.
  if (!target_exists(target)) return false;
  state_.targets.push_back(target);
  return true;
}

void NullRenderer::pop_target() {
  // Calling pop_back on an empty vector is undefined, so an unmatched pop is logged and otherwise
  // ignored.
  if (state_.targets.empty()) {
    br::log::line("gfx: pop_target without a pushed target");
    return;
  }
  state_.targets.pop_back();
}

void NullRenderer::clear(Colour colour, double alpha) {
  DrawRecord& r = record(DrawKind::clear);
  r.colour = colour, r.alpha = alpha;
}

void NullRenderer::clear_rect(int x, int y, int width, int height, Colour colour, double alpha) {
  DrawRecord& r = record(DrawKind::clear_rect);
  r.x = x, r.y = y, r.x2 = width, r.y2 = height, r.colour = colour, r.alpha = alpha;
}

void NullRenderer::draw_target(TargetId target, double x, double y, double xscale, double yscale, double angle,
                               Colour colour, double alpha) {
  // Tested before record() so that drawing a lost target leaves no trace in the records or the
  // call count.
  if (!target_exists(target)) return;
  DrawRecord& r = record(DrawKind::target);
  // The target being drawn; the record's `target` field is the one being drawn to.
  r.source_target = target;
  r.x = x, r.y = y, r.xscale = xscale, r.yscale = yscale, r.angle = angle;
  r.colour = colour, r.alpha = alpha;
}

void NullRenderer::draw_target_part(TargetId target, double, double, double width, double height, double x, double y,
                                    double xscale, double yscale, double angle, Colour colour, double alpha) {
  if (!target_exists(target)) return;
  DrawRecord& r = record(DrawKind::target_part);
  r.source_target = target;
  r.x = x, r.y = y, r.xscale = xscale, r.yscale = yscale, r.angle = angle;
  // Size of the part before scaling, as in draw_image_part; its offset within the target is
  // likewise not recorded.
  r.x2 = width, r.y2 = height;
  r.colour = colour, r.alpha = alpha;
}

void NullRenderer::capture_screen(TargetId target, int x, int y, int width, int height) {
  if (!target_exists(target)) return;
  DrawRecord& r = record(DrawKind::capture);
  // The target passed in is stored here, while `target` still holds the one current at the call.
  r.source_target = target;
  r.x = x, r.y = y, r.x2 = width, r.y2 = height;
}

// Takes the size at the time of the call; a missing target yields a 0×0 image, not the
// placeholder. Each call registers a new image, which stays in the registry when the target is
// lost.
ImageId NullRenderer::image_of_target(TargetId target) {
  return registry_.add(
      single_frame_image("<target>", {SourceKind::target, target, 0, 0, target_width(target), target_height(target)}));
}

VertexBufferId NullRenderer::create_vertex_buffer(std::span<const std::uint8_t> bytes) {
  if (bytes.size() % sizeof(Vertex) != 0) {
    br::log::line("gfx: vertex buffer of " + std::to_string(bytes.size()) +
                  " bytes is not a whole number of vertices; extra bytes dropped");
  }
  // Integer division drops an incomplete last vertex: the bytes of two vertices plus 3 more count
  // as 2.
  buffers_[next_buffer_] = bytes.size() / sizeof(Vertex);
  return next_buffer_++;
}

void NullRenderer::draw_vertex_buffer(VertexBufferId buffer, Primitive, TextureId texture) {
  // The later buffers_[buffer] would insert an entry for an unknown id, so the id is checked
  // first.
  if (!buffers_.contains(buffer)) return;
  DrawRecord& r = record(DrawKind::vertex_buffer);
  r.texture = texture;
  r.vertex_count = buffers_[buffer];
}

void NullRenderer::draw_vertex_buffer_image(VertexBufferId buffer, Primitive, ImageId image, int frame) {
  if (!buffers_.contains(buffer)) return;
  // Has the same kind as draw_vertex_buffer; the two differ in whether the image or the texture is
  // filled in.
  DrawRecord& r = record(DrawKind::vertex_buffer);
  r.image = image;
  r.frame = registry_.wrap_frame(image, frame);
  r.vertex_count = buffers_[buffer];
}

std::size_t NullRenderer::vertex_buffer_size(VertexBufferId buffer) const {
  auto it = buffers_.find(buffer);
  return it == buffers_.end() ? 0 : it->second;
}

std::vector<std::uint8_t> NullRenderer::read_pixels(int& width, int& height) {
  // There are no pixels to read, so both sizes are set to 0 to agree with the empty result.
  width = height = 0;
  return {};
}

std::size_t NullRenderer::texture_bytes() const {
  std::size_t bytes = 0;
  // Four bytes per pixel, widened before multiplying so that large sizes do not overflow int:
  // 256×128 gives 131072. Pictures from load_image_file add nothing, as they create no texture.
  for (const auto& [id, t] : textures_) bytes += static_cast<std::size_t>(t.w) * t.h * 4;
  for (const auto& [id, t] : targets_) bytes += static_cast<std::size_t>(t.w) * t.h * 4;
  return bytes;
}

}  // namespace br::gfx
