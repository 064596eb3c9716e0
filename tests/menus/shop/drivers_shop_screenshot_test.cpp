// The driver grid and the shop's coin page drawn by the real GL renderer on an offscreen
// context, in English, Russian and Persian, on the design view and on a wide phone, written to
// <build>/screenshots/ for a look. Each picture is checked where it matters: the cells and
// cards inside their band show, what is scrolled out of it is cut away, and the chosen driver's
// cell is the one green cell.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "menus/drivers/driver_grid.h"
#include "menus/menus_start.h"
#include "menus/menus_state.h"
#include "menus/screens/screen_builder.h"
#include "menus/shop/shop_controller.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "runtime/runtime_state.h"
#include "support/screenshot_session.h"
#include "ui/ui_elements.h"

namespace br::menus {
namespace {

struct Shot {
  const char* locale;
  int width, height;
};

class DriversShopScreenshotTest : public ::testing::TestWithParam<Shot> {
 protected:
  void SetUp() override {
    const Shot shot = GetParam();
    ASSERT_TRUE(shots_.ready()) << shots_.error();
    runtime::RuntimeState& st = runtime::runtime_state();
    st.coef_framerate = 0.5;
    st.locale = shot.locale;
    st.gameProgress = {{"coins", 12345}, {"diamonds", 450}, {"locale", shot.locale}, {"new_chars", {3, 6}}};
    testing::start_menus(shots_.runtime());
  }

  // Runs the scene's first frames, writes the picture and returns its pixels.
  std::vector<std::uint8_t> shoot(const std::string& what, int frames) {
    const Shot shot = GetParam();
    for (int i = 0; i < frames; ++i) shots_.frame();
    const std::string name =
        what + "_" + shot.locale + "_" + std::to_string(shot.width) + "x" + std::to_string(shot.height) + ".png";
    EXPECT_TRUE(shots_.write(name));
    return shots_.pixels();
  }

  // Screen pixel of a scene point (the view fills the screen).
  std::array<int, 2> pixel_of(double x, double y) const {
    const runtime::RuntimeState& view = runtime::runtime_state();
    const double per_unit = GetParam().width / view.view_width;
    return {static_cast<int>((x - view.view_delta_w) * per_unit), static_cast<int>((y - view.view_delta_h) * per_unit)};
  }

  // Pixels of a square of `half` scene pixels round a scene point that `match` accepts.
  template <class Match>
  int count_round(const std::vector<std::uint8_t>& px, double x, double y, double half, Match match) const {
    const Shot shot = GetParam();
    const double per_unit = shot.width / runtime::runtime_state().view_width;
    const auto [cx, cy] = pixel_of(x, y);
    const int r = static_cast<int>(half * per_unit);
    int n = 0;
    for (int py = cy - r; py < cy + r; ++py) {
      for (int qx = cx - r; qx < cx + r; ++qx) {
        if (qx < 0 || py < 0 || qx >= shot.width || py >= shot.height) continue;
        const std::size_t i = (static_cast<std::size_t>(py) * shot.width + qx) * 4;
        n += match(px[i], px[i + 1], px[i + 2]);
      }
    }
    return n;
  }

