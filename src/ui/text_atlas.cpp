/*
 * Packs rendered texts into shared render targets, the pages, and keeps them filled as texts come
 * and go. add_part_to_surface tries the cheapest way first: free space, then rebuilding pages that
 * hold idle cells, then growing pages, then a new page up to the limit. A rebuild repacks the live
 * cells and asks each owner to render again, which can re-enter this code through another page;
 * the `restoring` flag and the cells' parent links keep that in order. Pages own their cells,
 * while a cell refers back to its page weakly.
 */
#include "ui/text_atlas.h"

#include <algorithm>
#include <string>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/state_store.h"
#include "platform/gfx/renderer.h"

namespace br::ui {
namespace {

// A cell is live while its entity exists and still names this very cell. An owner that has moved
// on to another cell leaves the old one idle.
AtlasCellOwner* live_owner(const part_surface_node& cell) {
  engine::Entity* e = cell.part_draw_instance_id.get();
  auto* owner = dynamic_cast<AtlasCellOwner*>(e);
  if (!owner || owner->current_cell() != &cell) return nullptr;
  return owner;
}

std::shared_ptr<surface_parts> new_page() {
  auto page = std::make_shared<surface_parts>(text_atlas().first_page_width, text_atlas().first_page_height);
  page->init();
  text_atlas().surface_nodes_list.push_back(page);
  return page;
}

bool full_size(const surface_parts& page) {
  return page.width >= text_atlas().page_width && page.height >= text_atlas().page_height;
}

// Each side doubles but stops at its own maximum: with a limit of 1500, a side goes 512, 1024,
// 1500.
void grow_once(surface_parts& page) {
  page.grow(std::min(page.width * 2, text_atlas().page_width), std::min(page.height * 2, text_atlas().page_height));
}

}  // namespace

// --- page ------------------------------------------------------------------------------

void surface_parts::create_surface() {
  gfx::Renderer* r = app::renderer();
  surface_id = r ? r->create_target(width, height) : 0;
  // create_target clears the new target to fully transparent.
  contents_valid = list_rectangles_nodes.empty();
}

void surface_parts::init() {
  gfx::Renderer* r = app::renderer();
  if (!r || !surface_id || !r->target_exists(surface_id)) create_surface();
}

// Fills rows from left to right, each as high as its highest cell. On a 100 x 100 page, cells of
// 60x20, 30x10 and 40x15 land at (0, 0), (60, 0) and (0, 20).
bool surface_parts::find_location_to_draw(part_surface_node& cell) {
  if (width - max_x >= cell.width) {
    // The next row would start at this height or lower, so it could not hold the cell either.
    if (height - max_y < cell.height) return false;
    cell.x_shift = max_x;
    cell.y_shift = max_y;
    current_row_h = std::max(current_row_h, cell.height);
    max_x += cell.width;
    return true;
  }
  // The width is not checked here: a cell wider than the page still gets a row and sticks out, so
  // callers compare sizes first.
  if (height - (max_y + current_row_h) >= cell.height) {
    max_y += current_row_h;
    max_x = 0;
    current_row_h = cell.height;
    cell.x_shift = 0;
    cell.y_shift = max_y;
    max_x = cell.width;
    return true;
  }
  return false;
}

bool surface_parts::add_part(const std::shared_ptr<part_surface_node>& cell) {
  if (!find_location_to_draw(*cell)) return false;
  cell->parent_id = weak_from_this();
  // Must come before the cell is listed: a target recreated for an empty page then counts as
  // valid, while one recreated under older cells is marked for a restore.
  init();
  list_rectangles_nodes.push_back(cell);
  return true;
}

bool surface_parts::lost() const {
  gfx::Renderer* r = app::renderer();
  return !contents_valid || !r || !surface_id || !r->target_exists(surface_id);
}

int surface_parts::idle_cells() const {
  return static_cast<int>(std::count_if(list_rectangles_nodes.begin(), list_rectangles_nodes.end(),
                                        [](const auto& cell) { return live_owner(*cell) == nullptr; }));
}

// Repacks the page and has every live owner draw again. A nested call returns at once.
void surface_parts::restore() {
  if (restoring) return;
  restoring = true;
  gfx::Renderer* r = app::renderer();
  // Owners render with the plain shader, whatever was set before; the former shader is not put
  // back.
  if (r) r->set_shader(gfx::plain_shader);
  init();
  max_x = max_y = current_row_h = 0;
  // The cells are moved out, so those that nested rebuilds add meanwhile collect in the emptied
  // list and are merged at the end.
  std::vector<std::shared_ptr<part_surface_node>> cells = std::move(list_rectangles_nodes);
  list_rectangles_nodes.clear();
  list_manual_sort(cells, [](const auto& a, const auto& b) { return a->compare_by_height(*b); });
  if (r && r->push_target(surface_id)) {
    r->clear(gfx::c_black, 0);
    r->pop_target();
  }
  // Valid from here on: owners rendering below must not start this rebuild again.
  contents_valid = true;
  std::vector<std::shared_ptr<part_surface_node>> kept;
  // The list is sorted lowest first, so walking it backwards places high cells first and wastes
  // less space in each row.
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
    const std::shared_ptr<part_surface_node>& cell = *it;
    AtlasCellOwner* owner = live_owner(*cell);
    if (!owner) {
      // An idle cell is dropped here, which is how a rebuild wins space back.
      cell->parent_id.reset();
      continue;
    }
    if (find_location_to_draw(*cell)) {
      kept.push_back(cell);
      owner->render_into_cell();
    } else {
      // The link must be cleared first, because add_part_to_surface takes a live link to mean that
      // the cell has already been placed. This page is still marked as restoring, so the call
      // neither rebuilds nor grows it.
      cell->parent_id.reset();
      if (add_part_to_surface(cell)) owner->render_into_cell();
    }
  }
  // Keep the list lowest first, as sorted; cells placed here meanwhile by another page's
  // rebuild stay after them.
  std::vector<std::shared_ptr<part_surface_node>> list(kept.rbegin(), kept.rend());
  list.insert(list.end(), list_rectangles_nodes.begin(), list_rectangles_nodes.end());
  list_rectangles_nodes = std::move(list);
  restoring = false;
}

