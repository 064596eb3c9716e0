// Pixel tests of the GL renderer under the offscreen driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "gl_fixture.h"
#include "platform/core/log.h"
#include "platform/gfx/gl_renderer.h"
#include "support/log_capture.h"

namespace br::gfx::testing {
namespace {

// Draws small scenes through the fixture's renderer r_, then reads single pixels back and compares
// them with colours worked out by hand. The usual path is begin(), some draws, end_frame() and
// screen(); tests of render targets also read a target directly with target() once it is popped.
// Pixels that should hold pure 0 or 255 channels are compared exactly, while near() allows for
// rounding where part alpha is blended. The last two tests count draw calls, which checks how
// draws are gathered into batches.
const Rgba red{255, 0, 0, 255};
const Rgba green{0, 255, 0, 255};
const Rgba blue{0, 0, 255, 255};
const Rgba black{0, 0, 0, 255};

using GlPixels = GlFixture;

TEST_F(GlPixels, TargetKeepsContentAcrossFramesAndIsRebuiltAfterLoss) {
  // An owner in the way game code keeps one: create when missing, fill once.
  TargetId t = 0;
  // Counts rebuilds, since a target quietly made again each frame would show the same pixels as
  // one that was kept.
  int fills = 0;
  auto ensure = [&] {
    // The starting id 0 must read as missing, so that the first call creates the target.
    if (r_->target_exists(t)) return;
    t = r_->create_target(16, 16);
    // ASSERT_TRUE returns from the lambda alone, so after a failed push the test body still goes
    // on.
    ASSERT_TRUE(r_->push_target(t));
    // Paints the left half only. Drawn at (10, 10), the blue covers screen x 10 to 18, so x 12 is
    // blue, while x 20 falls in the unpainted half.
    r_->draw_rectangle(0, 0, 8, 16, {0, 0, 255, 255}, 1);
    r_->pop_target();
    ++fills;
  };
  for (int frame = 0; frame < 3; ++frame) {
    begin();
    ensure();
    r_->draw_target(t, 10, 10, 1, 1, 0, c_white, 1);
    r_->end_frame();
    const Readback s = screen();
    EXPECT_EQ(s.at(12, 12), blue) << "frame " << frame;
    EXPECT_EQ(s.at(20, 12), black) << "frame " << frame;
  }
  EXPECT_EQ(fills, 1);
  // t keeps its old id here, but the id no longer names a target, so the next ensure() has to
  // create and fill again.
  r_->lose_all_targets();
  EXPECT_FALSE(r_->target_exists(t));
  begin();
  r_->draw_target(t, 10, 10, 1, 1, 0, c_white, 1);  // lost: draws nothing
  r_->end_frame();
  EXPECT_EQ(screen().at(12, 12), black);
  begin();
  ensure();
  r_->draw_target(t, 10, 10, 1, 1, 0, c_white, 1);
  r_->end_frame();
  EXPECT_EQ(fills, 2);
  EXPECT_EQ(screen().at(12, 12), blue);
}

TEST_F(GlPixels, TargetRowsKeepTopAtTopAndNestedTargetsRestoreProjection) {
  begin();
  const TargetId outer = r_->create_target(32, 32);
  const TargetId inner = r_->create_target(8, 8);
  ASSERT_TRUE(r_->push_target(outer));
  // Clears to alpha 0, so that the middle, which no draw touches, can be told from drawn black by
  // its alpha at (5, 15).
  r_->clear(c_black, 0);
  r_->draw_rectangle(0, 0, 32, 4, {255, 0, 0, 255}, 1);  // top band
  ASSERT_TRUE(r_->push_target(inner));
  r_->clear({0, 255, 0, 255}, 1);
  r_->pop_target();
  // Targets nest as a stack: a pop goes back to the target below, not straight to the screen.
  EXPECT_EQ(r_->current_target(), outer);
  // Has to come after the inner pop: under the 8 × 8 projection, y 28 to 32 would lie outside the
  // target.
  r_->draw_rectangle(0, 28, 32, 32, {0, 0, 255, 255}, 1);  // bottom band, outer projection
  // Covers 12 to 20 on both axes of outer, so (15, 15) turns green and (5, 15) stays clear.
  r_->draw_target(inner, 12, 12, 1, 1, 0, c_white, 1);
  r_->pop_target();
  // Read while the frame is still open: the draws into outer must have landed by now, and the read
  // must not upset the draws that follow.
  const Readback t = target(outer);
  EXPECT_EQ(t.at(5, 1), red);
  EXPECT_EQ(t.at(5, 30), blue);
  EXPECT_EQ(t.at(15, 15), green);
  EXPECT_EQ(t.at(5, 15)[3], 0);
  // Composing must keep the row order too. A vertical flip at this step would swap the red at y 1
  // with the blue at y 30.
  r_->draw_target(outer, 0, 0, 1, 1, 0, c_white, 1);
  r_->end_frame();
  const Readback s = screen();
  EXPECT_EQ(s.at(5, 1), red);
  EXPECT_EQ(s.at(5, 30), blue);
  EXPECT_EQ(s.at(15, 15), green);
}

TEST_F(GlPixels, EraseBlendCutsAHole) {
  begin();
  const TargetId t = r_->create_target(16, 16);
  r_->push_target(t);
  r_->clear({255, 255, 0, 255}, 1);
  r_->set_blend_mode(BlendMode::erase);
  // Erase removes what is there in proportion to the source alpha. At full alpha all four channels
  // drop to 0, colour included.
  r_->draw_rectangle(4, 4, 8, 8, c_white, 1);
  r_->set_blend_mode(BlendMode::normal);
  r_->pop_target();
  const Readback px = target(t);
  EXPECT_EQ(px.at(5, 5), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(px.at(1, 1), (Rgba{255, 255, 0, 255}));
  // Blue is laid down first so that a real hole shows blue, which a spot merely painted black
  // would not.
  r_->draw_rectangle(0, 0, 64, 64, {0, 0, 255, 255}, 1);
  r_->draw_target(t, 0, 0, 1, 1, 0, c_white, 1);
  r_->end_frame();
  const Readback s = screen();
  EXPECT_EQ(s.at(5, 5), blue) << "the background shows through the hole";
  EXPECT_EQ(s.at(1, 1), (Rgba{255, 255, 0, 255}));
}

TEST_F(GlPixels, ColourOnlyMaskKeepsAlpha) {
  begin();
  const TargetId t = r_->create_target(8, 8);
  r_->push_target(t);
  r_->clear(c_black, 0);
  // Sets alpha 0.5 for x 0 to 4 and leaves 0 for the rest, so the two halves show whether the next
  // draw touches alpha.
  r_->clear_rect(0, 0, 4, 8, {255, 255, 255, 255}, 0.5);
  // While this is on, draws write red, green and blue and leave alpha as it was. The opaque red
  // therefore ends with alpha 128 on the left (0.5 × 255, rounded) and 0 on the right.
  r_->set_colour_only(true);
  r_->draw_rectangle(0, 0, 8, 8, {255, 0, 0, 255}, 1);
  r_->set_colour_only(false);
  r_->pop_target();
  const Readback px = target(t);
  EXPECT_TRUE(near(px.at(1, 1), {255, 0, 0, 128})) << px.at(1, 1);
  EXPECT_TRUE(near(px.at(6, 1), {255, 0, 0, 0})) << px.at(6, 1);
}

TEST_F(GlPixels, SeparateAlphaFillsTargetsThatComposePremultiplied) {
  begin();
  const TargetId t = r_->create_target(8, 8);
  r_->push_target(t);
  r_->clear(c_black, 0);
  // Weights colour by the source alpha but not alpha itself, so over a clear target both come to
  // 255 × 0.5, about 128. The normal mode would weight alpha twice and leave 0.25, about 64.
  r_->set_blend_mode(BlendMode::normal_separate_alpha);
  r_->draw_rectangle(0, 0, 8, 8, {255, 0, 0, 255}, 0.5);
  r_->pop_target();
  EXPECT_TRUE(near(target(t).at(2, 2), {128, 0, 0, 128})) << "alpha not squared";
  r_->clear({0, 0, 255, 255}, 1);
  // The target's colour already carries its alpha, so it is added without weighting again: red
  // stays 128, and blue keeps 255 − 128 = 127.
  r_->set_blend_mode(BlendMode::premultiplied);
  r_->draw_target(t, 0, 0, 1, 1, 0, c_white, 1);
  r_->draw_target(t, 8, 0, 1, 1, 0, c_white, 0.5);  // the tint's alpha scales colour too
  r_->end_frame();
  const Readback s = screen();
  EXPECT_TRUE(near(s.at(2, 2), {128, 0, 127, 255})) << s.at(2, 2);
  // The half tint takes red and alpha from 128 to 64, which leaves 255 − 64 = 191 of the blue.
  EXPECT_TRUE(near(s.at(10, 2), {64, 0, 191, 255})) << s.at(10, 2);
}

TEST_F(GlPixels, NineSliceTilesItsCentre) {
  begin();
  // 12 × 12 image, 4-pixel margins: the 4-wide centre (red | blue halves) repeats across a
  // 10-wide middle as 4 + 4 + a cut 2.
  r_->draw_nine_slice(r_->image("spr_slice"), 0, 10, 10, 18, 12, {4, 4, 4, 4}, c_white, 1);
  r_->end_frame();
  const Readback s = screen();
  struct Case {
    int x;
    Rgba expected;
  };
  // The slice spans x 10 to 28: left margin 10 to 14, middle 14 to 24, right margin 24 to 28.
  // Copies of the centre start at 14, 18 and 22, each with two red pixels and then two blue, so
  // the last one, cut to 2, shows red only. x 28 is one past the edge, and row 16 lies in the
  // middle band, y 14 to 18.
  const Case row[] = {{11, green}, {14, red}, {17, blue},  {18, red},   {21, blue},
                      {22, red},   {23, red}, {25, green}, {27, green}, {28, black}};
  for (const Case& c : row) EXPECT_EQ(s.at(c.x, 16), c.expected) << "x " << c.x;
  EXPECT_EQ(s.at(14, 11), green) << "top edge";
}

TEST_F(GlPixels, RotatedImageTurnsAboutItsOrigin) {
  // spr_red is 20 × 10 with its origin at the middle of its left edge (0, 5).
  struct Case {
    // In degrees, counter-clockwise as seen on the screen although y grows downwards: with the
    // origin at (30, 30), 90 moves the far end from x 50 to y 10.
    double angle;
    int inside_x, inside_y, outside_x, outside_y;
  };
  // The outside point lies across the origin from the inside one, so a turn in the wrong direction
  // fails both checks.
  const Case cases[] = {
      {0, 40, 30, 20, 30},    // points right
      {90, 30, 15, 30, 40},   // counter-clockwise: points up
      {-90, 30, 45, 30, 20},  // clockwise: points down
      {180, 15, 30, 40, 30},  // points left
  };
  for (const Case& c : cases) {
    begin();
    r_->draw_image_ext(r_->image("spr_red"), 0, 30, 30, 1, 1, c.angle, c_white, 1);
    r_->end_frame();
    const Readback s = screen();
    EXPECT_EQ(s.at(c.inside_x, c.inside_y), red) << "angle " << c.angle;
    EXPECT_EQ(s.at(c.outside_x, c.outside_y), black) << "angle " << c.angle;
  }
}

TEST_F(GlPixels, FramesScaleColourAndAlpha) {
  begin();
  const ImageId two = r_->image("spr_two");
  r_->draw_image_ext(two, 1, 10, 10, 2, 2, 0, c_white, 1);                           // blue, 8 × 8 about (10, 10)
  r_->draw_image_ext(two, 2, 30, 10, 1, 1, 0, c_white, 1);                           // frame 2 wraps to 0: red
  r_->draw_image_ext(two, 0, 50, 10, 1, 1, 0, c_white, 0.5);                         // half red over black
  r_->draw_image_ext(r_->image("spr_red"), 0, 0, 40, 1, 1, 0, {0, 255, 0, 255}, 1);  // tinted
  r_->end_frame();
  const Readback s = screen();
  // Scaling works about the origin: 8 × 8 about (10, 10) covers 6 to 14, so 7 is in and 5 is out.
  EXPECT_EQ(s.at(7, 7), blue);
  EXPECT_EQ(s.at(5, 5), black);
  EXPECT_EQ(s.at(30, 10), red);
  // Normal blending weights the alpha channel by the source alpha too: 0.5² + 1 × 0.5.
  EXPECT_TRUE(near(s.at(50, 10), {128, 0, 0, 191})) << s.at(50, 10);
  EXPECT_EQ(s.at(5, 40), black) << "red × green tint is black";
}

TEST_F(GlPixels, SceneLayerFollowsTheCamera) {
  r_->begin_frame(width, height);
  View v;
  v.camera = {100, 100, 64, 64, 2};  // shows (116, 116)–(148, 148) over the window
  v.screen_width = v.screen_height = 64;
  r_->set_view(v);
  r_->clear(c_black, 1);
  // A scene point x lands at (x − 116) × 2, so 116 to 120 fills window pixels 0 to 8: 7 is red and
  // 9 is black.
  r_->draw_rectangle(116, 116, 120, 120, {255, 0, 0, 255}, 1);
  // From here on coordinates are window pixels. Through the camera, 60 to 64 would fall outside
  // the window altogether.
  r_->set_layer(Layer::screen);
  r_->draw_rectangle(60, 60, 64, 64, {0, 0, 255, 255}, 1);
  r_->end_frame();
  const Readback s = screen();
  EXPECT_EQ(s.at(1, 1), red);
  EXPECT_EQ(s.at(7, 7), red);
  EXPECT_EQ(s.at(9, 9), black);
  EXPECT_EQ(s.at(62, 62), blue);
}

TEST_F(GlPixels, ShaderUniformsAndFallbackToPlain) {
  begin();
  const ShaderId fill = r_->shader("fill_colour");
  // shader() falls back to plain_shader on a fault, so without this check a failed compile would
  // only show up later as a wrong colour.
  ASSERT_NE(fill, plain_shader);
  r_->set_shader(fill);
  // Set once its shader is in force. The rectangle itself is red, so green at (4, 4) proves that
  // the shader ran and received this value.
  r_->set_uniform("u_fill", Uniform4{0, 1, 0, 1});
  r_->draw_rectangle(0, 0, 8, 8, {255, 0, 0, 255}, 1);
  // The rectangle already drawn must keep the fill shader, even though the switch comes before the
  // frame ends.
  r_->set_shader(plain_shader);
  r_->draw_rectangle(8, 0, 16, 8, {255, 0, 0, 255}, 1);
  r_->end_frame();
  const Readback s = screen();
  EXPECT_EQ(s.at(4, 4), green);
  EXPECT_EQ(s.at(12, 4), red);
}

TEST_F(GlPixels, BrokenShaderLogsAndDrawsPlain) {
  // Drops the fixture's renderer first, so that the one made below is the only one alive and
  // starts with the broken file in place.
  r_.reset();
  // The temporary stream closes at the end of this statement, so the text is on disk before a
  // renderer can read it.
  std::ofstream(root_ / "shaders" / "broken.fsh") << "#version 300 es\nvoid main() { nonsense; }\n";
  // Set up before the renderer, so it also catches lines logged while that starts. The reference
  // below follows the live list and sees later lines.
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  r_ = make_gl_renderer(root_.string());
  ASSERT_NE(r_, nullptr);
  // Shaders compile when first asked for: the fault shows then, once.
  EXPECT_EQ(r_->shader("broken"), plain_shader);
  // The failure is remembered by name: asking again gives the same fallback and adds no second log
  // line.
  EXPECT_EQ(r_->shader("broken"), plain_shader);
  ASSERT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("broken") != std::string::npos; }),
            1);
  begin();
  r_->set_shader(r_->shader("broken"));
  r_->draw_rectangle(0, 0, 8, 8, {255, 0, 0, 255}, 1);
  r_->end_frame();
  EXPECT_EQ(screen().at(4, 4), red);
}

