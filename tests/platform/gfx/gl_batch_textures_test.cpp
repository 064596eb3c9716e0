// Batches of the GL renderer that sample several textures: pictures of different textures
// drawn in turn share a draw call, keep their order and show their own texels; shaders of the
// game's own still take one texture per call.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gl_fixture.h"
#include "platform/gfx/gl_renderer.h"

namespace br::gfx::testing {
namespace {

class GlBatchTextures : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    for (int i = 0; i < 9; ++i) {
      const Rgba c = colour(i);
      const std::array<std::uint8_t, 4> texel{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                              static_cast<std::uint8_t>(c[2]), 255};
      textures_.push_back(r_->create_texture(1, 1, texel));
    }
  }
  // Nine colours that differ in every channel step of 25.
  static Rgba colour(int i) { return {20 + 25 * i, 230 - 25 * i, (60 + 90 * i) % 256, 255}; }
  // A quad of texture `i` from (x, y) to (x + w, y + h).
  void quad(int i, double x, double y, double w, double h) {
    const Colour white{255, 255, 255, 255};
    const std::vector<Vertex> v{
        {float(x), float(y), white.r, white.g, white.b, white.a, 0, 0},
        {float(x + w), float(y), white.r, white.g, white.b, white.a, 1, 0},
        {float(x + w), float(y + h), white.r, white.g, white.b, white.a, 1, 1},
        {float(x), float(y), white.r, white.g, white.b, white.a, 0, 0},
        {float(x + w), float(y + h), white.r, white.g, white.b, white.a, 1, 1},
        {float(x), float(y + h), white.r, white.g, white.b, white.a, 0, 1},
    };
    r_->draw_vertices(textures_[i], Primitive::triangle_list, v);
  }
  // Nine columns, one per texture, then texture 0 over the middle of column 4 and texture 8
  // over the middle of that: the later draw must cover the earlier one.
  void draw_columns() {
    for (int i = 0; i < 9; ++i) quad(i, i * 7, 0, 7, 40);
    quad(0, 28, 10, 7, 20);
    quad(8, 28, 18, 7, 4);
  }
  void expect_columns(const Readback& s) {
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.at(i * 7 + 3, 4), colour(i)) << "column " << i;
    EXPECT_EQ(s.at(31, 12), colour(0)) << "drawn over column 4";
    EXPECT_EQ(s.at(31, 20), colour(8)) << "drawn last";
  }

  std::vector<TextureId> textures_;
};

TEST_F(GlBatchTextures, EightTexturesShareADrawCallAndTheNinthStartsTheNext) {
  begin();
  draw_columns();
  r_->end_frame();
  // Textures 0..7 in the first call; 8 starts the second, which 0 then joins again.
  EXPECT_EQ(r_->draw_calls(), 2);
  expect_columns(screen());
}

TEST_F(GlBatchTextures, OneTexturePerBatchDrawsTheSamePictureInMoreCalls) {
  set_textures_per_batch(*r_, 1);
  begin();
  draw_columns();
  r_->end_frame();
  EXPECT_EQ(r_->draw_calls(), 11);
  expect_columns(screen());
  set_textures_per_batch(*r_, 8);
}

TEST_F(GlBatchTextures, AtlasPicturesAndShapesJoinOneBatch) {
  begin();
  r_->draw_image(r_->image("spr_red"), 0, 0, 5);
  quad(3, 20, 0, 8, 10);
  r_->draw_rectangle(30, 0, 38, 10, {0, 0, 255, 255}, 1);  // the white texture
  r_->draw_image(r_->image("spr_two"), 1, 42, 2);
  r_->end_frame();
  EXPECT_EQ(r_->draw_calls(), 1);
  const Readback s = screen();
  EXPECT_EQ(s.at(5, 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(s.at(24, 5), colour(3));
  EXPECT_EQ(s.at(34, 5), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(s.at(41, 1), (Rgba{0, 0, 255, 255}));
}

TEST_F(GlBatchTextures, AShaderOfTheGamesOwnTakesOneTexturePerCall) {
  begin();
  r_->set_shader(r_->shader("shd_vertex_pos"));
  r_->set_uniform("pos", 0.0f, 0.0f);
  quad(1, 0, 0, 10, 10);
  quad(2, 10, 0, 10, 10);
  quad(1, 20, 0, 10, 10);
  r_->set_shader(plain_shader);
  r_->end_frame();
  EXPECT_EQ(r_->draw_calls(), 3);
  const Readback s = screen();
  EXPECT_EQ(s.at(5, 5), colour(1));
  EXPECT_EQ(s.at(15, 5), colour(2));
  EXPECT_EQ(s.at(25, 5), colour(1));
}

TEST_F(GlBatchTextures, ABlendModeChangeStillEndsABatchOfSeveralTextures) {
  begin();
  quad(0, 0, 0, 20, 20);
  quad(1, 20, 0, 20, 20);
  r_->set_blend_mode(BlendMode::additive);
  quad(2, 0, 0, 40, 20);
  r_->set_blend_mode(BlendMode::normal);
  r_->end_frame();
  EXPECT_EQ(r_->draw_calls(), 2);
  const Readback s = screen();
  auto sum = [](const Rgba& a, const Rgba& b) {
    return Rgba{std::min(255, a[0] + b[0]), std::min(255, a[1] + b[1]), std::min(255, a[2] + b[2]), 255};
  };
  EXPECT_TRUE(near(s.at(10, 10), sum(colour(0), colour(2)))) << s.at(10, 10);
  EXPECT_TRUE(near(s.at(30, 10), sum(colour(1), colour(2)))) << s.at(30, 10);
}

}  // namespace
}  // namespace br::gfx::testing