void surface_parts::clear() {
  for (auto& cell : list_rectangles_nodes) cell->parent_id.reset();
  list_rectangles_nodes.clear();
  gfx::Renderer* r = app::renderer();
  if (r && surface_id && r->push_target(surface_id)) {
    r->clear(gfx::c_black, 0);
    r->pop_target();
  }
  max_x = max_y = current_row_h = 0;
  contents_valid = true;
}

// Cells that owners still hold lose their link, so they no longer point at a page without a
// target.
void surface_parts::destroy() {
  if (gfx::Renderer* r = app::renderer(); r && surface_id) r->free_target(surface_id);
  surface_id = 0;
  for (auto& cell : list_rectangles_nodes) cell->parent_id.reset();
  list_rectangles_nodes.clear();
}

// The old target is freed before the larger one is made, so both are not held at once. Must not be
// called during a restore: the nested restore would return at once and leave the new target blank.
void surface_parts::grow(int new_width, int new_height) {
  if (gfx::Renderer* r = app::renderer(); r && surface_id) r->free_target(surface_id);
  surface_id = 0;
  br::log::line("ui: a text atlas page grows from " + std::to_string(width) + "x" + std::to_string(height) + " to " +
                std::to_string(new_width) + "x" + std::to_string(new_height));
  width = new_width;
  height = new_height;
  create_surface();
  restore();
}

// --- atlas -----------------------------------------------------------------------------

TextAtlasState& text_atlas() { return core::current_state<TextAtlasState>(); }