TEST_F(GlPixels, VertexBufferListsAndStrips) {
  // Each vertex holds position, colour and texture coordinates. A list spells out both triangles,
  // so corners (0, 0) and (8, 8) appear twice; the strip below needs just its four corners, in
  // zigzag order.
  const std::vector<Vertex> quad_list{{0, 0, 255, 0, 0, 255, 0, 0}, {8, 0, 255, 0, 0, 255, 1, 0},
                                      {8, 8, 255, 0, 0, 255, 1, 1}, {0, 0, 255, 0, 0, 255, 0, 0},
                                      {8, 8, 255, 0, 0, 255, 1, 1}, {0, 8, 255, 0, 0, 255, 0, 1}};
  const std::vector<Vertex> strip{{20, 0, 0, 0, 255, 255, 0, 0},
                                  {20, 8, 0, 0, 255, 255, 0, 1},
                                  {28, 0, 0, 0, 255, 255, 1, 0},
                                  {28, 8, 0, 0, 255, 255, 1, 1}};
  // The span views the vector's memory and does not own it, so the vector must outlive its use.
  // Both vectors here last to the end of the test.
  auto bytes = [](const std::vector<Vertex>& v) {
    return std::span(reinterpret_cast<const std::uint8_t*>(v.data()), v.size() * sizeof(Vertex));
  };
  const VertexBufferId list_buffer = r_->create_vertex_buffer(bytes(quad_list));
  const VertexBufferId strip_buffer = r_->create_vertex_buffer(bytes(strip));
  begin();
  r_->draw_vertex_buffer(list_buffer, Primitive::triangle_list, r_->named_texture("tex_white"));
  // Texture 0 draws the vertex colours alone, the same result the list gets from a white texture.
  r_->draw_vertex_buffer(strip_buffer, Primitive::triangle_strip, 0);
  r_->end_frame();
  const Readback s = screen();
  EXPECT_EQ(s.at(4, 4), red);
  EXPECT_EQ(s.at(24, 4), blue);
  EXPECT_EQ(s.at(14, 4), black);
  r_->free_vertex_buffer(list_buffer);
  r_->free_vertex_buffer(list_buffer);  // idempotent
}

