// The driver grid: which cells it holds and where, what a tap chooses, the "new" badges and
// their strict reading, when a touch is a tap and when it is a scroll, and the scrollbar.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/drivers/driver_grid.h"
#include "menus/drivers/new_chars.h"
#include "menus/menus_fixture.h"
#include "menus/menus_state.h"
#include "platform/storage/protected_file.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

using nlohmann::json;

TEST(NewChars, OnlyMinusOneOrAListOfExistingDriversIsABadgeList) {
  struct Case {
    json stored;
    std::optional<std::vector<int>> drivers;
  };
  // An empty list means no badges and nullopt means the value is no badge list at all. Numbers
  // count by value, so -1.0 reads as -1 and 3.0 as driver 3, while 3.5, true and the text "3" are
  // refused. A repeated driver keeps its first place: 4, 4, 2 gives 4, 2.
  const Case cases[] = {
      {-1, std::vector<int>{}},
      {-1.0, std::vector<int>{}},
      {json::array({3, 4, 5, 6}), std::vector<int>{3, 4, 5, 6}},
      {json::array({0, 6}), std::vector<int>{0, 6}},
      {json::array(), std::vector<int>{}},
      {json::array({4, 4, 2}), std::vector<int>{4, 2}},  // a driver listed twice has one badge
      {json::array({3.0}), std::vector<int>{3}},
      {json::array({7}), std::nullopt},
      {json::array({-1}), std::nullopt},
      {json::array({3.5}), std::nullopt},
      {json::array({true}), std::nullopt},
      {json::array({"3"}), std::nullopt},
      {json::array({json::array({3})}), std::nullopt},
      {json::array({3, 99}), std::nullopt},  // one bad entry spoils the list
      {0, std::nullopt},
      {-2, std::nullopt},
      {true, std::nullopt},
      {"3,4", std::nullopt},
      {json(), std::nullopt},
      {json::object({{"3", 1}}), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_new_chars(c.stored), c.drivers) << c.stored.dump();
}

TEST(ListScroll, AFlingKeepsAFifthOfItsSpeedEachFrameAndStopsBelowATenth) {
  list_scroll list{.inertia = 0.2};
  list.max_shift = 1000;
  list.shift = -500;
  list.start_drag(300);
  list.step(250);  // the finger went up 50: the list scrolls on by 50
  EXPECT_DOUBLE_EQ(list.velocity, 50);
  EXPECT_DOUBLE_EQ(list.shift, -550);
  // From here each step first cuts the speed to a fifth and then moves the list by it: 50 becomes
  // 10, 2 and 0.4, taking the offset from -550 to -562.4. The next value, 0.08, is below a tenth,
  // so the speed becomes 0 and the offset stays. The 0 passed to step() plays no part once the
  // drag has ended.
  list.end_drag();
  const double expected[] = {10, 2, 0.4, 0};
  for (double v : expected) {
    list.step(0);
    EXPECT_NEAR(list.velocity, v, 1e-9);
  }
  EXPECT_NEAR(list.shift, -562.4, 1e-9);
}

TEST(ListScroll, ADragIsClampedToTheFastestSpeedAndTheOffsetToTheList) {
  list_scroll list{.inertia = 0.93};
  list.max_shift = 400;
  list.start_drag(3000);
  // The finger went up 2500 in one step, which is cut to the top speed, and the offset stops at
  // -max_shift. The next step moves it 4500 down, which is cut the same way with the sign turned,
  // and the offset stops at 0.
  list.step(500);
  EXPECT_DOUBLE_EQ(list.velocity, kMaxListVelocity);
  EXPECT_DOUBLE_EQ(list.shift, -400);
  list.step(5000);
  EXPECT_DOUBLE_EQ(list.velocity, -kMaxListVelocity);
  EXPECT_DOUBLE_EQ(list.shift, 0);

  list_scroll fits{.inertia = 0.2};
  // A negative max_shift means the content is 30 shorter than its band. The allowed range from
  // -max_shift to 0 would then be upside down, so the offset must stay at 0 even though the finger
  // moved 200.
  fits.max_shift = -30;
  fits.start_drag(300);
  fits.step(100);
  EXPECT_DOUBLE_EQ(fits.shift, 0);
}

// The constructor puts badges on drivers 3 and 5 and chooses driver 0. These values live in global
// state, so a test that needs others overwrites them before it calls make_grid().
class DriverGrid : public testing::MenusTest {
 protected:
  static constexpr double kX = 120, kY = 160;

  DriverGrid() {
    runtime::RuntimeState& st = runtime::runtime_state();
    st.gameProgress["new_chars"] = json::array({3, 5});
    st.gameProgress["user_skin"] = 0;
    st.progress_loaded = true;
    menus_state().temp_selected_skin = 0;
  }

  skin_change_controller& make_grid() {
    menus_state().hooks.create_driver_grid(kX, kY);
    step();
    skin_change_controller* grid = find<skin_change_controller>();
    EXPECT_NE(grid, nullptr);
    return *grid;
  }

  skin_btn* button_of(int driver) {
    for (skin_btn* b : find_all<skin_btn>())
      if (b->driver == driver) return b;
    return nullptr;
  }

  // Presses at (x, y), moves the finger by (0, dy) over a few frames and lifts it there.
  void press_move_lift(double x, double y, double dy, int finger = 0) {
    press(finger, x, y);
    step();
    // The move is split in two so that the grid sees the finger on its way: a dy of 11 is seen as
    // 5.5 and then 11. The steps after the lift let the press be settled as a tap or a scroll.
    move(finger, x, y + dy / 2);
    step();
    move(finger, x, y + dy);
    step();
    release(finger, x, y + dy);
    step(2);
  }

  // Cells move with the list, so a cell's x and y must be read after this call for a tap to hit
  // it.
  void scroll_to_end(skin_change_controller& grid) {
    grid.list.jump_to(1);
    step(60);
  }

  bool saved_file_exists() { return std::filesystem::exists(save_root() / "game.data"); }
  // A file that is absent or can't be read gives a null value, so a comparison with the expected
  // badges fails instead of throwing.
  json saved() { return storage::load_protected("game.data").map.value_or(json()); }
};

TEST_F(DriverGrid, HoldsTheSevenDriversInGridOrderThreeToARowThenTheComingSoonCell) {
  skin_change_controller& grid = make_grid();
  ASSERT_EQ(grid.buttons.size(), 8u);
  const int drivers[] = {3, 4, 5, 6, 0, 1, 2, kComingSoonDriver};
  for (int i = 0; i < 8; ++i) {
    const skin_btn* b = grid.buttons[static_cast<std::size_t>(i)].get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->driver, drivers[i]);
    // The column is i % 3 and the row i / 3, both at a pitch of 140. Cell 4, driver 0, is thus in
    // column 1 of row 1, and its centre lies 150 plus half a button from the grid's corner on both
    // axes.
    EXPECT_DOUBLE_EQ(b->rest_x, kX + 10 + grid.button_width / 2 + 140 * (i % 3)) << i;
    EXPECT_DOUBLE_EQ(b->rest_y, kY + 10 + grid.button_height / 2 + 140 * (i / 3)) << i;
    EXPECT_LT(b->depth, grid.depth);
  }
  // The last row starts at 10 + 2 * 140 = 290, and 10 more below it makes the content 300 plus a
  // button's height. What exceeds the 260 band is the distance the list can scroll.
  EXPECT_DOUBLE_EQ(grid.list.max_shift, 300 + grid.button_height - 260);
  ASSERT_NE(grid.scrollbar.get(), nullptr);
  EXPECT_TRUE(grid.scrollbar.get()->visible);
  EXPECT_DOUBLE_EQ(grid.scrollbar.get()->x, kX - 25);
}

