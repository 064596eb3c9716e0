#pragma once
// The GL-free catalogue of pictures: atlas images read from the asset builder's index,
// standalone textures, run-time images and the placeholder. Both renderer backends share it,
// so image sizes, origins and boxes are known without a GPU.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/types.h"

namespace br::gfx {

/// Where a frame's pixels live: an atlas page, a standalone texture, a render target or the
/// built-in placeholder picture.
enum class SourceKind : std::uint8_t { page, texture, target, placeholder };

/// One frame of an image: a rectangle of a source, in source pixels.
struct Frame {
  SourceKind kind = SourceKind::page;  ///< what `source` indexes
  std::uint32_t source = 0;            ///< page index, TextureId or TargetId
  int x = 0, y = 0, w = 0, h = 0;      ///< rectangle in source pixels
};

/// A band of columns of an image's frames (source pixels of the frame, ends exclusive): the
/// rows that show any pixel of it and the run of rows inside them that is opaque throughout
/// (none when `opaque_top` = `opaque_bottom`), both allowing for linear filtering. A picture
/// drawn as its strips covers the pixels it shows and no more.
struct Strip {
  int x0 = 0, x1 = 0;                     ///< columns
  int top = 0, bottom = 0;                ///< rows that show something
  int opaque_top = 0, opaque_bottom = 0;  ///< rows opaque throughout
};

/// Everything known about an image without drawing it.
struct ImageInfo {
  std::string name;                                                  ///< registered name ("spr_coin") or the file path
  double width = 0;                                                  ///< width in design pixels
  double height = 0;                                                 ///< height in design pixels
  double xorigin = 0;                                                ///< origin from the left edge, design pixels
  double yorigin = 0;                                                ///< origin from the top edge, design pixels
  int bbox_left = 0, bbox_top = 0, bbox_right = 0, bbox_bottom = 0;  ///< ink box, inclusive
  std::vector<Frame> frames;                                         ///< at least one
  bool has_mask = false;      ///< a per-pixel alpha mask exists for precise hit tests
  std::vector<Strip> strips;  ///< tight outline of large atlas pictures; empty: draw the whole frame
};

/// An image of one frame, `frame.w` × `frame.h` design pixels (one per source pixel), with
/// the given origin; its ink box is the whole frame.
ImageInfo single_frame_image(std::string name, Frame frame, double xorigin = 0, double yorigin = 0);

/// The atlas pages and images, the standalone textures and run-time images.
class ImageRegistry {
 public:
  ImageRegistry();

  /// Reads "<data_root>/atlas/index.json". A missing or corrupt index logs one line and
  /// leaves only the placeholder. Returns whether the index was read.
  bool load_atlas(const std::string& data_root);

  /// Image id of a name; unknown names give the placeholder (and one log line per name).
  ImageId find(std::string_view name);
  /// Whether a name is registered (no log line).
  bool contains(std::string_view name) const;
  /// The built-in placeholder image (a 32×32 magenta and grey checker, origin at its centre).
  ImageId placeholder() const { return placeholder_; }

  /// Information on an image; the placeholder's for an unknown or freed id.
  const ImageInfo& info(ImageId id) const;
  /// Whether the id names a live image.
  bool exists(ImageId id) const;
  /// Number of frames of an image (at least 1).
  int frame_count(ImageId id) const { return static_cast<int>(info(id).frames.size()); }
  /// Frame index wrapped into range (negative and large indices wrap like game code expects).
  int wrap_frame(ImageId id, int frame) const;

  /// Whether design-pixel (x, y) of a frame is solid. Images with a mask test the alpha of
  /// the pixel; others answer by the inclusive bounding box.
  bool pixel_solid(ImageId id, int frame, double x, double y) const;

  /// Registers an image; returns its id. Used by run-time loading and by backends. The slot of
  /// a freed image is taken again, under a new id: every race and screen loads and frees its
  /// own pictures, and the catalogue must not grow with each.
  ImageId add(ImageInfo info, std::vector<std::vector<bool>> frame_masks = {});
  /// Frees a run-time image; atlas images and the placeholder stay. Its id never names a live
  /// image again: a slot reused kSlotGenerations times is not reused any more.
  void remove(ImageId id);

  /// Slots made so far: live images, freed ones awaiting reuse and retired ones.
  std::size_t slot_count() const { return images_.size(); }

  /// Bits of an id that number its slot (the rest count the slot's reuses).
  static constexpr int kSlotBits = 20;
  /// Ids one slot can have; once they are spent the slot stays free for good.
  static constexpr std::uint32_t kSlotGenerations = std::uint32_t{1} << (32 - kSlotBits);

  /// Atlas page files (full paths), in page order.
  const std::vector<std::string>& pages() const { return pages_; }
  /// The page group of each page, in page order ("" for a page the index gives none).
  const std::vector<std::string>& page_groups() const { return page_groups_; }
  /// Atlas scale: page pixels per design pixel.
  double scale() const { return scale_; }
  /// Full path of a standalone texture by name, or nothing.
  std::optional<std::string> texture_path(std::string_view name) const;

 private:
  // Decodes the pages of masked atlas frames and fills their masks.
  void read_masks();

  // An id is a slot number + 1 in its low bits and the slot's generation above them: a slot's
  // first image keeps the plain number, and each reuse of the slot makes a new id.
  static constexpr ImageId kSlotMask = (ImageId{1} << kSlotBits) - 1;

  /// The slot an id names, or images_.size() when it names none.
  std::size_t slot_of(ImageId id) const;

  std::vector<ImageInfo> images_;  // per slot
  std::vector<bool> live_;
  std::vector<std::uint32_t> generations_;             // per slot: the generation of its live or last id
  std::vector<std::size_t> free_slots_;                // freed run-time slots, to reuse
  std::vector<std::vector<std::vector<bool>>> masks_;  // per slot, per frame, w*h bits
  std::map<std::string, ImageId, std::less<>> by_name_;
  std::set<std::string, std::less<>> reported_unknown_;
  std::vector<std::string> pages_;
  std::vector<std::string> page_groups_;
  std::map<std::string, std::string, std::less<>> textures_;
  double scale_ = 1;
  ImageId placeholder_ = 0;
};

}  // namespace br::gfx