TEST_F(GlPixels, PerVertexColourStripAndRoundLine) {
  begin();
  // Red on the left edge fades to blue on the right. The centre of pixel 1 is x 1.5, so its red is
  // 255 × (1 − 1.5 / 40), about 245; hence a threshold and not an exact match.
  const std::vector<Vertex> strip{{0, 0, 255, 0, 0, 255, 0, 0},
                                  {0, 10, 255, 0, 0, 255, 0, 0},
                                  {40, 0, 0, 0, 255, 255, 0, 0},
                                  {40, 10, 0, 0, 255, 255, 0, 0}};
  r_->draw_vertices(0, Primitive::triangle_strip, strip);
  // Width 8 covers y 36 to 44, and each round cap adds a half disc of radius 4, reaching back to x
  // 6. (7, 40) is inside the cap, while (7, 35) is above it.
  r_->draw_line(10, 40, 40, 40, 8, {0, 255, 0, 255}, 1, true);
  r_->end_frame();
  const Readback s = screen();
  EXPECT_GT(s.at(1, 5)[0], 240);
  EXPECT_GT(s.at(39, 5)[2], 240);
  EXPECT_EQ(s.at(7, 40), green) << "round cap beyond the start point";
  EXPECT_EQ(s.at(7, 35), black);
  EXPECT_EQ(s.at(25, 43), green);
}