TEST_F(DriverGrid, EverySevenDriversCanBeChosenAndTheComingSoonCellChoosesNothing) {
  skin_change_controller& grid = make_grid();
  const auto choose_each = [&](std::initializer_list<int> drivers) {
    for (int driver : drivers) {
      skin_btn* b = button_of(driver);
      ASSERT_NE(b, nullptr);
      tap(0, b->x, b->y);
      step(3);
      EXPECT_EQ(menus_state().temp_selected_skin, driver);
    }
  };
  choose_each({3, 4, 5});  // the first row
  scroll_to_end(grid);     // the other two rows lie inside the band now
  choose_each({6, 0, 1, 2});
  // Driver 4 is set directly, since driver 2 was the last one tapped. That shows two things: the
  // coming-soon cell leaves the choice alone, and the cells take their look from
  // temp_selected_skin and not from the last tap.
  menus_state().temp_selected_skin = 4;
  skin_btn* soon = button_of(kComingSoonDriver);
  tap(0, soon->x, soon->y);
  step(3);
  EXPECT_EQ(menus_state().temp_selected_skin, 4);
  // The chosen driver's cell shows the chosen look, the others the quiet one.
  EXPECT_EQ(button_of(4)->sprite_index, button_of(4)->image_selected);
  EXPECT_EQ(button_of(3)->sprite_index, button_of(3)->image_unselected);
}

