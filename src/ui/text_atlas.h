#pragma once
// The text atlas: every rendered text lives in a cell of a large render target, a page, where
// cells are packed in next-fit shelves. Text elements render once into their cell and copy it
// to the screen every frame. A page whose target was lost (or re-made empty) is rebuilt: its
// live cells are packed again, tallest first, and their owners render into them again.
// `surfaces_controller` owns the page list and trims it to one empty page at every scene end.
#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/gfx/types.h"
#include "runtime/controllers.h"

namespace br::ui {

struct surface_parts;

/// One cell of a page.
struct part_surface_node {
  part_surface_node(int width, int height) : width(width), height(height) {}

  int x_shift = 0;  ///< left edge on its page, pixels
  int y_shift = 0;  ///< top edge on its page, pixels
  int width = 1;    ///< pixels
  int height = 1;   ///< pixels
  /// The page that holds the cell (empty until placed, or once that page is gone).
  std::weak_ptr<surface_parts> parent_id;
  /// The entity that owns the cell (an AtlasCellOwner).
  engine::Handle<engine::Entity> part_draw_instance_id;

  /// This cell's height minus the other's.
  int compare_by_height(const part_surface_node& other) const { return height - other.height; }
};

/// What the atlas asks of the entity that owns a cell.
class AtlasCellOwner {
 public:
  virtual ~AtlasCellOwner() = default;
  /// The cell the owner draws from now; an older cell of the owner is idle.
  virtual const part_surface_node* current_cell() const = 0;
  /// Renders the owner's text again into its current cell, as laid out before.
  virtual void render_into_cell() = 0;
};

/// Sorts in place by insertion so that compare(a, b) is never positive for neighbours a before
/// b; equal elements keep their order.
template <class T, class Compare>
void list_manual_sort(std::vector<T>& list, Compare compare) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    T item = std::move(list[i]);
    std::size_t j = i;
    for (; j > 0 && compare(list[j - 1], item) > 0; --j) list[j] = std::move(list[j - 1]);
    list[j] = std::move(item);
  }
}

/// One page of the atlas.
struct surface_parts : std::enable_shared_from_this<surface_parts> {
  explicit surface_parts(int width = 2048, int height = 2048) : width(width), height(height) {}

  int width = 2048;                                                       ///< pixels
  int height = 2048;                                                      ///< pixels
  gfx::TargetId surface_id = 0;                                           ///< the page's render target (0: none yet)
  std::vector<std::shared_ptr<part_surface_node>> list_rectangles_nodes;  ///< its cells
  int max_x = 0;                                                          ///< next free x on the current shelf
  int max_y = 0;                                                          ///< top of the current shelf
  int current_row_h = 0;                                                  ///< height of the current shelf
  /// False when the target was made anew while cells were on the page: they hold nothing.
  bool contents_valid = true;
  /// True while the page is being rebuilt (a rebuild never starts again inside itself).
  bool restoring = false;

  /// Makes the render target, cleared to transparent.
  void create_surface();
  /// Makes the render target where it is missing.
  void init();
  /// Shelf placement: gives the cell its position and moves the shelf state on; false (and
  /// nothing changed) when the cell does not fit.
  bool find_location_to_draw(part_surface_node& cell);
  /// Places the cell on this page (target made when missing); false when it does not fit.
  bool add_part(const std::shared_ptr<part_surface_node>& cell);
  /// Rebuilds the page: cleared, live cells packed tallest first and rendered again by their
  /// owners; idle and ownerless cells dropped; cells that no longer fit go to other pages.
  void restore();
  /// Empties the page: no cells, target cleared, shelf state reset.
  void clear();
  /// Frees the render target and drops the cells.
  void destroy();
  /// Makes the page larger: a new, larger target in place of the old one (freed first, so the
  /// two are never held together), and the cells rebuilt on it.
  void grow(int new_width, int new_height);
  /// True when the page must be rebuilt before it is drawn from or into.
  bool lost() const;
  /// Cells whose owner is gone or draws from another cell.
  int idle_cells() const;
};

/// The atlas: the page list and its limits.
struct TextAtlasState {
  /// The pages, in creation order.
  std::vector<std::shared_ptr<surface_parts>> surface_nodes_list;
  /// Pages made at most; a cell that fits none of them after compaction is refused.
  int max_pages = 8;
  /// Size of a new page, pixels. Most scenes' texts fit a small page; a full one doubles its
  /// sides, up to the largest size, before another page is made.
  int first_page_width = 512;
  int first_page_height = 512;
  /// The largest page, pixels: a cell larger than it is refused.
  int page_width = 2048;
  int page_height = 2048;
  /// One log line per scene when the page limit refuses a cell.
  bool limit_reported = false;
};

/// The text atlas of the current session (see core::StateStore).
TextAtlasState& text_atlas();

/// Places a cell on the first page with room. Before a new page is made, pages holding idle
/// cells are rebuilt to win their space back, then a page below the largest size grows; a new
/// page is made only for a cell that fits an empty page and while the page limit allows.
/// Returns whether the cell was placed.
bool add_part_to_surface(const std::shared_ptr<part_surface_node>& cell);

/// Rebuilds every page, from the last to the first (after a rewarded video closes, targets may
/// have been dropped while it played).
void restore_all_pages();

/// The scene-end trim: every page but the first freed, the first emptied and, if it grew, back
/// to the small size (its target made again when the next text needs it).
void trim_text_atlas();

/// Frees every page and empties the list (the atlas controller starts with an empty atlas).
void reset_text_atlas();

/// The game's surfaces_controller: the persistent owner of the atlas, which empties it when
/// made and trims it at every scene end.
class text_atlas_controller : public runtime::surfaces_controller {
  BR_ENTITY_TYPE(text_atlas_controller, runtime::surfaces_controller)
  void on_create() override;
  void on_scene_end() override;
};

}  // namespace br::ui
