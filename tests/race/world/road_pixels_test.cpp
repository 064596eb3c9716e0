// Shipped tracks drawn by the real GL renderer on an offscreen context: a stretch of road of
// each location over a sky, with its ground. Along the road line the road is drawn and the
// sky above it stays clear; under the road nothing shows the sky; on a flat stretch the
// picture stands at its own size (rows and the repeat along the line match the built
// texture). Each drawing is also written to <build>/screenshots/road_<location>.png to look at.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/gfx/png_file.h"
#include "platform/gfx/renderer.h"
#include "platform/storage/paths.h"
#include "race/scene/race_state.h"
#include "race/track/road_geometry.h"
#include "race/track/road_textures.h"
#include "race/world/ground_terrain.h"
#include "race/world/map_spawn.h"
#include "race/world/road.h"
#include "runtime/runtime_state.h"
#include "support/screenshot_session.h"

namespace br::race::test {
namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 1024, kHeight = 575;
constexpr gfx::Colour kSky{120, 200, 255, 255};
constexpr double kLineOnScreen = 200;  // the road line's height in the view at the flat stretch

// The sky behind everything in the scene.
class sky_backdrop : public engine::Entity {
  BR_ENTITY_TYPE(sky_backdrop, engine::Entity)
  void on_draw() override {
    gfx::Renderer* r = app::platform().renderer;
    const auto& cam = r->view().camera;
    r->draw_rectangle(cam.x, cam.y, cam.x + cam.width, cam.y + cam.height, kSky, 1);
  }
};

using Rgb = std::array<int, 3>;

int difference(Rgb a, Rgb b) { return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])}); }

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  Rgb at(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Colour of a texel, its alpha laid over the sky.
  Rgb over_sky(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    const double a = p[3] / 255.0;
    return {static_cast<int>(p[0] * a + kSky.r * (1 - a)), static_cast<int>(p[1] * a + kSky.g * (1 - a)),
            static_cast<int>(p[2] * a + kSky.b * (1 - a))};
  }
};

struct Drawn {
  Image screen;
  gfx::Camera camera;
  double road_x = 0, road_y = 0;
  std::vector<RoadPoint> detail;
  std::string texture;
  double flat_from = 0, flat_to = 0;  // world x of the longest flat stretch
  double flat_y = 0;
  // Screen pixel of a world point.
  int sx(double x) const { return static_cast<int>(std::floor(x - camera.x)); }
  int sy(double y) const { return static_cast<int>(std::floor(y - camera.y)); }
  double line_y(double world_x) const { return road_y + road_height_at(detail, world_x - road_x); }
};

class RoadPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shots_.ready()) << shots_.error();
    runtime::runtime_state().player_entered_type_race = 0;
    register_road_types();
  }

  // Spawns a track, keeps only its roads and grounds, points the camera at the start of its
  // longest flat stretch and draws one frame.
  Drawn draw_track(const std::string& track, const std::string& screenshot) {
    Drawn out;
    engine::Runtime& rt = shots_.runtime();
    rt.create<sky_backdrop>(0, 0, 100000);
    EXPECT_TRUE(map_spawn_from_buffer_file(track));
    // Only the roads, their grounds and the sky stay (pickups, arches and decorations of the
    // track may be registered by other tests).
    std::vector<engine::Entity*> others;
    rt.for_each([&](engine::Entity& e) {
      if (!e.is_a(sp_road::static_type()) && !e.is_a(terrain_obj::static_type()) &&
          !e.is_a(sky_backdrop::static_type()))
        others.push_back(&e);
    });
    for (engine::Entity* e : others) rt.destroy(*e);
    sp_road* road = rt.first_of<sp_road>();
    if (!road) {
      ADD_FAILURE() << "no road in " << track;
      return out;
    }
    out.road_x = road->x;
    out.road_y = road->y;
    out.detail = road->detail_points;
    out.texture = road->road_tex_name;
    // The longest run of detail points at one height.
    std::size_t best_first = 0, best_last = 0;
    for (std::size_t i = 0, first = 0; i < out.detail.size(); ++i) {
      if (out.detail[i].y != out.detail[first].y) first = i;
      if (out.detail[i].x - out.detail[first].x > out.detail[best_last].x - out.detail[best_first].x) {
        best_first = first;
        best_last = i;
      }
    }
    out.flat_from = out.road_x + out.detail[best_first].x;
    out.flat_to = out.road_x + out.detail[best_last].x;
    out.flat_y = out.road_y + out.detail[best_first].y;
    out.camera = {std::round(out.flat_from + 64), std::round(out.flat_y - kLineOnScreen), kWidth, kHeight, 1};
    gfx::View view;
    view.camera = out.camera;
    view.screen_width = kWidth;
    view.screen_height = kHeight;
    view.drawable_width = kWidth;
    view.drawable_height = kHeight;
    shots_.renderer().set_view(view);
    shots_.frame();
    out.screen.rgba = shots_.renderer().read_pixels(out.screen.width, out.screen.height);
    EXPECT_TRUE(shots_.write("road_" + screenshot + ".png"));
    return out;
  }

  std::optional<Image> texture(const std::string& name) {
    std::ifstream in(data_ / "atlas" / "index.json");
    const auto index = nlohmann::json::parse(in, nullptr, false);
    if (!index.is_object() || !index["textures"].contains(name)) return std::nullopt;
    const auto pixels = gfx::read_png((data_ / "atlas" / index["textures"][name].get<std::string>()).string());
    if (!pixels) return std::nullopt;
    return Image{pixels->width, pixels->height, pixels->rgba};
  }

  fs::path data_ = fs::path(BR_BINARY_DIR) / "data";
  br::test::ScreenshotSession shots_{kWidth, kHeight, "road pixels"};
};