TEST_F(DriverGrid, ATenPixelMoveStillChoosesElevenPixelsScrollsAndChoosesNothing) {
  struct Case {
    double dy;
    bool chosen;
  };
  for (const Case c : {Case{-10, true}, Case{10, true}, Case{11, false}, Case{-11, false}}) {
    skin_change_controller& grid = make_grid();
    // The choice is global and outlives the grid, so without this reset a case that chose driver 4
    // would carry over into the next one.
    menus_state().temp_selected_skin = 0;
    skin_btn* b = button_of(4);
    press_move_lift(b->x, b->y, c.dy);
    EXPECT_EQ(menus_state().temp_selected_skin, c.chosen ? 4 : 0) << c.dy;
    // The old grid has to be gone before the next case, because button_of() searches all cells and
    // could return one of the old grid's.
    grid.destroy();
    step();
  }
}

TEST_F(DriverGrid, APressOnTheScrolledOutPartOfACellDoesNothing) {
  make_grid();
  skin_btn* b = button_of(6);  // second row: its lower part lies under the band's bottom
  ASSERT_NE(b, nullptr);
  // The test only means something if the cell reaches past the band's bottom edge,
  // cutout_coords[1]. Both taps hit the same cell, one 8 pixels below that edge and one 8 above
  // it.
  ASSERT_GT(b->y + 60, b->cutout_coords[1]);
  tap(0, b->x, b->cutout_coords[1] + 8);
  step(3);
  EXPECT_EQ(menus_state().temp_selected_skin, 0);
  tap(0, b->x, b->cutout_coords[1] - 8);
  step(3);
  EXPECT_EQ(menus_state().temp_selected_skin, 6);
}

TEST_F(DriverGrid, TheFirstTapTakesADriversBadgeTheLastOneLeavesMinusOneAndOtherTapsSaveNothing) {
  make_grid();
  EXPECT_NE(button_of(3)->new_sign.get(), nullptr);
  EXPECT_NE(button_of(5)->new_sign.get(), nullptr);
  EXPECT_EQ(button_of(4)->new_sign.get(), nullptr);

  tap(0, button_of(4)->x, button_of(4)->y);
  step(3);
  EXPECT_FALSE(saved_file_exists()) << "a tap on a driver without a badge saved";

  tap(0, button_of(3)->x, button_of(3)->y);
  step(3);
  EXPECT_EQ(button_of(3)->new_sign.get(), nullptr);
  // saved() reads the file back, so this checks what was stored and not just the state in memory.
  EXPECT_EQ(saved()["new_chars"], json::array({5}));
  tap(0, button_of(5)->x, button_of(5)->y);
  step(3);
  // With no badge left the stored value is -1 and not an empty list. decode_new_chars() reads both
  // as no badges.
  EXPECT_EQ(saved()["new_chars"], -1);
  EXPECT_EQ(count<ui::simple_decoration>(), 0);
}

TEST_F(DriverGrid, AStoredBadgeValueThatIsNoListShowsNoBadgeAndIsLeftAsItIs) {
  // There is no driver 9, so the whole list is refused and driver 3 gets no badge either. The tap
  // still chooses driver 3, but it must not write over the stored value.
  runtime::runtime_state().gameProgress["new_chars"] = json::array({3, 9});
  make_grid();
  EXPECT_EQ(count<ui::simple_decoration>(), 0);
  tap(0, button_of(3)->x, button_of(3)->y);
  step(3);
  EXPECT_EQ(menus_state().temp_selected_skin, 3);
  EXPECT_FALSE(saved_file_exists());
}

