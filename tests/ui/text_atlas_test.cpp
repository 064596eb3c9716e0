// The text atlas: shelf packing, rebuilds (tallest first, idle and ownerless cells dropped,
// lost pages), the scene-end trim, and the limits that keep it from growing without end.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "text_fakes.h"

namespace br::ui::test {

// An entity that owns atlas cells and counts how often the atlas asks it to render.
class cell_owner : public engine::Entity, public AtlasCellOwner {
  BR_ENTITY_TYPE(cell_owner, engine::Entity)
  std::shared_ptr<part_surface_node> cell;
  int renders = 0;
  // The atlas takes a placed cell for idle once its owner returns a different one here, so
  // assigning a new cell is enough to retire the old.
  const part_surface_node* current_cell() const override { return cell.get(); }
  // Nothing is drawn. The count shows that the atlas asked for the pixels again, which it must do
  // whenever a rebuild has cleared them.
  void render_into_cell() override { ++renders; }
};

namespace {

class AtlasTest : public TextTest {
 protected:
  // Each call makes a new entity. Tests that need several live cells at once must use several
  // owners, since an owner has only one current cell.
  cell_owner& owner() { return *runtime().get(runtime().create<cell_owner>(0, 0, 0)); }

  /// A new cell of the owner, placed in the atlas.
  std::shared_ptr<part_surface_node> place(cell_owner& o, int w, int h) {
    // The owner's cell is replaced before the atlas is called, so the previous one is already idle
    // if this placement has to reclaim room.
    o.cell = std::make_shared<part_surface_node>(w, h);
    // The handle is set before the cell is added, because a rebuild drops cells that have no
    // living owner.
    o.cell->part_draw_instance_id = o.handle();
    add_part_to_surface(o.cell);
    return o.cell;
  }