struct Track {
  const char* location;
  const char* file;
  double grass[3];  // the road's grass colour, which fills under its picture
};

class RoadPixelsOfTrack : public RoadPixelsTest, public ::testing::WithParamInterface<Track> {};

TEST_P(RoadPixelsOfTrack, RoadDrawnAtItsSizeOverClearSkyAndFilledBelow) {
  const Track& track = GetParam();
  const Drawn d = draw_track(track.file, track.location);
  ASSERT_EQ(d.screen.width, kWidth);
  ASSERT_EQ(d.screen.height, kHeight);
  const PictureSize size = road_picture_size(d.texture);
  const Rgb sky{kSky.r, kSky.g, kSky.b};
  const Rgb grass{static_cast<int>(track.grass[0]), static_cast<int>(track.grass[1]), static_cast<int>(track.grass[2])};

  // Along the whole visible road line: sky above it, road just below it and halfway down its
  // picture, and no sky under the picture either.
  int columns = 0;
  const double road_end = d.road_x + d.detail.back().x;
  for (int x = 8; x < kWidth; x += 16) {
    const double wx = d.camera.x + x;
    if (wx <= d.road_x + d.detail.front().x + 320 || wx >= road_end - 320) continue;  // clear of end pieces
    const double line = d.line_y(wx);
    SCOPED_TRACE("world x " + std::to_string(wx));
    struct Probe {
      double below;
      bool sky;
    };
    for (const Probe p : {Probe{-24, true}, Probe{24, false}, Probe{size.height / 2, false},
                          Probe{size.height + 40, false}, Probe{size.height + 300, false}}) {
      const int y = d.sy(line + p.below);
      if (y < 0 || y >= kHeight) continue;
      const bool is_sky = difference(d.screen.at(x, y), sky) <= 6;
      EXPECT_EQ(is_sky, p.sky) << p.below << " px below the line";
    }
    ++columns;
  }
  EXPECT_GT(columns, 20);

  // Under the picture the grass colour goes on (the picture's last rows are in it).
  {
    const int x = d.sx(d.flat_from + 200);
    EXPECT_LE(difference(d.screen.at(x, d.sy(d.flat_y + size.height + 60)), grass), 8);
  }

  // The flat stretch shows the texture at its own size: each screen row of the picture
  // matches the texture's row at that height, best aligned along the line, so neither the
  // rows nor the repeat are stretched.
  const auto tex = texture(d.texture);
  ASSERT_TRUE(tex);
  const double texels = tex->height / size.height;
  const int from = std::max(d.sx(d.flat_from), 0), to = std::min(d.sx(d.flat_to), kWidth);
  ASSERT_GE(to - from, static_cast<int>(size.width) + 32) << "flat stretch too short to compare";
  const int period = static_cast<int>(size.width);
  for (double row : {0.3, 0.45, 0.6, 0.75}) {
    SCOPED_TRACE("picture row " + std::to_string(row));
    const int sy = d.sy(d.flat_y + row * size.height);
    const int ty = static_cast<int>(row * size.height * texels);
    double best = 1e9;
    for (int shift = 0; shift < period; ++shift) {
      double sum = 0;
      for (int x = from; x < from + period; ++x) {
        const int tx = static_cast<int>(((x + shift) % period) * texels);
        sum += difference(d.screen.at(x, sy), tex->over_sky(tx, ty));
      }
      best = std::min(best, sum / period);
    }
    EXPECT_LT(best, 12) << "mean colour difference at the best alignment";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RoadPixelsOfTrack,
                         ::testing::Values(Track{"village", "maps/village/championship/0_buffer.txt", {0, 79, 0}},
                                           Track{"aquapark", "maps/aquapark/championship/0_buffer.txt", {198, 131, 64}},
                                           Track{"winter", "maps/winter/distance_race/0_buffer.txt", {191, 251, 254}}),
                         [](const auto& info) { return std::string(info.param.location); });

}  // namespace
}  // namespace br::race::test