TEST_F(GlPixels, CaptureScreenIntoTarget) {
  begin();
  r_->draw_rectangle(0, 0, 10, 5, {255, 0, 0, 255}, 1);
  // Two colours, one above the other, expose a flipped copy: GL counts window rows from the
  // bottom, while y here grows downwards.
  r_->draw_rectangle(0, 5, 10, 10, {0, 0, 255, 255}, 1);
  const TargetId t = r_->create_target(10, 10);
  // The frame is still open, so both rectangles must have reached the screen before the copy is
  // taken, not be waiting in a batch.
  r_->capture_screen(t, 0, 0, 10, 10);
  const Readback px = target(t);
  EXPECT_EQ(px.at(2, 2), red);
  EXPECT_EQ(px.at(2, 7), blue);
}

TEST_F(GlPixels, BatchFlushesOnlyOnStateChanges) {
  begin();
  const ImageId a = r_->image("spr_red"), b = r_->image("spr_two");
  for (int i = 0; i < 50; ++i) r_->draw_image(i % 2 ? a : b, 0, i, i);  // one page: one batch
  r_->draw_rectangle(0, 0, 1, 1, c_white, 1);  // the white texture joins it as a second texture
  // The switch itself sends nothing; it is the next draw, in a mode other than that of the queued
  // ones, that ends the first batch.
  r_->set_blend_mode(BlendMode::additive);
  r_->draw_rectangle(0, 0, 1, 1, c_white, 1);  // a second batch
  r_->set_blend_mode(BlendMode::additive);     // no change
  r_->draw_rectangle(2, 2, 3, 3, c_white, 1);
  r_->set_shader(r_->shader("shd_vertex_pos"));
  r_->draw_rectangle(2, 2, 3, 3, c_white, 1);  // third
  r_->end_frame();
  // Read after end_frame(), when the last batch has been sent: one batch in normal mode, one
  // additive, and one with the other shader.
  EXPECT_EQ(r_->draw_calls(), 3);
}