  br::test::ScreenshotSession shots_{GetParam().width, GetParam().height, "drivers and shop"};
};

bool green(int r, int g, int b) { return r < 130 && g > 150 && b < 110; }
bool near_white(int r, int g, int b) { return r > 220 && g > 220 && b > 220; }
bool dark_plate(int r, int g, int b) { return r + g + b < 3 * 110 && b > r; }
bool blue(int r, int g, int b) { return r < 120 && g > 120 && g < 200 && b > 190; }
bool ink(int r, int g, int b) { return r < 60 && g < 65 && b > 40 && b < 100; }
bool gold(int r, int g, int b) { return r > 220 && g > 150 && b < 90; }

TEST_P(DriversShopScreenshotTest, TheGridShowsItsCellsInsideTheBandAndOnlyTheChosenOneIsGreen) {
  engine::Runtime& rt = shots_.runtime();
  // The grid alone over the sky: the screen's own frame and buttons stand where cut-off cells
  // would show.
  menus_state().hooks.screen_events.erase(kDriverScreenEvent);
  rt.start_scene("rm_skin_change");
  shots_.frame();
  menus_state().temp_selected_skin = 4;
  const runtime::RuntimeState& st = runtime::runtime_state();
  // The menu sky behind the grid, as the driver screen's frame shows it.
  if (auto* sky = rt.create<ui::castomize_decoration>(st.view_delta_w, st.view_delta_h, -2).get()) {
    sky->sprite_index = shots_.renderer().image("spr_background_menu");
    sky->draw_handler = [](ui::castomize_decoration& self) {
      const runtime::RuntimeState& view = runtime::runtime_state();
      if (gfx::Renderer* r = app::renderer())
        r->draw_image_stretched(self.sprite_index, 0, self.x, self.y, view.view_width, view.view_height, gfx::c_white,
                                1);
    };
  }
  if (!rt.first_of<skin_change_controller>()) create_driver_grid(st.view_delta_w + 120, st.view_delta_h + 160);
  const auto px = shoot("driver_grid", 40);
  skin_change_controller* grid = rt.first_of<skin_change_controller>();
  ASSERT_NE(grid, nullptr);
  int green_cells = 0;
  for (const auto& handle : grid->buttons) {
    const skin_btn* b = handle.get();
    ASSERT_NE(b, nullptr);
    const double band_bottom = grid->y + grid->band_height;
    if (b->y - 40 > band_bottom) {
      // Below the band: not one outline pixel of the cell may show there.
      EXPECT_EQ(count_round(px, b->x, b->y, 55, ink), 0) << "a cell shows outside the band: driver " << b->driver;
      continue;
    }
    if (b->y + 40 > band_bottom) continue;  // cut by the band's edge
    const int g = count_round(px, b->x - 45, b->y, 10, green);
    const int bl = count_round(px, b->x - 45, b->y, 10, blue);
    if (b->driver == kComingSoonDriver) continue;
    green_cells += g > 100;
    if (b->driver != 4) {
      EXPECT_GT(bl, 100) << "driver " << b->driver << " is not drawn";
    }
  }
  EXPECT_EQ(green_cells, 1);
}

TEST_P(DriversShopScreenshotTest, TheCoinPageShowsItsCardsInsideThePanelAndItsTexts) {
  engine::Runtime& rt = shots_.runtime();
  rt.start_scene("rm_shop");
  shots_.frame();
  const runtime::RuntimeState& st = runtime::runtime_state();
  if (!rt.first_of<shop_controller>()) create_shop_controller(st.view_delta_w + 32, st.view_delta_h + 25);
  const auto px = shoot("shop_coin_page", 30);
  shop_controller* shop = rt.first_of<shop_controller>();
  ASSERT_NE(shop, nullptr);
  int shown = 0;
  for (const auto& handle : rt.all_of<shop_item>()) {
    const shop_item* card = handle.get();
    ASSERT_NE(card, nullptr);
    const int coins = count_round(px, card->x, card->y, 30, gold);
    if (card->x + 60 < shop->cutout_coords[1]) {
      EXPECT_GT(coins, 60) << "pack " << card->pack << " shows no coins";
      // The price plate is dark, so white and red prices both stand out by lightness, and
      // it has nothing white at its left end.
      EXPECT_GT(count_round(px, card->x - 60, card->y + 81, 5, dark_plate), 60) << "pack " << card->pack;
      EXPECT_EQ(count_round(px, card->x - 69, card->y + 81, 3, near_white), 0) << "pack " << card->pack;
      ++shown;
    } else if (card->x - 100 > shop->cutout_coords[1]) {
      EXPECT_EQ(coins, 0) << "pack " << card->pack << " shows outside the panel";
    }
  }
  EXPECT_GE(shown, 3);
}

INSTANTIATE_TEST_SUITE_P(Views, DriversShopScreenshotTest,
                         ::testing::Values(Shot{"en", 1024, 575}, Shot{"ru", 1024, 575}, Shot{"fa", 1024, 575},
                                           Shot{"fa", 2340, 1080}),
                         [](const auto& info) {
                           return std::string(info.param.locale) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace br::menus