TEST_F(DriverGrid, OnADisplayTallEnoughForTheWholeGridTheBarIsHiddenAndTheListStaysPut) {
  runtime::runtime_state().view_delta_h = -100;  // the band grows by 200 pixels
  skin_change_controller& grid = make_grid();
  EXPECT_LE(grid.list.max_shift, 0);
  EXPECT_FALSE(grid.scrollbar.get()->visible);
  // The press lies 5 pixels in from the corner, in the 10 pixel margin before the first cell, so
  // the drag starts on the list itself and not on a cell.
  press_move_lift(kX + 5, kY + 5, -120);
  EXPECT_DOUBLE_EQ(grid.list.shift, 0);
}

TEST_F(DriverGrid, AScrollHandedOverByACellFollowsTheFingerThatPressedIt) {
  skin_change_controller& grid = make_grid();
  // Another finger rests on the screen, outside every element of the grid.
  press(0, 900, 60);
  step();
  skin_btn* b = button_of(5);
  press(1, b->x, b->y);
  step();
  // The first 15 pixel move already passes the 10 pixel limit for a tap, so the cell gives the
  // drag to the list. The path uses rest_x and rest_y because the cell's own position moves with
  // the list. Had the list followed finger 0, which rests still, its offset would not have reached
  // -40.
  for (int i = 1; i <= 6; ++i) {
    move(1, b->rest_x, b->rest_y - 15 * i);
    step();
  }
  EXPECT_TRUE(grid.list.left_pressed);
  EXPECT_LT(grid.list.shift, -40) << "the list did not follow the finger that dragged it";
  release(1, b->rest_x, b->rest_y - 90);
  step(2);
  EXPECT_FALSE(grid.list.left_pressed);
  EXPECT_EQ(menus_state().temp_selected_skin, 0);
  release(0, 900, 60);
  step();
}

TEST_F(DriverGrid, OnTheDesktopBuildTheMouseWheelScrollsTheGridAndOnPhonesItDoesNot) {
  skin_change_controller& grid = make_grid();
  input().wheel(-1);  // one notch towards the user: further down the list
  step();
  EXPECT_DOUBLE_EQ(grid.list.shift, 0) << "the phone build heard a mouse wheel";
  // The platform changes after the grid was made, so the wheel has to be checked against it when
  // it turns and not once at creation.
  app::platform().os = sdk::Os::desktop;
  input().wheel(-1);
  step();
  // The notch pushes the list by 80 pixels a frame, and like a fling the push keeps a fifth of
  // itself each frame, this one included: 16, 3.2, 0.64, ... pixels.
  EXPECT_DOUBLE_EQ(grid.list.shift, -16);
  step(10);
  // The pushes 16, 3.2, 0.64 and 0.128 add up to 19.968; the next one falls below a tenth and
  // stops the list. The tolerance covers the gap to 20.
  EXPECT_NEAR(grid.list.shift, -20, 0.1);
}

TEST_F(DriverGrid, APressOnTheBarMakesThePointerJumpUnderTheFingerAndDraggingItScrolls) {
  skin_change_controller& grid = make_grid();
  scrollbar_vertical* bar = grid.scrollbar.get();
  ASSERT_NE(bar, nullptr);
  const double travel = bar->pointer_travel();
  ASSERT_GT(travel, 0);
  const double finger_y = kY + 200;
  press(0, bar->x + 5, finger_y);
  step();
  // The pointer is centred on the finger, so its top lies half its size higher. The list's offset
  // is the same share of max_shift as the pointer's way down is of its travel: halfway down gives
  // half of max_shift.
  EXPECT_DOUBLE_EQ(bar->scroll_pointer, finger_y - bar->scroll_pointer_size / 2);
  EXPECT_NEAR(grid.list.shift, -((bar->scroll_pointer - kY) / travel) * grid.list.max_shift, 1e-9);
  // The bar keeps the drag although the finger has left it, and the pointer stops at the end of
  // its travel, which puts the list exactly at its own end.
  move(0, bar->x + 5, kY + 1000);  // far past the bar's end
  step();
  EXPECT_DOUBLE_EQ(bar->scroll_pointer, kY + travel);
  EXPECT_DOUBLE_EQ(grid.list.shift, -grid.list.max_shift);
  release(0, bar->x + 5, kY + 1000);
  step();
  EXPECT_FALSE(bar->md);
}

}  // namespace
}  // namespace br::menus