TEST_F(GlPixels, ModeSwitchedAwayAndBackBetweenDrawsKeepsOneBatch) {
  begin();
  // As text cells are drawn: each switches to its mode and back, with nothing drawn between.
  for (int i = 0; i < 20; ++i) {
    // The mode has to be compared when something is drawn, not when it is set: flushing at each
    // switch would make 20 draw calls of these rectangles.
    r_->set_blend_mode(BlendMode::premultiplied);
    r_->draw_rectangle(i, 0, i + 1, 1, c_white, 1);
    r_->set_blend_mode(BlendMode::normal);
  }
  r_->end_frame();
  EXPECT_EQ(r_->draw_calls(), 1);

  begin();
  // A draw in another mode between two of the first still ends the batch, and each batch
  // renders with the mode it was drawn in.
  const TargetId t = r_->create_target(32, 32);
  r_->push_target(t);
  r_->clear(c_black, 0);
  r_->draw_rectangle(0, 0, 32, 32, {0, 0, 255, 255}, 1);
  r_->set_blend_mode(BlendMode::erase);
  r_->draw_rectangle(4, 4, 8, 8, c_white, 1);
  r_->set_blend_mode(BlendMode::normal);
  r_->draw_rectangle(20, 20, 24, 24, {255, 0, 0, 255}, 1);
  r_->pop_target();
  // The count starts afresh with each frame and leaves out the clear: blue, erase and red make 3.
  // pop_target() has already sent what was queued, so the number is complete before the frame
  // ends.
  EXPECT_EQ(r_->draw_calls(), 3);
  const Readback px = target(t);
  EXPECT_EQ(px.at(5, 5), (Rgba{0, 0, 0, 0})) << "erased";
  // The last rectangle is back in normal mode; drawn with erase still in force, it would have left
  // a hole here.
  EXPECT_EQ(px.at(21, 21), red);
  EXPECT_EQ(px.at(28, 28), (Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace br::gfx::testing