  // Gives the index of the page that holds the cell, or -1 when the cell has no page, as after a
  // refused placement or a rebuild that dropped it.
  int page_of(const std::shared_ptr<part_surface_node>& cell) {
    const auto page = cell->parent_id.lock();
    const auto& pages = text_atlas().surface_nodes_list;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (pages[i] == page) return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<std::shared_ptr<surface_parts>>& pages() { return text_atlas().surface_nodes_list; }
};

// One cell to place, followed by the page and the position where it is expected.
struct Placed {
  int w, h;
  int page, x, y;
};

struct PackCase {
  const char* name;
  std::vector<Placed> cells;
  int max_x, max_y, row_h;  // shelf state of the last page afterwards
};

// The shelf rules alone, on pages made at the largest size (growth has tests of its own).
class AtlasPacking : public AtlasTest, public ::testing::WithParamInterface<PackCase> {
 protected:
  // With the first size equal to the largest, a page has no room to grow. Growing would repack the
  // cells already placed and move them from the positions listed in the cases.
  AtlasPacking() {
    text_atlas().first_page_width = text_atlas().page_width;
    text_atlas().first_page_height = text_atlas().page_height;
  }
};

// Every cell gets its own owner, so none is idle and no room is reclaimed. Positions are read only
// after the last placement, which also shows that later cells did not move earlier ones.
TEST_P(AtlasPacking, PlacesCellsOnShelves) {
  std::vector<std::shared_ptr<part_surface_node>> cells;
  for (const Placed& p : GetParam().cells) cells.push_back(place(owner(), p.w, p.h));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Placed& p = GetParam().cells[i];
    EXPECT_EQ(page_of(cells[i]), p.page) << i;
    EXPECT_EQ(cells[i]->x_shift, p.x) << i;
    EXPECT_EQ(cells[i]->y_shift, p.y) << i;
  }
  const surface_parts& last = *pages().back();
  EXPECT_EQ(last.max_x, GetParam().max_x);
  EXPECT_EQ(last.max_y, GetParam().max_y);
  EXPECT_EQ(last.current_row_h, GetParam().row_h);
}

// In the first case the second cell raises the shelf to 60; the third would end at 2000 + 100,
// past the page's width, so it opens a shelf at y = 60. In the second case 1000 + 1000 still fits
// the height but 1000 + 1100 does not, which takes the last cell to page 1. A cell wider than the
// page is still placed, at x = 0.
INSTANTIATE_TEST_SUITE_P(Cases, AtlasPacking,
                         ::testing::Values(PackCase{"two_share_a_shelf_the_third_opens_one",
                                                    {{1000, 40, 0, 0, 0}, {1000, 60, 0, 1000, 0}, {100, 50, 0, 0, 60}},
                                                    100,
                                                    60,
                                                    50},
                                           PackCase{
                                               "too_tall_below_the_shelf_top_goes_to_a_new_page",
                                               {{2048, 1000, 0, 0, 0}, {10, 1000, 0, 0, 1000}, {10, 1100, 1, 0, 0}},
                                               10,
                                               0,
                                               1100},
                                           PackCase{"wider_than_the_page_starts_a_shelf_at_the_left",
                                                    {{3000, 10, 0, 0, 0}, {3000, 10, 0, 0, 10}},
                                                    3000,
                                                    10,
                                                    10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The heights are 30, 50, 30 and 40 in list order, so the rebuilt shelf reads b, d, c, a at steps
// of 100. All four have to be rendered again, once each, because the rebuild clears the page.
TEST_F(AtlasTest, RebuildPacksTallestFirstAndLaterOfEqualHeightsFirst) {
  cell_owner &a = owner(), &b = owner(), &c = owner(), &d = owner();
  place(a, 100, 30);
  place(b, 100, 50);
  place(c, 100, 30);
  place(d, 100, 40);
  pages()[0]->restore();
  EXPECT_EQ(b.cell->x_shift, 0);
  EXPECT_EQ(d.cell->x_shift, 100);
  EXPECT_EQ(c.cell->x_shift, 200);
  EXPECT_EQ(a.cell->x_shift, 300);
  for (cell_owner* o : {&a, &b, &c, &d}) EXPECT_EQ(o->renders, 1);
}

// Two cells are droppable for different reasons: the first of kept has been replaced, and the
// owner of the third is destroyed. old_cell keeps the dropped cell alive, so its expired parent
// shows that it was detached from the page and not merely freed.
TEST_F(AtlasTest, RebuildDropsIdleAndOwnerlessCells) {
  cell_owner& kept = owner();
  cell_owner& gone = owner();
  const auto old_cell = place(kept, 100, 30);
  place(kept, 100, 30);  // the first cell is idle now
  place(gone, 100, 30);
  gone.destroy();
  ASSERT_EQ(pages()[0]->idle_cells(), 2);
  pages()[0]->restore();
  ASSERT_EQ(pages()[0]->list_rectangles_nodes.size(), 1u);
  EXPECT_EQ(pages()[0]->list_rectangles_nodes[0], kept.cell);
  EXPECT_TRUE(old_cell->parent_id.expired());
  EXPECT_EQ(kept.cell->x_shift, 0) << "packed from the left again";
}

TEST_F(AtlasTest, RebuildOfAPageThatWasNotLostStillClearsAndRenders) {
  cell_owner& o = owner();
  place(o, 100, 30);
  ASSERT_FALSE(pages()[0]->lost());
  null_renderer().clear_records();
  pages()[0]->restore();
  EXPECT_EQ(o.renders, 1);
  const auto& records = null_renderer().records();
  // The clear has to be fully transparent (alpha 0), or the page's background would show around
  // the text.
  EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&](const gfx::DrawRecord& r) {
    return r.kind == gfx::DrawKind::clear && r.target == pages()[0]->surface_id && r.alpha == 0;
  }));
}

TEST_F(AtlasTest, SceneEndFreesLaterPagesAndEmptiesTheFirst) {
  runtime().create<text_atlas_controller>(0, 0, 0);
  runtime().add_scene("rm_next", 1024, 575, {});
  runtime().add_scene("rm_after", 1024, 575, {});
  place(owner(), 100, 100);
  const gfx::TargetId small_first = pages()[0]->surface_id;
  runtime().goto_scene("rm_next");
  step();
  ASSERT_EQ(pages().size(), 1u);
  EXPECT_TRUE(pages()[0]->list_rectangles_nodes.empty());
  EXPECT_EQ(pages()[0]->max_x + pages()[0]->max_y + pages()[0]->current_row_h, 0);
  EXPECT_TRUE(null_renderer().target_exists(small_first)) << "a small first page keeps its target";

  // Each of these cells needs a full-size page, so the first page grows and two more are added.
  // The next scene end then has both a grown first page and later pages to free.
  for (int i = 0; i < 3; ++i) place(owner(), 2048, 2048);
  ASSERT_EQ(pages().size(), 3u);
  const gfx::TargetId grown = pages()[0]->surface_id;
  const gfx::TargetId second = pages()[1]->surface_id, third = pages()[2]->surface_id;
  runtime().goto_scene("rm_after");
  step();
  ASSERT_EQ(pages().size(), 1u);
  EXPECT_TRUE(pages()[0]->list_rectangles_nodes.empty());
  EXPECT_EQ(pages()[0]->width, text_atlas().first_page_width) << "the grown first page is small again";
  EXPECT_EQ(pages()[0]->height, text_atlas().first_page_height);
  for (const gfx::TargetId t : {grown, second, third}) EXPECT_FALSE(null_renderer().target_exists(t)) << t;
  place(owner(), 100, 100);
  EXPECT_EQ(null_renderer().target_width(pages()[0]->surface_id), text_atlas().first_page_width)
      << "made again, small, by the next text";
}

// Four shelves of side / 4 use up the height exactly, so the fifth cell is the one that forces the
// doubling. Growing replaces the target and loses its pixels, which is why the four earlier owners
// must each render once more.
TEST_F(AtlasTest, APageStartsSmallAndDoublesOnlyWhenACellFitsNowhereElse) {
  const int side = text_atlas().first_page_width;
  // Doubling is possible only while the result stays within the largest page size, so the test
  // needs this to hold.
  ASSERT_LE(side * 2, text_atlas().page_width);
  std::vector<cell_owner*> owners;
  for (int i = 0; i < 4; ++i) {  // four full-width shelves fill a small page
    owners.push_back(&owner());
    place(*owners.back(), side, side / 4);
  }
  ASSERT_EQ(pages().size(), 1u);
  EXPECT_EQ(pages()[0]->width, side);
  const gfx::TargetId small = pages()[0]->surface_id;
  for (const cell_owner* o : owners) EXPECT_EQ(o->renders, 0);

  cell_owner& more = owner();
  place(more, side, side / 4);
  ASSERT_EQ(pages().size(), 1u) << "the page grew rather than a second one being made";
  EXPECT_EQ(pages()[0]->width, side * 2);
  EXPECT_EQ(pages()[0]->height, side * 2);
  EXPECT_EQ(page_of(more.cell), 0);
  EXPECT_FALSE(null_renderer().target_exists(small));
  EXPECT_EQ(null_renderer().target_width(pages()[0]->surface_id), side * 2);
  EXPECT_FALSE(pages()[0]->lost());
  for (const cell_owner* o : owners) EXPECT_EQ(o->renders, 1) << "rendered again on the larger target";
}

// One cell is too wide and the other too tall, so both dimensions are tried. Requiring page 0 for
// each means the room has to come from growth and not from a second page.
TEST_F(AtlasTest, ACellLargerThanASmallPageGrowsItRatherThanBeingClipped) {
  place(owner(), 100, 30);
  for (const auto& [w, h] : {std::pair{1500, 40}, std::pair{40, 1500}}) {
    SCOPED_TRACE(w);
    const auto cell = place(owner(), w, h);
    ASSERT_EQ(page_of(cell), 0);
    EXPECT_LE(cell->x_shift + cell->width, pages()[0]->width);
    EXPECT_LE(cell->y_shift + cell->height, pages()[0]->height);
  }
  EXPECT_EQ(pages().size(), 1u);
}

// Excess height is refused, unlike excess width, which the packing cases accept. The second
// attempt shows that repeated refusals do not pile up pages, and the refused cell is left without
// a parent.
TEST_F(AtlasTest, CellTallerThanAPageIsRefusedWithoutAnEmptyPage) {
  br::test::LogCapture log;
  const auto cell = place(owner(), 100, 3000);
  EXPECT_TRUE(cell->parent_id.expired());
  EXPECT_EQ(pages().size(), 1u) << "only the first page, which every run has";
  place(owner(), 100, 3000);
  EXPECT_EQ(pages().size(), 1u);
  EXPECT_TRUE(log.contains("fits no atlas page"));
}

TEST_F(AtlasTest, CellMovedOntoAnotherLostPageLeavesNoPageBlank) {
  // Page 0: two shelves of 1000; page 1: one cell.
  cell_owner &a = owner(), &b = owner(), &c = owner();
  place(a, 2048, 1000);
  place(b, 2048, 1000);
  place(c, 2048, 1000);
  ASSERT_EQ(page_of(c.cell), 1);
  // Both targets lose their pixels here, while the cells stay listed on their pages.
  session().renderer().lose_all_targets();
  // Page 0 now has room for one shelf only: its rebuild moves a cell onto lost page 1.
  pages()[0]->height = 1500;
  // b takes the first 1000 of the 1500 rows and a would end at 2000, so a is sent to page 1.
  // Placing it gives that page a new target, which must not make the page count as restored: c has
  // not been drawn there yet.
  pages()[0]->restore();
  // b (equal height, later in the list) keeps page 0; a moves.
  EXPECT_EQ(page_of(b.cell), 0);
  EXPECT_EQ(page_of(a.cell), 1);
  EXPECT_TRUE(pages()[1]->lost()) << "page 1 was made anew with c's pixels gone";
  // The count is compared with its value just before the second rebuild, so the check does not
  // depend on how often c was rendered earlier.
  const int c_renders = c.renders;
  pages()[1]->restore();
  EXPECT_GT(c.renders, c_renders);
  EXPECT_FALSE(pages()[1]->lost());
}

// A full-size page holds eight cells of 1000 × 500, two to a shelf on four shelves. Without
// reclaiming, 500 placements would need 63 pages; here all but the newest cell are idle, since
// they share one owner.
TEST_F(AtlasTest, IdleCellsAreReclaimedBeforeANewPage) {
  cell_owner& o = owner();
  for (int i = 0; i < 500; ++i) place(o, 1000, 500);  // like a text refreshed every frame
  EXPECT_EQ(pages().size(), 1u);
  EXPECT_FALSE(o.cell->parent_id.expired());
}

// Each cell fills a page and has its own living owner, so nothing can be reclaimed. The first
// three take the allowed pages and the fourth is left without a parent instead of exceeding the
// limit.
TEST_F(AtlasTest, PageCountIsCapped) {
  br::test::LogCapture log;
  text_atlas().max_pages = 3;
  std::vector<std::shared_ptr<part_surface_node>> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(place(owner(), 2048, 2048));
  EXPECT_EQ(pages().size(), 3u);
  EXPECT_TRUE(cells[3]->parent_id.expired());
  EXPECT_TRUE(log.contains("text atlas is full"));
}

// The comparison returns a negative, zero or positive number. Ties keep their list order here, 'b'
// before 'e' and 'a' before 'c', whereas a page rebuild puts the later of two equal heights first.
TEST_F(AtlasTest, SortKeepsEqualElementsInOrder) {
  std::vector<std::pair<int, char>> list = {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}};
  list_manual_sort(list, [](const auto& x, const auto& y) { return x.first - y.first; });
  const std::vector<std::pair<int, char>> sorted = {{1, 'b'}, {1, 'e'}, {2, 'd'}, {3, 'a'}, {3, 'c'}};
  EXPECT_EQ(list, sorted);
}

// With real text elements: a loss of every target, then the rebuild a closing video makes.
TEST_F(AtlasTest, EveryTextShowsAgainTheFrameAfterAllPagesAreRebuilt) {
  std::vector<text_drawer*> texts;
  for (int i = 0; i < 30; ++i) {
    text_drawer& e = element("text " + std::to_string(i), i % 2 ? "en" : "ar", 100, 10 + i * 15);
    // The fixed size is set before init_text() so that the cells are made that large. Thirty areas
    // of 900 × 300 come to 8.1 million pixels, about twice what a 2048 × 2048 page holds, so the
    // rebuild has to deal with several pages.
    e.fixed_size = true;
    e.fixed_width = 900;
    e.fixed_height = 300;
    e.init_text();
    texts.push_back(&e);
  }
  ASSERT_GT(pages().size(), 1u);
  session().renderer().lose_all_targets();
  restore_all_pages();
  for (const auto& page : pages()) EXPECT_FALSE(page->lost());
  // Cleared after the rebuild, so that only the draws of the following frame are counted: one for
  // each text, with none left out.
  null_renderer().clear_records();
  step();
  EXPECT_EQ(cell_draws().size(), texts.size());
}

// Each refresh needs a new cell and leaves the old one idle. At 1500 × 400 a page has room for
// about five, so 300 refreshes stay on one page only if idle cells are reclaimed. The records are
// not cleared in between, so 300 draws mean one for every step, including those where the page was
// rebuilt.
TEST_F(AtlasTest, TextRefreshedEveryFrameKeepsOnePage) {
  text_drawer& e = element("0", "en");
  e.fixed_size = true;
  e.fixed_width = 1500;
  e.fixed_height = 400;
  e.init_text();
  for (int i = 0; i < 300; ++i) {
    refresh_text(e, std::to_string(i));
    step();
  }
  EXPECT_EQ(pages().size(), 1u);
  EXPECT_EQ(cell_draws().size(), 300u) << "shown every frame";
}

}  // namespace
}  // namespace br::ui::test
