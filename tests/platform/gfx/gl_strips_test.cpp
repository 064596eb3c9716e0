// Pictures drawn as their strips: the same pixels as the whole frame, and opaque runs drawn
// first, front to back, leave the picture as drawing in order does.
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/gfx/geometry.h"

namespace br::gfx::testing {
namespace {

using GlStrips = GlFixture;

const Rgba blue{0, 0, 255, 255};
const Rgba green{0, 255, 0, 255};
const Rgba black{0, 0, 0, 255};

// The frame drawn whole over the same corners: image vertices never use strips.
void draw_whole(Renderer& r, ImageId image, const std::array<Point, 4>& c, Colour colour) {
  const Vertex quad[] = {{float(c[0].x), float(c[0].y), colour.r, colour.g, colour.b, colour.a, 0, 0},
                         {float(c[1].x), float(c[1].y), colour.r, colour.g, colour.b, colour.a, 1, 0},
                         {float(c[3].x), float(c[3].y), colour.r, colour.g, colour.b, colour.a, 0, 1},
                         {float(c[2].x), float(c[2].y), colour.r, colour.g, colour.b, colour.a, 1, 1}};
  r.draw_image_vertices(image, 0, Primitive::triangle_strip, quad);
}

TEST_F(GlStrips, APictureDrawnAsItsStripsShowsWhatItsWholeFrameShows) {
  struct Case {
    const char* what;
    double x, y, scale, angle;
    double alpha;
  };
  for (const Case& c : {Case{"unscaled", 5, 5, 1, 0, 1}, Case{"scaled up and turned", 30, 10, 2.5, 30, 1},
                        Case{"half see-through", 8, 30, 2, 0, 0.5}}) {
    SCOPED_TRACE(c.what);
    const ImageId hill = r_->image("spr_hill");
    begin();
    r_->draw_rectangle(0, 0, 64, 64, {40, 40, 200, 255}, 1);
    r_->draw_image_ext(hill, 0, c.x, c.y, c.scale, c.scale, c.angle, c_white, c.alpha);
    r_->end_frame();
    const Readback strips = screen();
    begin();
    r_->draw_rectangle(0, 0, 64, 64, {40, 40, 200, 255}, 1);
    draw_whole(*r_, hill, quad_corners(c.x, c.y, 16, 16, 0, 0, c.scale, c.scale, c.angle),
               draw_colour(c_white, c.alpha));
    r_->end_frame();
    const Readback whole = screen();
    int differ = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) differ += !near(strips.at(x, y), whole.at(x, y), 1);
    }
    EXPECT_EQ(differ, 0);
    for (int y = 0; y < height && differ; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!near(strips.at(x, y), whole.at(x, y), 1))
          ADD_FAILURE() << x << ", " << y << ": " << strips.at(x, y) << " against " << whole.at(x, y);
      }
    }
  }
}

TEST_F(GlStrips, OpaquePicturesDrawnFirstKeepTheOrderOfEveryDraw) {
  const ImageId wall = r_->image("spr_wall"), hill = r_->image("spr_hill");
  begin();
  r_->draw_image_ext(wall, 0, 0, 0, 4, 4, 0, c_white, 1);    // 64 × 32 of blue
  r_->draw_rectangle(0, 0, 20, 20, c_white, 0.5);            // over the blue: light blue
  r_->draw_image_ext(hill, 0, 10, 0, 2, 2, 0, c_white, 1);   // green from y 16 to 32 over both
  r_->draw_image_ext(wall, 0, 40, 25, 1, 1, 0, c_white, 1);  // a blue bar over the green
  r_->end_frame();
  const Readback s = screen();
  // Blending keeps three quarters of the alpha: 0.5 × 0.5 + 1 × 0.5.
  EXPECT_TRUE(near(s.at(5, 5), {128, 128, 255, 191})) << s.at(5, 5) << ": the half-white square over the blue";
  EXPECT_EQ(s.at(30, 5), blue) << "the hill's clear half shows the blue";
  EXPECT_EQ(s.at(15, 24), green) << "the hill over the light blue square";
  EXPECT_EQ(s.at(30, 24), green) << "the hill over the blue";
  EXPECT_EQ(s.at(45, 28), blue) << "the last bar over the hill";
  EXPECT_EQ(s.at(5, 40), black);
}

}  // namespace
}  // namespace br::gfx::testing
