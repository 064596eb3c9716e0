// The recording backend keeps what game code drew, where and how.
#include <gtest/gtest.h>

#include <filesystem>

#include "gl_fixture.h"
#include "platform/gfx/null_renderer.h"

namespace br::gfx::testing {
namespace {

// Runs the recording renderer, which needs no GPU, and checks the list of draw records it keeps. A
// record holds the state in force when the draw was made, so the target, shader and blend mode set
// beforehand can be read from it, and later changes leave it alone. Records stand in drawing
// order: first the image drawn into the target, then the target drawn to the screen. Draws from a
// lost target or a freed vertex buffer add no record.
TEST(NullRenderer, RecordsImageDrawsWithTargetShaderAndBlend) {
  const auto root = make_test_data_root();
  NullRenderer r(root.string());
  // The folder can go already: the sizes and frame counts used below come from what the
  // constructor read.
  std::filesystem::remove_all(root);
  r.begin_frame(1024, 575);
  const ImageId red = r.image("spr_red");
  EXPECT_EQ(r.images().info(red).width, 20) << "sizes known without a GPU";
  const TargetId t = r.create_target(64, 32);
  ASSERT_TRUE(r.push_target(t));
  r.set_shader(r.shader("shd_outline"));
  r.set_blend_mode(BlendMode::erase);
  r.draw_image_ext(r.image("spr_two"), 3, 10, 20, 2, 0.5, -45, {1, 2, 3, 255}, 0.25);
  r.pop_target();
  r.set_shader(plain_shader);
  r.set_blend_mode(BlendMode::normal);
  r.draw_target(t, 5, 6, 1, 1, 0, c_white, 1);
  ASSERT_EQ(r.records().size(), 2u);
  const DrawRecord& d = r.records()[0];
  EXPECT_EQ(d.kind, DrawKind::image);
  EXPECT_EQ(d.image, r.image("spr_two"));
  // Asked for frame 3 of a two-frame image, the record keeps the wrapped number, 3 modulo 2.
  EXPECT_EQ(d.frame, 1);
  EXPECT_EQ(d.x, 10);
  EXPECT_EQ(d.y, 20);
  EXPECT_EQ(d.xscale, 2);
  EXPECT_EQ(d.yscale, 0.5);
  EXPECT_EQ(d.angle, -45);
  EXPECT_EQ(d.colour, (Colour{1, 2, 3, 255}));
  EXPECT_EQ(d.alpha, 0.25);
  EXPECT_EQ(d.target, t);
  EXPECT_EQ(d.shader, r.shader("shd_outline"));
  EXPECT_EQ(d.blend, BlendMode::erase);
  EXPECT_EQ(r.records()[1].kind, DrawKind::target);
  EXPECT_EQ(r.records()[1].source_target, t);
  EXPECT_EQ(r.records()[1].target, screen_target);
  EXPECT_EQ(r.draw_calls(), 2);
}

TEST(NullRenderer, TargetsCanBeLostAndLostTargetsDrawNothing) {
  NullRenderer r;
  const TargetId a = r.create_target(8, 8);
  EXPECT_TRUE(r.target_exists(a));
  EXPECT_EQ(r.target_width(a), 8);
  r.lose_all_targets();
  EXPECT_FALSE(r.target_exists(a));
  // A refused push leaves the current target as it was, so no pop is due.
  EXPECT_FALSE(r.push_target(a));
  EXPECT_EQ(r.current_target(), screen_target);
  r.draw_target(a, 0, 0, 1, 1, 0, c_white, 1);
  EXPECT_TRUE(r.records().empty());
  const TargetId b = r.create_target(4, 4);
  EXPECT_NE(a, b) << "a rebuilt target gets a fresh id";
}

TEST(NullRenderer, VertexBuffersKeepWholeVerticesOnly) {
  NullRenderer r;
  // Three vertices of 20 bytes and 7 bytes over: 67 / 20 rounds down to 3, and the tail is not
  // counted.
  const std::vector<std::uint8_t> bytes(20 * 3 + 7);
  const VertexBufferId b = r.create_vertex_buffer(bytes);
  EXPECT_EQ(r.vertex_buffer_size(b), 3u);
  r.draw_vertex_buffer(b, Primitive::triangle_list, 0);
  ASSERT_EQ(r.records().size(), 1u);
  EXPECT_EQ(r.records()[0].vertex_count, 3u);
  r.free_vertex_buffer(b);
  r.draw_vertex_buffer(b, Primitive::triangle_list, 0);
  EXPECT_EQ(r.records().size(), 1u);
}

TEST(NullRenderer, UnknownPictureFileGivesPlaceholder) {
  NullRenderer r;
  EXPECT_EQ(r.load_image_file("/nowhere/picture.png", 0, 0), r.images().placeholder());
}

}  // namespace
}  // namespace br::gfx::testing
