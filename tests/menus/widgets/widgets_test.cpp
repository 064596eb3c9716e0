/*
 * Checks the small parts shared by the menu screens: the coin and diamond counters with their plus
 * buttons, the back button, and the choice of a championship race's track. Number text and
 * position are checked as plain functions, the rest on opened scenes. The widgets are reached
 * through handles in the shared runtime state, which the tests also use to set balances, so values
 * read at a widget's creation are set before it is made. Track choice needs no scene, only the
 * tournament and track tables its fixture fills.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/menus_fixture.h"
#include "menus/widgets/back_button.h"
#include "menus/widgets/money_counter.h"
#include "menus/widgets/track_choice.h"
#include "platform/gfx/null_renderer.h"
#include "platform/text/text_layout.h"
#include "runtime/money.h"
#include "runtime/start_tables.h"
#include "ui/fonts.h"

namespace br::menus::testing {
namespace {

using WidgetsTest = MenusTest;

TEST(MoneyCounterText, RoundedDownAndGroupedInThrees) {
  struct Case {
    double balance;
    const char* text;
  };
  for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000.7, "1 000"}, Case{1234567, "1 234 567"}})
    EXPECT_EQ(money_counter_text(c.balance), c.text) << c.balance;
}

// One digit stands 80 left of the given 500, and each further digit takes 10 more: 1234567 has
// seven, so 420 - 60 = 360. The fraction is dropped before counting, or 9999999.9 would round up
// to eight digits and give 350.
TEST(MoneyX, TenPixelsFurtherLeftForEachDigitPastTheFirst) {
  struct Case {
    double amount, x;
  };
  const Case cases[] = {{0, 420},     {9, 420},      {10, 410},      {123, 400},      {1234, 390},
                        {12345, 380}, {123456, 370}, {1234567, 360}, {9999999.9, 360}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(money_x(500, c.amount), c.x) << c.amount;
}

TEST_F(WidgetsTest, PlusButtonsByScreenAndCoinSales) {
  struct Case {
    const char* scene;
    bool coins_enable;
    bool coin_plus, diamond_plus;
  };
  const Case cases[] = {
      {"rm_main_menu", true, true, true},
      {"rm_main_menu", false, false, true},
      {"rm_shop", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.coins_enable ? " coins on" : " coins off"));
    open(c.scene);
    // Set before the fields are created just below, because that is when the plus buttons are
    // added or left out.
    menus_state().coins_enable = c.coins_enable;
    create_gold_and_diamond_field();
    auto* coins = engine::handle_cast<money_counter>(runtime::runtime_state().coins_field_id).get();
    auto* diamonds = engine::handle_cast<money_counter>(runtime::runtime_state().diamonds_filed_id).get();
    ASSERT_TRUE(coins && diamonds);
    EXPECT_EQ(static_cast<bool>(coins->plus_button), c.coin_plus);
    EXPECT_EQ(static_cast<bool>(diamonds->plus_button), c.diamond_plus);
  }
}

TEST_F(WidgetsTest, PlusOpensTheShopsCoinPageAndComesBackHere) {
  int shops = 0;
  menus_state().hooks.open_shop = [&] { ++shops; };
  open("rm_main_menu");
  // Neither the coin page nor the default, so the 0 below shows that the button chose the page.
  runtime::runtime_state().now_shop_page = 2;
  auto* diamonds = engine::handle_cast<money_counter>(runtime::runtime_state().diamonds_filed_id).get();
  ASSERT_TRUE(diamonds && diamonds->plus_button);
  tap_on(*diamonds->plus_button.get());
  EXPECT_EQ(shops, 1);
  EXPECT_EQ(runtime::runtime_state().now_shop_page, 0);
  EXPECT_EQ(runtime::runtime_state().shop_return_to_room, "rm_main_menu");
  // The hook refers to the local counter and must not outlive it.
  menus_state().hooks = {};
}

TEST_F(WidgetsTest, CountersFollowTheBalanceAndAnEndedSceneLeavesNone) {
  open("rm_main_menu");
  auto* coins = engine::handle_cast<money_counter>(runtime::runtime_state().coins_field_id).get();
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->text_id->static_text, "1 234");
  runtime::add_coins(1000);
  // The text is already new without a stepped frame: adding coins refreshes the counter at once.
  EXPECT_EQ(coins->text_id->static_text, "2 234");
  // Ends the scene and its widgets with it, so the pointer to the counter must not be used from
  // here on. 1234 + 1000 + 1 gives the final 2235.
  open("rm_free_res");
  EXPECT_FALSE(runtime::runtime_state().coins_field_id);
  runtime::add_coins(1);  // no counter on screen: only the balance changes
  EXPECT_DOUBLE_EQ(runtime::runtime_state().gameProgress["coins"].get<double>(), 2235);
}

TEST_F(WidgetsTest, ACounterIsDrawnAgainOnlyWhenItsTextChanges) {
  open("rm_main_menu");
  auto* null = dynamic_cast<gfx::NullRenderer*>(&session().renderer());
  ASSERT_NE(null, nullptr);
  // Draws into a target (an atlas page), not onto the screen: a text rendered into its cell.
  const auto cell_renders = [null] {
    int n = 0;
    for (const gfx::DrawRecord& r : null->records()) n += r.target != gfx::screen_target;
    return n;
  };
  struct Case {
    const char* what;
    double coins;
    bool drawn_again;
  };
  // The cases build on one another and their order matters: each is compared with the text the one
  // before left on screen. 1234.6 still reads 1 234, while 1235.6 reads 1 235.
  const Case cases[] = {
      {"same balance", 1234, false},
      {"a fraction more, the same whole coins", 1234.6, false},
      {"one coin more", 1235.6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runtime::runtime_state().gameProgress["coins"] = c.coins;
    // Drops the draws made so far, so that only those of this refresh are counted.
    null->clear_records();
    refresh_gold_and_diamond_fields();
    EXPECT_EQ(cell_renders() > 0, c.drawn_again);
  }
}

TEST_F(WidgetsTest, ABalanceWiderThanItsCellIsShrunkIntoIt) {
  // Fifteen digits and four spaces between the groups. It is set before the scene opens, so the
  // counter is built with it.
  runtime::runtime_state().gameProgress["coins"] = 123456789012345.0;
  open("rm_main_menu");
  auto* coins = engine::handle_cast<money_counter>(runtime::runtime_state().coins_field_id).get();
  ASSERT_NE(coins, nullptr);
  ui::text_drawer& t = *coins->text_id.get();
  ui::GameFont& font = ui::fonts().font(ui::font_numbers);
  const text::TextBlock block =
      text::lay_out_text(font.metrics(), t.static_text, 0, ui::font_line_height, text::Align::centre);
  // Makes sure the text would not fit at its normal scale; without that, the checks below would
  // pass with no shrinking at all.
  ASSERT_GT(block.width * (t.symbol_height / ui::font_line_height), kCounterCellWidth);  // too wide as drawn plainly
  EXPECT_LE(block.width * t.scale_draw_text, kCounterCellWidth + 0.01);
  // The surface may exceed the cell by its border and one pixel of rounding, but no more.
  EXPECT_LE(t.surface_width, kCounterCellWidth + t.surface_border + 1);
}

TEST_F(WidgetsTest, TheBackButtonGoesToTheMainMenuOnReleaseAndOnTheBackKey) {
  for (bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "back key" : "release");
    open("rm_garage");
    auto button = create_back_button();
    ASSERT_TRUE(button);
    // Emptied so that the scene name found below can only come from this press, not from opening
    // the garage or from the round before.
    runtime::runtime_state().room_next_.clear();
    if (by_key) {
      back();
      step(2);
    } else {
      tap_on(*button.get());
    }
    EXPECT_EQ(runtime::runtime_state().room_next_, "rm_main_menu");
    step(60);  // the change and its fade end (touch is off meanwhile)
  }
}

// Fills the two track lists with names that end in their index, so a path shows which list and
// which entry were taken. The first index of the map is the style: 0 for the village, 1 for the
// aquapark.
class TrackChoiceTest : public MenusTest {
 protected:
  TrackChoiceTest() {
    runtime::RuntimeState& st = runtime::runtime_state();
    st.levels_championship_num = runtime::build_tournaments();
    st.type_maps_map[0][0] = {"maps/village/c0", "maps/village/c1", "maps/village/c2"};
    st.type_maps_map[1][0] = {"maps/aquapark/c0", "maps/aquapark/c1", "maps/aquapark/c2"};
  }
};

TEST_F(TrackChoiceTest, TheThirdTournamentsSecondRaceIsTheAquaparksSecondTrack) {
  runtime::RuntimeState& st = runtime::runtime_state();
  // Both numbers count from zero: level 2 is the third tournament and lap 1 its second race.
  st.gameProgress["current_tournament_level"] = 2;
  st.cur_lap_championship = 1;
  ASSERT_TRUE(select_load_path_chempionship_map());
  EXPECT_EQ(st.paralax_style, 1);
  EXPECT_EQ(st.current_structure_chempionship, 2);
  // The tournament does not hold a path but an index into the style's track list, so the expected
  // path is looked up in two steps.
  const int track = st.levels_championship_num[2].load_maps_array[1];
  EXPECT_EQ(st.load_map_path, st.type_maps_map[1][0][static_cast<size_t>(track)]);
  EXPECT_EQ(st.cur_lap_championship, 1);
}

TEST_F(TrackChoiceTest, ALevelRaceOrTrackListOutOfRangeChangesNothing) {
  struct Case {
    const char* what;
    // Kept as JSON because saved progress can hold something other than a number, as the "two"
    // case does.
    nlohmann::json level;
    int lap;
    bool empty_lists;
  };
  const Case cases[] = {
      {"level past the last tournament", 15, 0, false},
      {"negative level", -1, 0, false},
      {"level not a number", "two", 0, false},
      {"between tournaments", 0, -1, false},
      {"race past the third", 0, 3, false},
      {"no track files", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runtime::RuntimeState& st = runtime::runtime_state();
    st.gameProgress["current_tournament_level"] = c.level;
    st.cur_lap_championship = c.lap;
    // The lists are not filled again, so this case has to stay last; a later one would fail for
    // lack of tracks and not for its own reason.
    if (c.empty_lists) st.type_maps_map.clear();
    // Marks a refused choice must leave alone. Style 2 is neither of the two that have tracks
    // here, so an early write of the style would show.
    st.load_map_path = "before";
    st.paralax_style = 2;
    EXPECT_FALSE(select_load_path_chempionship_map());
    EXPECT_EQ(st.load_map_path, "before");
    EXPECT_EQ(st.paralax_style, 2);
  }
}

}  // namespace
}  // namespace br::menus::testing
