// The text element: cell sizes with a fake font and a fake rasteriser, anchors, style values,
// outline copies, pictures kept across rebuilds, and the first-draw and empty-text rules.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "locale/get_text.h"
#include "text_fakes.h"

namespace br::ui::test {
namespace {

// setup runs after the element has its text and locale and before init_text measures it. width and
// height are the unrounded sizes: 100 * 45 / 53 + 20 is 104.906, for which the cell must be 105
// pixels wide.
struct CellCase {
  const char* name;
  const char* locale;
  std::function<void(text_drawer&)> setup;
  double width, height, scale;
};

class TextCells : public TextTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(TextCells, HaveTheSizeOfTheirText) {
  const CellCase& c = GetParam();
  text_drawer& e = element("ABCDE", c.locale);
  c.setup(e);
  e.init_text();
  EXPECT_NEAR(e.surface_width, c.width, 1e-3);
  EXPECT_NEAR(e.surface_height, c.height, 1e-3);
  EXPECT_NEAR(e.scale_draw_text, c.scale, 1e-6);
  ASSERT_TRUE(e.struct_info_draw);
  // Cells are whole pixels, never smaller than 1 × 1.
  EXPECT_EQ(e.struct_info_draw->width, std::max(1, static_cast<int>(std::ceil(c.width - 1e-9))));
  // The 1e-9 taken off before rounding up absorbs floating-point noise, so a height a hair above
  // 65 still asks for 65. A height of 46.5 asks for 47.
  EXPECT_EQ(e.struct_info_draw->height, std::max(1, static_cast<int>(std::ceil(c.height - 1e-9))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCells,
    ::testing::Values(
        // Font path: 5 × 20 font pixels wide, one 53-pixel line, scaled 45 / 53, border 20.
        CellCase{"font_at_45", "en", [](text_drawer&) {}, 100 * 45.0 / 53 + 20, 65, 45.0 / 53},
        CellCase{"font_width_limit", "en", [](text_drawer& e) { e.max_width_value = 50; }, 70, 46.5, 0.5},
        CellCase{"font_wraps_at_blanks", "en",
                 [](text_drawer& e) {
                   // Eleven characters are 220 font pixels, or 186.8 at 45 / 53, too wide for 150,
                   // so the line breaks at the blank. Two lines of five characters remain, 100
                   // wide and 2 * 53 = 106 high.
                   e.static_text = "AAAAA BBBBB";
                   e.max_width = 150;
                 },
                 100 * 45.0 / 53 + 20, 106 * 45.0 / 53 + 20, 45.0 / 53},
        CellCase{"font_fixed_size", "en", [](text_drawer& e) { e.fixed_size = true; }, 120, 120, 45.0 / 53},
        CellCase{"font_no_border", "en", [](text_drawer& e) { e.surface_border = 0; }, 100 * 45.0 / 53, 45, 45.0 / 53},
        CellCase{"manual_params_keep_scale", "en",
                 [](text_drawer& e) {
                   // The scale set here must survive init_text, which would otherwise come to 45 /
                   // 53 as in the first case.
                   e.set_manual_params = true;
                   e.scale_draw_text = 0.5;
                 },
                 70, 46.5, 0.5},
        CellCase{"empty_text_is_its_border", "en", [](text_drawer& e) { e.static_text = " "; }, 20, 65, 45.0 / 53},
        CellCase{"empty_text_without_border", "en",
                 [](text_drawer& e) {
                   // A line break alone has no width and a symbol height of 0 brings the scale to
                   // 0, so the surface is 0 × 0 while the cell must still be 1 × 1.
                   e.static_text = "\n";
                   e.surface_border = 0;
                   e.symbol_height = 0;
                 },
                 0, 0, 0},
        // Rasteriser path: ink 10..210 × 5..55 measures 200 × 50.
        CellCase{"raster_plain", "ar", [](text_drawer&) {}, 220, 70, 1},
        CellCase{"raster_width_limit", "ar", [](text_drawer& e) { e.max_width_value = 100; }, 110, 35, 0.5},
        CellCase{"raster_fixed_size", "fa",
                 [](text_drawer& e) {
                   // The side is 120 * 0.5 = 60. The ink is 200 wide here and the font text 100,
                   // yet both start from a side of 120, so the text's width doesn't set it.
                   e.fixed_size = true;
                   e.max_width_value = 100;
                 },
                 60, 60, 0.5},
        CellCase{"numbers_in_arabic_use_the_font", "ar", [](text_drawer& e) { e.only_draw_text = true; },
                 100 * 45.0 / 53 + 20, 65, 45.0 / 53}),
    [](const auto& info) { return std::string(info.param.name); });

// Upscaling multiplies letter size and wrap width by 1.6 and divides the draw scale by it: 30
// becomes 48, 1024 becomes 1638.4, and 1 / 1.6 = 0.625 brings the text back to its planned size.
// It has to run before init_text, which hands the enlarged values to the rasteriser. A
// max_width_value of -1 must not be multiplied, or it would turn into -1.6.
TEST_F(TextTest, UpscaledTextRendersLargerAndDrawsAtItsPlannedSize) {
  text_drawer& e = element("ABCDE", "ar");
  e.symbol_height = 30;
  e.max_width = 1024;
  e.upscale_text();
  e.init_text();
  ASSERT_EQ(raster_calls.size(), 1u);
  EXPECT_NEAR(raster_calls[0].letter_size, 48, 1e-9);
  EXPECT_NEAR(raster_calls[0].wrap_width, 1638.4, 1e-9);
  EXPECT_NEAR(e.draw_scale, 0.625, 1e-9);
  EXPECT_EQ(e.max_width_value, -1) << "no limit stays no limit";
}

// Case names for the alignment codes (0, 1, 2).
constexpr const char* kHalignNames[] = {"left", "centre", "right"};
// Both tables are indexed by the code itself, so cases must stay within 0 to 2.
constexpr const char* kValignNames[] = {"top", "middle", "bottom"};

// style is the number the rasteriser must receive. It doesn't follow the order of halign: codes 0,
// 1, 2 give 4, 6, 5. Underlining adds 16, so underlined centred text gives 6 + 16 = 22.
struct StyleCase {
  int halign;
  bool underline;
  int style;
};

std::string style_case_name(const ::testing::TestParamInfo<StyleCase>& info) {
  return std::string(kHalignNames[info.param.halign]) + (info.param.underline ? "_underlined" : "");
}

class TextStyles : public TextTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TextStyles, PassTheAlignmentCodeAndUnderlineBit) {
  text_drawer& e = element("ABC", "fa");
  e.halign = GetParam().halign;
  e.is_underscore = GetParam().underline;
  e.init_text();
  ASSERT_EQ(raster_calls.size(), 1u);
  EXPECT_EQ(raster_calls[0].style, GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextStyles,
                         ::testing::Values(StyleCase{0, false, 4}, StyleCase{1, false, 6}, StyleCase{2, false, 5},
                                           StyleCase{0, true, 20}, StyleCase{1, true, 22}, StyleCase{2, true, 21}),
                         style_case_name);

// The shifts run from the cell's top-left corner to the anchor point and include half the border.
// For centred text that is 10 + 84.906 / 2 = 52.453.
struct AnchorCase {
  int halign, valign;
  double shift_x, shift_y;
};

std::string anchor_case_name(const ::testing::TestParamInfo<AnchorCase>& info) {
  return std::string(kValignNames[info.param.valign]) + "_" + kHalignNames[info.param.halign];
}

class TextAnchors : public TextTest, public ::testing::WithParamInterface<AnchorCase> {};

// Calling init_text by hand makes the shifts readable before the first frame and lets that frame
// draw the cell. Its corner lands at position minus shift, 500 - 52.453 = 447.547 for centred
// text. The copied part has the unrounded width of 104.906, not the cell's 105.
TEST_P(TextAnchors, PutTheAnchorOnThePosition) {
  const AnchorCase& c = GetParam();
  text_drawer& e = element("ABCDE", "en", 500, 300);
  e.halign = c.halign;
  e.valign = c.valign;
  e.init_text();
  EXPECT_NEAR(e.draw_shift_x, c.shift_x, 1e-3);
  EXPECT_NEAR(e.draw_shift_y, c.shift_y, 1e-3);
  step();
  const auto draws = cell_draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_NEAR(draws[0].x, 500 - c.shift_x, 1e-3);
  EXPECT_NEAR(draws[0].y, 300 - c.shift_y, 1e-3);
  EXPECT_NEAR(draws[0].x2, e.surface_width, 1e-9);
  EXPECT_NEAR(draws[0].y2, e.surface_height, 1e-9);
}

// Cell 104.906 × 65 with a border of 20: the text area runs 10 .. 94.906 by 10 .. 55.
INSTANTIATE_TEST_SUITE_P(Cases, TextAnchors,
                         ::testing::Values(AnchorCase{0, 0, 10, 10}, AnchorCase{1, 0, 52.453, 10},
                                           AnchorCase{2, 0, 94.906, 10}, AnchorCase{0, 1, 10, 32.5},
                                           AnchorCase{1, 1, 52.453, 32.5}, AnchorCase{2, 1, 94.906, 32.5},
                                           AnchorCase{0, 2, 10, 55}, AnchorCase{1, 2, 52.453, 55},
                                           AnchorCase{2, 2, 94.906, 55}),
                         anchor_case_name);

// The factors multiply: scale * draw_scale = 2 * 0.5 = 1 is the vertical scale, and scale_w brings
// the horizontal one to 3. The anchor shift of 10 must be scaled along, or a stretched text would
// slide off its position: the corner moves 30 left to x = 170 but 10 up to y = 90.
TEST_F(TextTest, DrawScalesTintsAndPicksTheLayer) {
  text_drawer& e = element("ABCDE", "en", 200, 100);
  e.halign = 0;
  e.valign = 0;
  e.scale = 2;
  e.draw_scale = 0.5;
  e.scale_w = 3;
  e.alpha = 0.4;
  e.image_blend = {255, 0, 0, 255};
  e.draw_in_gui = true;
  e.init_text();
  step();
  const auto draws = cell_draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].layer, gfx::Layer::screen);
  EXPECT_EQ(draws[0].blend, gfx::BlendMode::premultiplied);
  EXPECT_NEAR(draws[0].x, 200 - 10 * 3, 1e-9);
  EXPECT_NEAR(draws[0].y, 100 - 10, 1e-9);
  EXPECT_NEAR(draws[0].xscale, 3, 1e-9);
  EXPECT_NEAR(draws[0].yscale, 1, 1e-9);
  EXPECT_EQ(draws[0].colour, (gfx::Colour{255, 0, 0, 255}));
  EXPECT_NEAR(draws[0].alpha, 0.4, 1e-9);
}

// The element holds its angle in radians, the draw record in degrees. The corner's offset has to
// turn together with the picture, so half a turn makes minus the shift into plus the shift.
TEST_F(TextTest, TurnedTextTurnsAboutItsPosition) {
  text_drawer& e = element("ABCDE", "en", 200, 100);
  e.angle = std::numbers::pi;
  e.init_text();
  step();
  const auto draws = cell_draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_NEAR(draws[0].angle, 180, 1e-9);
  // Half a turn puts the cell's top-left corner as far past the position as it was before it.
  EXPECT_NEAR(draws[0].x, 200 + e.draw_shift_x, 1e-6);
  EXPECT_NEAR(draws[0].y, 100 + e.draw_shift_y, 1e-6);
}

struct OutlineCase {
  double outline_width;
  double offset;  // expected d in pixels
};

// Test names can't hold a decimal point, so the width is cut to a whole number; 3 and 3.5 would
// clash.
std::string outline_case_name(const ::testing::TestParamInfo<OutlineCase>& info) {
  const int width = static_cast<int>(info.param.outline_width);
  return width == 0 ? "no_outline" : "outline_" + std::to_string(width);
}

class TextOutlines : public TextTest, public ::testing::WithParamInterface<OutlineCase> {};

// The order matters: the text comes last so that it covers the copies. A width of 0 still makes
// nine draws, the eight copies lying at offset 0 under the text. A width of 3 puts them 3 * 45 /
// 53 = 2.547 pixels away, as the offset shrinks with the text.
TEST_P(TextOutlines, DrawEightCopiesThenTheText) {
  text_drawer& e = element("ABCDE", "en");
  e.halign = 0;
  e.outline_width = GetParam().outline_width;
  e.color_outline = {31, 36, 64, 255};
  e.color_text = {250, 240, 10, 255};
  e.init_text();
  ASSERT_EQ(font_draws.size(), 9u);
  // Draws are recorded in page coordinates, so the text starts at the cell's place on the page
  // plus half the border.
  const double ox = e.struct_info_draw->x_shift + 10, oy = e.struct_info_draw->y_shift + 10;
  const double d = GetParam().offset;
  // Clockwise from the top left. Corner copies move by d on both axes, so they lie further out
  // than the side ones.
  const int order[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(font_draws[i].x, ox + order[i][0] * d, 1e-9) << i;
    EXPECT_NEAR(font_draws[i].y, oy + order[i][1] * d, 1e-9) << i;
    EXPECT_EQ(font_draws[i].colour, e.color_outline) << i;
  }
  EXPECT_NEAR(font_draws[8].x, ox, 1e-9);
  EXPECT_EQ(font_draws[8].colour, e.color_text);
  for (const auto& draw : font_draws) {
    EXPECT_EQ(draw.target, e.struct_info_draw->parent_id.lock()->surface_id) << "drawn into the page";
    EXPECT_NEAR(draw.scale, 45.0 / 53, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextOutlines, ::testing::Values(OutlineCase{0, 0}, OutlineCase{3, 3 * 45.0 / 53}),
                         outline_case_name);

// The line stays inside the border: in a cell 65 high its y is 65 - 10 - 3 = 52 below the cell's
// top, where 10 is half the border and 3 the line's thickness.
TEST_F(TextTest, UnderlineRunsAlongTheBottomOfTheTextArea) {
  text_drawer& e = element("ABCDE", "en");
  e.is_underscore = true;
  e.init_text();
  const auto& records = null_renderer().records();
  const auto line = std::find_if(records.begin(), records.end(),
                                 [](const gfx::DrawRecord& r) { return r.kind == gfx::DrawKind::line; });
  ASSERT_NE(line, records.end());
  const auto& cell = *e.struct_info_draw;
  EXPECT_NEAR(line->x, cell.x_shift + 10, 1e-9);
  EXPECT_NEAR(line->x2, cell.x_shift + e.surface_width - 10, 1e-9);
  EXPECT_NEAR(line->y, cell.y_shift + 65 - 10 - 3, 1e-9);
  EXPECT_NEAR(line->xscale, 3, 1e-9) << "3 pixels wide";
}

// The outline is drawn into the target on top of the stack, so the test pushes one of its own and
// clears the records after that, to see just the draws of the outline.
TEST_F(TextTest, SpriteOutlineGoesThroughWorkTargetsAndFreesThem) {
  const RasterisedText sprite = sprite_from_picture(fake_picture("ABC", ink));
  const gfx::TargetId into = session().renderer().create_target(400, 200);
  ASSERT_TRUE(session().renderer().push_target(into));
  null_renderer().clear_records();
  draw_sprite_outline(sprite.image, 200, 100, 1, 1, 0, gfx::c_white, 1, 6 * 0.7, false, 0, {31, 36, 64, 255}, 0.5, 1, 1,
                      0.3);
  session().renderer().pop_target();
  const auto& u = null_renderer().uniforms();
  ASSERT_TRUE(u.contains("u_thickness"));
  EXPECT_NEAR(u.at("u_thickness").x, 6 * 0.7, 1e-5);
  EXPECT_NEAR(u.at("u_tolerance").x, 0.3, 1e-6);
  EXPECT_NEAR(u.at("u_line_color").w, 0.5, 1e-6);
  EXPECT_NEAR(u.at("u_line_color").x, 31 / 255.0, 1e-6);
  int work_targets_left = 0;
  // Looks up ids 1 to 63 and leaves out the test's own target, which is still alive.
  for (gfx::TargetId t = 1; t < 64; ++t) {
    if (t != into && null_renderer().target_exists(t)) ++work_targets_left;
  }
  EXPECT_EQ(work_targets_left, 0) << "the outline frees its work targets";
  int drawn_into = 0;
  for (const auto& r : null_renderer().records()) drawn_into += r.target == into && r.kind == gfx::DrawKind::target;
  EXPECT_EQ(drawn_into, 1) << "the finished outline is drawn once";
  RasterisedText gone = sprite;
  delete_text_sprite(gone);
}

// The line is worked into the picture before it reaches the page, so the shader and its work
// targets stay out of play. The picture without the line is kept too, and a new outline colour is
// applied to that without asking the rasteriser again.
TEST_F(TextTest, RasterisedOutlinedTextIsOneFinishedPictureDrawnOnceIntoItsCell) {
  text_drawer& e = element("ABC", "ar");
  e.outline_width = 6;
  e.outline_alpha = 0.5;
  e.color_outline = {31, 36, 64, 255};
  null_renderer().clear_records();
  e.init_text();
  EXPECT_FALSE(null_renderer().uniforms().contains("u_thickness")) << "no outline shader pass";
  const gfx::TargetId page = e.struct_info_draw->parent_id.lock()->surface_id;
  for (gfx::TargetId t = 1; t < 64; ++t) {
    if (t == page) continue;
    EXPECT_FALSE(null_renderer().target_exists(t)) << "work target " << t;
  }
  std::vector<gfx::DrawRecord> into_page;
  for (const auto& r : null_renderer().records()) {
    if (r.target == page && r.kind != gfx::DrawKind::clear_rect) into_page.push_back(r);
  }
  ASSERT_EQ(into_page.size(), 1u) << "the text and its line in one draw";
  // d refers into the test's own copy of the records, so it stays valid when the renderer's
  // records are cleared below.
  const gfx::DrawRecord& d = into_page[0];
  EXPECT_EQ(d.kind, gfx::DrawKind::image);
  EXPECT_EQ(d.blend, gfx::BlendMode::premultiplied) << "its colour is already times its alpha";
  EXPECT_NE(d.image, e.sprite_text.image);
  EXPECT_NEAR(d.x, e.struct_info_draw->x_shift + e.surface_width / 2, 1e-9);
  EXPECT_NEAR(d.y, e.struct_info_draw->y_shift + e.surface_height / 2, 1e-9);
  // Grown by the line's reach, 6 × 0.7 = 4.2 → 5 pixels on each side, origin kept on the ink.
  const gfx::ImageInfo& outlined = session().renderer().images().info(d.image);
  const gfx::ImageInfo& picture = session().renderer().images().info(e.sprite_text.image);
  EXPECT_EQ(outlined.width, picture.width + 10);
  EXPECT_EQ(outlined.height, picture.height + 10);
  EXPECT_NEAR(outlined.xorigin, picture.xorigin + 5, 1e-9);
  EXPECT_NEAR(outlined.yorigin, picture.yorigin + 5, 1e-9);

  // A rebuilt page draws the same finished picture again; a new outline colour makes a new one.
  session().renderer().lose_all_targets();
  // Losing the targets takes the page's content but not the images, so the next step can redraw
  // the cell from the finished picture.
  null_renderer().clear_records();
  step(1);
  const gfx::ImageId first = d.image;
  auto drawn_images = [&] {
    std::vector<gfx::ImageId> out;
    for (const auto& r : null_renderer().records()) {
      // Draws to the screen are copies of cells; the question here is which picture went into the
      // page.
      if (r.kind == gfx::DrawKind::image && r.target != gfx::screen_target) out.push_back(r.image);
    }
    return out;
  };
  EXPECT_EQ(drawn_images(), std::vector<gfx::ImageId>{first});
  e.color_outline = {200, 0, 0, 255};
  null_renderer().clear_records();
  e.init_text(true);
  const std::vector<gfx::ImageId> again = drawn_images();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NE(again[0], first);
  EXPECT_FALSE(session().renderer().images().exists(first)) << "the old outlined picture is freed";
  EXPECT_EQ(raster_calls.size(), 1u) << "the rasteriser ran once";
}

// A lost page is rebuilt from the picture the element still holds, and this takes a frame in which
// nothing is drawn, so two steps leave one draw. refresh_text brings another text and has to
// rasterise again.
TEST_F(TextTest, ArabicRefreshMakesANewPictureAndARebuildReusesIt) {
  text_drawer& e = element("first", "ar");
  e.init_text();
  ASSERT_EQ(raster_calls.size(), 1u);
  const gfx::ImageId first = e.sprite_text.image;
  session().renderer().lose_all_targets();
  step(2);
  EXPECT_EQ(raster_calls.size(), 1u) << "a rebuilt page reuses the picture";
  EXPECT_EQ(cell_draws().size(), 1u) << "nothing drawn while rebuilding, then the text again";
  refresh_text(e, "second");
  ASSERT_EQ(raster_calls.size(), 2u);
  EXPECT_EQ(raster_calls[1].text, "second");
  EXPECT_FALSE(session().renderer().images().exists(first)) << "the old picture is freed";
}

// The test doesn't clear the records between the steps, but the first step left no cell draw, so
// the count of 1 belongs to the second.
TEST_F(TextTest, ElementWithoutInitTextShowsFromItsSecondFrame) {
  element("ABCDE");
  step();
  EXPECT_TRUE(cell_draws().empty());
  step();
  EXPECT_EQ(cell_draws().size(), 1u);
}

TEST_F(TextTest, EmptyTextAndKeyShowTheMissingKeyMessage) {
  text_drawer& e = element("");
  e.init_text();
  EXPECT_EQ(e.static_text, locale::missing_key_text);
}

TEST_F(TextTest, BlankRasterisedTextGetsABorderCellAndNoPictureDraw) {
  text_drawer& e = element("", "ar");
  e.string_name = "";
  e.static_text = "";
  // This rasteriser ignores its text: an empty static_text is replaced by the missing-key message,
  // for which fake_picture would give ink.
  fonts().set_rasteriser([](std::string_view, double, int, double) { return text::blank_picture(); });
  e.outline_width = 4;
  e.init_text();
  // Without ink the surface is the border alone. The font path differs: a blank there keeps its
  // line height and gives 20 × 65.
  EXPECT_NEAR(e.surface_width, 20, 1e-9);
  EXPECT_NEAR(e.surface_height, 20, 1e-9);
  EXPECT_FALSE(e.sprite_text.has_ink);
  for (const auto& r : null_renderer().records()) {
    EXPECT_NE(r.kind, gfx::DrawKind::image) << "nothing to draw for a blank picture";
  }
}

TEST_F(TextTest, RestoringIntoACellOfAnotherSizeTakesANewCell) {
  text_drawer& e = element("ABC", "ar");
  e.init_text();
  const auto first = e.struct_info_draw;
  // The fixture's rasteriser reads ink at the time of the call, so this takes effect at the next
  // init_text. Columns 10 to 410 measure 400 and need a cell of 420, where the first had 220.
  ink = {500, 80, 10, 410, 5, 55};  // the new text is wider
  e.static_text = "ABCDEF";
  e.init_text(true);
  EXPECT_NE(e.struct_info_draw, first);
  EXPECT_EQ(e.struct_info_draw->width, 420);
  EXPECT_EQ(text_atlas().surface_nodes_list[0]->idle_cells(), 1) << "the old cell is left idle";
}

// "2500" is a character longer than "100", but the side of a fixed-size cell doesn't follow the
// text, so the old cell still fits.
TEST_F(TextTest, RestoringAFixedSizeTextKeepsItsCell) {
  text_drawer& e = element("100", "en");
  e.fixed_size = true;
  e.init_text();
  const auto first = e.struct_info_draw;
  e.static_text = "2500";
  e.init_text(true);
  EXPECT_EQ(e.struct_info_draw, first);
}

TEST_F(TextTest, TextTallerThanAPageShrinksToFitOnOnePage) {
  std::string tall;
  // The last line break opens an empty line, hence 61. They are 61 * 53 = 3233 font pixels high,
  // or 2745 at 45 / 53, so the scale has to drop to fit 2048.
  for (int i = 0; i < 60; ++i) tall += "A\n";  // 61 lines of 53 font pixels
  text_drawer& font_text_element = element(tall, "en");
  font_text_element.init_text();
  // Rows 0 to 2999 measure 2999, with the border 3019, so the rasteriser path has to shrink its
  // text as well.
  ink = {100, 3000, 0, 99, 0, 2999};
  text_drawer& raster_text_element = element("tall", "ar");
  raster_text_element.init_text();
  for (text_drawer* e : {&font_text_element, &raster_text_element}) {
    ASSERT_TRUE(e->struct_info_draw);
    EXPECT_LE(e->struct_info_draw->height, 2048);
    EXPECT_FALSE(e->struct_info_draw->parent_id.expired()) << "placed";
  }
  EXPECT_NEAR(font_text_element.surface_height, 2048, 0.02);
  EXPECT_NEAR(raster_text_element.surface_height, 2048, 0.02);
  EXPECT_EQ(text_atlas().surface_nodes_list.size(), 1u) << "both narrow columns share the first shelf";
}

}  // namespace
}  // namespace br::ui::test
