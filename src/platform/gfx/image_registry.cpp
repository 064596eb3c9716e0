/*
 * Turns the atlas index into image records and hands out ids that stay unambiguous when slots are
 * reused. The constructor registers the placeholder first, because lookups of unknown names and
 * dead ids fall back to it. load_atlas reads pages, textures and images, passes each usable image
 * through add, and ends with read_masks, which decodes the pages needed for hit tests. The vectors
 * images_, live_, generations_ and masks_ run parallel, one element per slot, so they must grow
 * together. Ids are translated by slot_of, on which exists, info, pixel_solid and remove all
 * depend.
 */
#include "platform/gfx/image_registry.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/assert.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/gfx/page_file.h"
#include "platform/storage/files.h"

namespace br::gfx {
namespace {

constexpr int placeholder_size = 32;

// Largest side and corner coordinate of an atlas frame, pixels: no texture is larger.
constexpr int max_frame_side = 16384;

// A whole number of the index within lowest..highest; nothing for a value that is missing,
// not finite or out of range (casting those to int would be undefined).
std::optional<int> whole_number(const JsonReader& j, const char* key, int lowest, int highest) {
  // A missing key becomes NaN, which fails both comparisons. The test is written as a negated "in
  // range" for that reason: `v < lowest || v > highest` would let NaN reach the cast. Fractions
  // are cut off, so 12.9 gives 12.
  const double v = j.get(key, std::nan(""));
  if (!(v >= lowest && v <= highest)) return std::nullopt;
  return static_cast<int>(v);
}

// One frame entry of the index; nothing when its page or rectangle is unusable.
std::optional<Frame> atlas_frame(const JsonReader& f, std::size_t page_count) {
  if (!f.is_object()) return std::nullopt;
  // With no pages the highest allowed index is -1, so every frame is refused.
  const auto page = whole_number(f, "page", 0, static_cast<int>(page_count) - 1);
  // An absent x or y means 0, but one that is present and out of range rejects the whole frame.
  const auto x = f.has("x") ? whole_number(f, "x", 0, max_frame_side) : 0;
  const auto y = f.has("y") ? whole_number(f, "y", 0, max_frame_side) : 0;
  const auto w = whole_number(f, "w", 1, max_frame_side);
  const auto h = whole_number(f, "h", 1, max_frame_side);
  if (!page || !x || !y || !w || !h) return std::nullopt;
  return Frame{SourceKind::page, static_cast<std::uint32_t>(*page), *x, *y, *w, *h};
}

// The strips of an atlas image; none (the whole frame is drawn) when any is out of its frame or
// out of order, with one log line.
std::vector<Strip> read_strips(const nlohmann::json& list, const Frame& frame, const std::string& name) {
  // Strips are checked against the size of one frame. For a 100×50 frame, [0, 40, 5, 45, 10, 40]
  // passes: 0 < 40 for the columns and 5 <= 10 <= 40 <= 45 for the rows. Ends are exclusive, so
  // they may equal the frame's width or height.
  std::vector<Strip> strips;
  for (const nlohmann::json& s : list) {
    const auto whole = [&](std::size_t i, int highest) -> std::optional<int> {
      // The shape is tested before s[i] is touched, since indexing a const JSON array past its end
      // is undefined.
      if (!s.is_array() || s.size() != 6 || !s[i].is_number()) return std::nullopt;
      const double v = s[i].get<double>();
      if (!(v >= 0 && v <= highest)) return std::nullopt;
      return static_cast<int>(v);
    };
    const auto x0 = whole(0, frame.w), x1 = whole(1, frame.w), top = whole(2, frame.h), bottom = whole(3, frame.h),
               opaque_top = whole(4, frame.h), opaque_bottom = whole(5, frame.h);
    if (!x0 || !x1 || !top || !bottom || !opaque_top || !opaque_bottom || *x0 >= *x1 || *top > *opaque_top ||
        *opaque_top > *opaque_bottom || *opaque_bottom > *bottom) {
      br::log::line("gfx: atlas image " + name + " has an unusable strip; drawing it whole");
      // Strips already collected are dropped too: a partial list would leave columns of the
      // picture undrawn.
      return {};
    }
    strips.push_back({*x0, *x1, *top, *bottom, *opaque_top, *opaque_bottom});
  }
  return strips;
}

// Alpha bits of a page rectangle, clipped to the page.
std::vector<bool> frame_mask(const Pixels& page, const Frame& f) {
  // One bit per frame pixel, row by row, at y * w + x; pixel_solid indexes it the same way. Pixels
  // beyond the page stay false, that is, not solid.
  std::vector<bool> bits(static_cast<std::size_t>(f.w) * f.h, false);
  for (int y = 0; y < f.h; ++y) {
    for (int x = 0; x < f.w; ++x) {
      const int px = f.x + x, py = f.y + y;
      if (px < 0 || py < 0 || px >= page.width || py >= page.height) continue;
      // Alpha is the fourth byte of a pixel, and anything above 0 counts as solid. On a page 256
      // wide, a frame at (10, 2) with x = 3, y = 1 reads page pixel (13, 3), byte (3 * 256 + 13) *
      // 4 + 3 = 3127.
      bits[static_cast<std::size_t>(y) * f.w + x] =
          page.rgba[(static_cast<std::size_t>(py) * page.width + px) * 4 + 3] > 0;
    }
  }
  return bits;
}

}  // namespace

ImageInfo single_frame_image(std::string name, Frame frame, double xorigin, double yorigin) {
  ImageInfo info;
  info.name = std::move(name);
  info.width = frame.w;
  info.height = frame.h;
  info.xorigin = xorigin;
  info.yorigin = yorigin;
  // The box is inclusive: a frame 32 wide spans columns 0 to 31.
  info.bbox_right = frame.w - 1;
  info.bbox_bottom = frame.h - 1;
  info.frames.push_back(frame);
  return info;
}

ImageRegistry::ImageRegistry() {
  // Being the first image, it takes slot 0 and generation 0, hence id 1. info() relies on this id
  // being valid, and remove() refuses to free it.
  placeholder_ =
      add(single_frame_image("<placeholder>", {SourceKind::placeholder, 0, 0, 0, placeholder_size, placeholder_size},
                             placeholder_size / 2.0, placeholder_size / 2.0));
}

bool ImageRegistry::load_atlas(const std::string& data_root) {
  const std::string folder = data_root + "/atlas/";
  const std::string file = folder + "index.json";
  const std::optional<std::string> text = storage::read_text(file);
  if (!text) {
    br::log::line("gfx: no atlas index at " + file);
    return false;
  }
  const nlohmann::json document = parse_json(*text, file);
  if (!document.is_object()) {
    br::log::line("gfx: atlas index " + file + " is not valid JSON");
    return false;
  }
  const JsonReader index(document, file);
  scale_ = index.get("scale", 1.0);
  // Also catches NaN, which is not greater than 0.
  if (!(scale_ > 0)) scale_ = 1;
  pages_.clear();
  for (const auto& page : index.array("pages")) {
    // An entry that is not a string still takes its place as an empty path, because frames refer
    // to pages by position.
    pages_.push_back(page.is_string() ? folder + page.get<std::string>() : std::string{});
  }
  // Sized to match pages_ whatever the index holds: missing groups stay empty and surplus ones are
  // ignored.
  page_groups_.assign(pages_.size(), std::string{});
  const nlohmann::json& groups = index.array("page_groups");
  for (std::size_t i = 0; i < groups.size() && i < pages_.size(); ++i) {
    if (groups[i].is_string()) page_groups_[i] = groups[i].get<std::string>();
  }
  for (const auto& [name, path] : index.object("textures").node().items()) {
    if (path.is_string()) textures_[name] = folder + path.get<std::string>();  // beside the pages
  }
  // One context for every image and frame, so a fault common to all is logged once.
  const std::string image_context = file + " image";
  const std::string frame_context = file + " frame";
  for (const auto& [name, image] : index.object("images").node().items()) {
    if (!image.is_object()) continue;
    const JsonReader entry(image, image_context);
    ImageInfo info;
    info.name = name;
    info.width = entry.get("width", 0.0);
    info.height = entry.get("height", 0.0);
    info.xorigin = entry.get("xorigin", 0.0);
    info.yorigin = entry.get("yorigin", 0.0);
    // Clamped before the cast: a size an int cannot hold would make it undefined.
    info.bbox_right = static_cast<int>(std::clamp(info.width, 0.0, 1.0 * max_frame_side)) - 1;
    info.bbox_bottom = static_cast<int>(std::clamp(info.height, 0.0, 1.0 * max_frame_side)) - 1;
    auto in_frame_range = [](const nlohmann::json& v) {
      return v.is_number() && v.get<double>() >= -max_frame_side && v.get<double>() <= max_frame_side;
    };
    // The box replaces the full-size default only as a whole: four numbers, all in range, or none
    // of them is used.
    if (const auto& bb = entry.array("bbox"); bb.size() == 4 && std::all_of(bb.begin(), bb.end(), in_frame_range)) {
      info.bbox_left = static_cast<int>(bb[0].get<double>());
      info.bbox_top = static_cast<int>(bb[1].get<double>());
      info.bbox_right = static_cast<int>(bb[2].get<double>());
      info.bbox_bottom = static_cast<int>(bb[3].get<double>());
    }
    for (const auto& f : entry.array("frames")) {
      // Unusable frames are skipped, so later frames of the image move down by one index.
      if (auto frame = atlas_frame(JsonReader(f, frame_context), pages_.size())) info.frames.push_back(*frame);
    }
    if (info.frames.empty() || !(info.width > 0) || !(info.height > 0)) {
      br::log::line("gfx: atlas image " + name + " has no usable frames; using the placeholder");
      // The name is not registered here, so a later find() of it ends at the placeholder unless an
      // earlier load had registered it.
      continue;
    }
    info.strips = read_strips(entry.array("strips"), info.frames[0], name);
    const bool masked = entry.get("mask", false);
    const ImageId id = add(std::move(info));
    by_name_[name] = id;
    // Gives each frame an empty mask, which marks the image for read_masks to fill. The count
    // comes from the stored image because `info` has been moved from.
    if (masked) masks_[slot_of(id)].resize(images_[slot_of(id)].frames.size());
  }
  // Runs once all images are in, so that a page shared by many of them is decoded once.
  read_masks();
  return true;
}

void ImageRegistry::read_masks() {
  // One page decoded at a time (a page is megabytes of pixels), each only for its masked frames.
  for (std::uint32_t page = 0; page < pages_.size(); ++page) {
    std::optional<Pixels> pixels;
    // Separates "not needed yet" from "failed": a page without masked frames is never decoded, and
    // an unreadable one is tried once, not once per frame.
    bool tried = false;
    for (std::size_t i = 0; i < images_.size(); ++i) {
      for (std::size_t k = 0; k < masks_[i].size(); ++k) {
        const Frame& f = images_[i].frames[k];
        if (f.kind != SourceKind::page || f.source != page) continue;
        if (!tried) pixels = read_picture(pages_[page]), tried = true;
        if (pixels) masks_[i][k] = frame_mask(*pixels, f);
      }
    }
    if (tried && !pixels) br::log::line("gfx: cannot read atlas page " + pages_[page] + " for hit masks");
  }
  // add() saw no masks for atlas images and cleared the flag, so it is set here. A frame whose
  // page could not be read keeps an empty mask, and pixel_solid then uses the box.
  for (std::size_t i = 0; i < images_.size(); ++i) images_[i].has_mask = !masks_[i].empty();
}

// Only load_atlas fills by_name_; images registered through add() alone are reached by id, not by
// name.
ImageId ImageRegistry::find(std::string_view name) {
  if (auto it = by_name_.find(name); it != by_name_.end()) return it->second;
  if (reported_unknown_.emplace(name).second) {
    br::log::line("gfx: unknown image " + std::string(name) + "; drawing the placeholder");
  }
  return placeholder_;
}

bool ImageRegistry::contains(std::string_view name) const { return by_name_.contains(name); }

// Splits an id into slot number and generation. Slot 4 at generation 2 has the id (2 << 20) | 5 =
// 2097157; after the slot is reused its generation is 3, and the old id no longer matches. Id 0
// names no slot.
std::size_t ImageRegistry::slot_of(ImageId id) const {
  const ImageId number = id & kSlotMask;
  if (number == 0 || number > images_.size()) return images_.size();
  const std::size_t slot = number - 1;
  return generations_[slot] == id >> kSlotBits ? slot : images_.size();
}

bool ImageRegistry::exists(ImageId id) const {
  const std::size_t slot = slot_of(id);
  // The generation rises on reuse, not on removal, so a freed id still finds its slot until then.
  // live_ is what tells the two apart.
  return slot < images_.size() && live_[slot];
}

const ImageInfo& ImageRegistry::info(ImageId id) const {
  return exists(id) ? images_[slot_of(id)] : images_[slot_of(placeholder_)];
}

// The divisor cannot be 0: add() guarantees a frame, and dead ids count the placeholder's. With 4
// frames, 9 gives 1, and -1 gives -1 % 4 = -1, then 3.
int ImageRegistry::wrap_frame(ImageId id, int frame) const {
  const int n = frame_count(id);
  const int r = frame % n;
  return r < 0 ? r + n : r;
}

bool ImageRegistry::pixel_solid(ImageId id, int frame, double x, double y) const {
  const ImageInfo& im = info(id);
  // info() has already fallen back to the placeholder; the id must follow, or slot_of would index
  // past the end of masks_.
  if (!exists(id)) id = placeholder_;
  frame = wrap_frame(id, frame);
  const auto& masks = masks_[slot_of(id)];
  if (im.has_mask && frame < static_cast<int>(masks.size()) && !masks[frame].empty()) {
    const Frame& f = im.frames[frame];
    // Scales design pixels to frame pixels: in an image 64 wide with a frame 128 wide, x = 10.5
    // gives column 21. floor matters left of the edge, where a plain cast would turn -0.5 into
    // column 0.
    const int px = static_cast<int>(std::floor(x / im.width * f.w));
    const int py = static_cast<int>(std::floor(y / im.height * f.h));
    if (px < 0 || py < 0 || px >= f.w || py >= f.h) return false;
    return masks[frame][static_cast<std::size_t>(py) * f.w + px];
  }
  // The box is inclusive in whole pixels, hence the + 1: a right edge of 31 accepts x up to but
  // not including 32.
  return x >= im.bbox_left && x < im.bbox_right + 1 && y >= im.bbox_top && y < im.bbox_bottom + 1;
}

// Prefers a freed slot and appends only when there is none. The caller's frame list may be empty;
// it then gets one placeholder frame, so frame_count is at least 1.
ImageId ImageRegistry::add(ImageInfo info, std::vector<std::vector<bool>> frame_masks) {
  if (info.frames.empty()) {
    info.frames.push_back({SourceKind::placeholder, 0, 0, 0, placeholder_size, placeholder_size});
  }
  info.has_mask = !frame_masks.empty();
  if (!free_slots_.empty()) {
    const std::size_t slot = free_slots_.back();
    free_slots_.pop_back();
    // Must come before the id is built, so that the new id differs from the one the freed image
    // had.
    ++generations_[slot];
    images_[slot] = std::move(info);
    live_[slot] = true;
    masks_[slot] = std::move(frame_masks);
    return static_cast<ImageId>(slot + 1) | (generations_[slot] << kSlotBits);
  }
  BR_ASSERT(images_.size() < kSlotMask);
  // The slot number has to fit in kSlotBits; one more would spill into the generation bits.
  if (images_.size() >= kSlotMask) return placeholder_;
  images_.push_back(std::move(info));
  live_.push_back(true);
  generations_.push_back(0);
  masks_.push_back(std::move(frame_masks));
  return static_cast<ImageId>(images_.size());
}

void ImageRegistry::remove(ImageId id) {
  if (!exists(id) || id == placeholder_) return;
  const std::size_t slot = slot_of(id);
  // Compares ids as well as names, so a run-time image that merely shares its name with an atlas
  // image can still be freed.
  if (by_name_.contains(images_[slot].name) && by_name_.at(images_[slot].name) == id) return;
  live_[slot] = false;
  // The slot keeps nothing of the freed image until it is reused.
  masks_[slot] = {};
  images_[slot] = ImageInfo{};
  // A slot whose generations have run out is retired: reusing it would bring back an id that
  // a freed picture had, and a holder of that old id would draw the new picture.
  if (generations_[slot] + 1 < kSlotGenerations) free_slots_.push_back(slot);
}

std::optional<std::string> ImageRegistry::texture_path(std::string_view name) const {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  return std::nullopt;
}

}  // namespace br::gfx