bool add_part_to_surface(const std::shared_ptr<part_surface_node>& cell) {
  TextAtlasState& atlas = text_atlas();
  if (atlas.surface_nodes_list.empty()) new_page();
  // A small page would clip a cell larger than itself that a grown page holds whole.
  const bool fits_largest = cell->width <= atlas.page_width && cell->height <= atlas.page_height;
  const auto room = [&](const surface_parts& page) {
    return !fits_largest || (cell->width <= page.width && cell->height <= page.height);
  };
  // Snapshot: a rebuild below may append pages.
  const auto pages = atlas.surface_nodes_list;
  // The first page with room wins, without any redrawing.
  for (const auto& page : pages) {
    if (room(*page) && page->add_part(cell)) return true;
  }
  // A cell beyond the largest page is refused before any rebuild, since neither repacking nor
  // growing would make it fit.
  if (cell->width > atlas.page_width || cell->height > atlas.page_height) {
    br::log::line("ui: a text cell of " + std::to_string(cell->width) + "x" + std::to_string(cell->height) +
                  " fits no atlas page");
    return false;
  }
  // Win back the space of idle cells before growing.
  for (const auto& page : pages) {
    // Without idle cells there is nothing to win back, and a page in the middle of its own rebuild
    // must not be changed from here.
    if (page->restoring || page->idle_cells() == 0) continue;
    page->restore();
    if (!cell->parent_id.expired()) return true;  // placed meanwhile by a nested rebuild
    if (room(*page) && page->add_part(cell)) return true;
  }
  // Then grow a small page, a doubling at a time: scenes whose texts fit a small page never pay
  // for a large one.
  for (const auto& page : pages) {
    while (!page->restoring && !full_size(*page)) {
      grow_once(*page);
      if (!cell->parent_id.expired()) return true;  // placed meanwhile by a nested rebuild
      if (room(*page) && page->add_part(cell)) return true;
    }
  }
  // Logged once; trim_text_atlas and reset_text_atlas allow the message again.
  if (static_cast<int>(atlas.surface_nodes_list.size()) >= atlas.max_pages) {
    if (!atlas.limit_reported) {
      br::log::line("ui: the text atlas is full (" + std::to_string(atlas.max_pages) + " pages); a text is not shown");
      atlas.limit_reported = true;
    }
    return false;
  }
  const auto page = new_page();
  // The new page starts small and grows until the cell fits; it stops at full size, so the loop
  // ends.
  while (!(room(*page) && page->add_part(cell))) {
    if (full_size(*page)) return false;
    grow_once(*page);
  }
  return true;
}

void restore_all_pages() {
  // A copy of the list, because a rebuild whose cells overflow can append pages.
  const auto pages = text_atlas().surface_nodes_list;
  for (auto it = pages.rbegin(); it != pages.rend(); ++it) (*it)->restore();
}

// Keeps one empty page of the starting size for the next scene. If that page had grown, its target
// is freed here and made again by init when the next cell is added.
void trim_text_atlas() {
  TextAtlasState& atlas = text_atlas();
  while (atlas.surface_nodes_list.size() > 1) {
    atlas.surface_nodes_list.back()->destroy();
    atlas.surface_nodes_list.pop_back();
  }
  atlas.limit_reported = false;
  if (atlas.surface_nodes_list.empty()) return;
  surface_parts& first = *atlas.surface_nodes_list.front();
  if (first.width != atlas.first_page_width || first.height != atlas.first_page_height) {
    // A page grown for one scene's texts would hold its large target through every scene after.
    first.destroy();
    first.width = atlas.first_page_width;
    first.height = atlas.first_page_height;
  }
  first.clear();
}

void reset_text_atlas() {
  TextAtlasState& atlas = text_atlas();
  // Frees the targets explicitly before the state that lists the pages is replaced. Page sizes and
  // limits return to their defaults too.
  for (auto& page : atlas.surface_nodes_list) page->destroy();
  atlas = TextAtlasState{};
}

// --- controller ------------------------------------------------------------------------

void text_atlas_controller::on_create() {
  runtime::surfaces_controller::on_create();
  reset_text_atlas();
}

void text_atlas_controller::on_scene_end() { trim_text_atlas(); }

}  // namespace br::ui
