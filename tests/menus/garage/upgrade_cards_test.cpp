// The upgrade cards over the shipped price table: the price of a level, buying with coins, the
// top level, a table cell that is no price, and the free-upgrade offer with its dialog.
#include <gtest/gtest.h>

#include "menus/garage/garage_fixture.h"
#include "runtime/price_table.h"

namespace br::menus::testing {
namespace {

class UpgradeCardsTest : public GarageTest {};

// The level is itself the row index and the car id the key within that row, so level 1 reads row
// 1. A cell that holds no number makes get<double>() throw, so this helper suits only cells that
// are known to be prices.
double table_price(const std::string& car, int level) {
  return runtime::runtime_state().price_csv_array[level][car].get<double>();
}

TEST_F(UpgradeCardsTest, FourCardsShowTheSelectedCarsPartsAtLevelOneWithTheRowOnePrice) {
  open_garage();
  ASSERT_EQ(count<frame_upgrade>(), 4);
  for (int part = 0; part < 4; ++part) {
    const frame_upgrade* c = card(part);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->car_name_string, "0");
    EXPECT_TRUE(c->visible);
    EXPECT_EQ(c->level, 1);
    EXPECT_EQ(c->price_int, table_price("0", 1));
    EXPECT_EQ(c->level_text_id.get()->static_text, "1/20");
  }
}

// A price buys the step from its own level to the next, so row 19 pays for 19 to 20 and is the
// last one used. The same card object is checked before and after the purchase: it changes in
// place and is not replaced.
TEST_F(UpgradeCardsTest, LevelNineteenShowsRowNineteenAndBuyingItReachesTheTop) {
  car("0")["1"] = 19;
  const double price = table_price("0", 19);
  set_coins(price);  // exactly the price: affordable
  open_garage();
  frame_upgrade* c = card(1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->price_int, price);
  // Affordability is checked after a frame has run, while the price can be read as soon as the
  // garage is open.
  step();
  EXPECT_TRUE(c->is_available_to_buy);
  tap_card(*c);
  EXPECT_EQ(car("0")["1"], 20);
  EXPECT_EQ(coins(), 0) << "the exact balance buys and leaves nothing";
  EXPECT_TRUE(c->is_max_level);
  EXPECT_EQ(c->price_string, "MAX");
  EXPECT_EQ(c->level_text_id.get()->static_text, "20/20");
  // With a million coins, the tap can only be refused because of the level, not for lack of money.
  set_coins(1e6);
  tap_card(*c);
  EXPECT_EQ(car("0")["1"], 20) << "a tap at the top level does nothing";
  EXPECT_EQ(coins(), 1e6);
}

TEST_F(UpgradeCardsTest, OneCoinShortPlaysTheNoMoneySoundAndChangesNothing) {
  const double price = table_price("0", 1);
  set_coins(price - 1);
  open_garage();
  frame_upgrade* c = card(0);
  ASSERT_NE(c, nullptr);
  // The offer's card opens the dialog instead: take the offer away for this one.
  garage_state().free_reward.available = false;
  // The cards already exist when the offer is withdrawn, so this one has to read its values again
  // before the tap.
  c->refresh_values("0");
  step();
  EXPECT_FALSE(c->is_available_to_buy);
  tap_card(*c);
  EXPECT_EQ(car("0")["0"], 1);
  EXPECT_EQ(coins(), price - 1);
  // The whole list is compared, so order and number count: one click, then the refusal, and no
  // other sound.
  EXPECT_EQ(effects(), std::vector<std::string>({"snd_click", "snd_no_money"}));
  EXPECT_EQ(count<for_free_window>(), 0);
}

TEST_F(UpgradeCardsTest, PricesAreGroupedInThreesAndALevelWithoutAValidPriceIsNotForSale) {
  // This reference edits the table in the runtime state itself. The edits come before the garage
  // opens, and tests that expect shipped prices depend on the table being loaded afresh for them.
  auto& table = runtime::runtime_state().price_csv_array;
  table[1]["0"] = 1500;
  table[2]["0"] = 1200000;
  table[3]["0"] = -1;   // a cell that was no number
  table[4].erase("0");  // a short row
  garage_state().free_reward.available = false;
  // The balance is above every price here, so only the validity of the cell decides. A plain
  // comparison would accept -1 as affordable, and paying it would leave 5000001 coins.
  set_coins(5000000);
  open_garage();
  frame_upgrade* c = card(2);
  ASSERT_NE(c, nullptr);
  const struct {
    int level;
    const char* shown;
    bool for_sale;
  } cases[] = {{1, "1 500", true}, {2, "1 200 000", true}, {3, "-", false}, {4, "-", false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.level);
    // The level is written straight into the progress map, behind the card's back, so the card
    // must refresh before its price is read.
    car("0")["2"] = row.level;
    c->refresh_values("0");
    step();
    EXPECT_EQ(c->price_string, row.shown);
    EXPECT_EQ(c->for_sale, row.for_sale);
    EXPECT_EQ(c->is_available_to_buy, row.for_sale);
  }
  // Not for sale: a tap neither pays the player nor raises the level.
  tap_card(*c);
  // The loop ended on level 4, the row whose cell was erased, so that is the level that must
  // remain.
  EXPECT_EQ(car("0")["2"], 4);
  EXPECT_EQ(coins(), 5000000);
}

TEST(PriceTableTest, TheCheckNamesEveryCellThatIsNoPriceAndALevelOutsideTheTableHasNone) {
  nlohmann::json table = nlohmann::json::array();
  for (int row = 0; row < 20; ++row) table.push_back({{"0", row * 10}, {"1", row * 20}});
  table[5]["1"] = -1;
  table[7]["0"] = "x";
  // The 3 is the number of cars to check, ids 0 to 2, so a car without a column is reported as
  // well.
  const auto bad = runtime::bad_price_cells(table, 3);
  // Car 2 has no column: all its 19 levels; plus the two bad cells.
  EXPECT_EQ(bad.size(), 21u);
  // The list runs car by car: car 0's bad level 7 comes before car 1's bad level 5, although 5 is
  // the lower level.
  EXPECT_EQ(bad.front(), "car 0 level 7");
  EXPECT_EQ(runtime::price_in_table(table, "0", 19), 190);
  EXPECT_FALSE(runtime::price_in_table(table, "0", 20)) << "level 20 has no price";
  EXPECT_FALSE(runtime::price_in_table(table, "0", 0)) << "row 0 is never read";
  EXPECT_FALSE(runtime::price_in_table(table, "0", -3));
}

TEST_F(UpgradeCardsTest, TheShippedTableHasAValidPriceForEveryCarAndLevel) {
  EXPECT_TRUE(runtime::bad_price_cells(runtime::runtime_state().price_csv_array, 8).empty());
}

TEST_F(UpgradeCardsTest, ALockedCarHidesTheCardsAndTheChangeDriverButton) {
  open_garage();
  // A negative step moves to higher car ids and a positive one moves back. The cards and the
  // button stay in the room while hidden, which is why they can still be looked up.
  carousel()->change_car(-1);  // car 1, locked
  step();
  for (int part = 0; part < 4; ++part) EXPECT_FALSE(card(part)->visible);
  ASSERT_NE(menus_state().change_driver_button.get(), nullptr);
  EXPECT_FALSE(menus_state().change_driver_button.get()->visible);
  carousel()->change_car(1);
  step();
  for (int part = 0; part < 4; ++part) EXPECT_TRUE(card(part)->visible);
  EXPECT_TRUE(menus_state().change_driver_button.get()->visible);
}

// ---- the free-upgrade offer ----

TEST_F(UpgradeCardsTest, TheOfferHasOneBadgePerCarAndNoneForACarAtTheTop) {
  for (const char* part : {"0", "1", "2", "3"}) car("3")[part] = 20;
  // Car 5 keeps only part 2 below level 20, which leaves the draw a single possible result. Car 3
  // has no part left, so its entry is -1.
  car("5")["0"] = car("5")["1"] = car("5")["3"] = 20;
  create_free_reward();
  const auto& offer = garage_state().free_reward;
  ASSERT_EQ(offer.cars.size(), 8u);
  EXPECT_TRUE(offer.available);
  EXPECT_EQ(offer.cars[3], -1);
  EXPECT_EQ(offer.cars[5], 2) << "the one part below the top";
  open_garage();
  int badges = 0;
  // Only the four cards of the selected car exist, so the sum counts car 0's badge and not those
  // of the other cars.
  for (frame_upgrade* c : find_all<frame_upgrade>()) badges += c->for_free;
  EXPECT_EQ(badges, 1);
  EXPECT_TRUE(card(offer.cars[0])->for_free);
}

TEST_F(UpgradeCardsTest, TheFreeGrantRaisesOneLevelWithoutCoinsAndNeverPassesTheTop) {
  set_coins(0);
  open_garage();
  const int part = garage_state().free_reward.cars[0];
  frame_upgrade* c = card(part);
  ASSERT_TRUE(c->for_free);
  tap_card(*c);
  ASSERT_EQ(count<for_free_window>(), 1);
  ASSERT_EQ(ui::modal_window_open(), true);
  EXPECT_EQ(buttons_with("spr_upgrade_coin_btn").size(), 0u) << "no coin button without the coins";
  // The grant is called directly, without a button or a video, to test the level change and the
  // closing by themselves.
  find<for_free_window>()->grant();
  step();
  EXPECT_EQ(car("0")[std::to_string(part)], 2);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(count<for_free_window>(), 0);
  EXPECT_FALSE(ui::modal_window_open());
  for (frame_upgrade* other : find_all<frame_upgrade>()) EXPECT_FALSE(other->for_free);
  EXPECT_EQ(offered_free_part("1"), -1) << "one grant uses the offer up for every car";

  // A part that reached the top after the offer was drawn is never raised past it.
  create_free_reward();
  const int next = garage_state().free_reward.cars[0];
  car("0")[std::to_string(next)] = 20;
  // A refused grant must not use the offer up: it returns false, leaves the level at 20 and keeps
  // the offer available.
  EXPECT_FALSE(grant_free_upgrade("0", next));
  EXPECT_EQ(car("0")[std::to_string(next)], 20);
  EXPECT_TRUE(garage_state().free_reward.available);
  create_free_reward();
  EXPECT_NE(garage_state().free_reward.cars[0], next) << "a new offer leaves out the top part";
}

TEST_F(UpgradeCardsTest, TheDialogsCoinButtonBuysOnlyWhileTheCoinsStillSuffice) {
  // The part is read before the garage opens and its card is tapped afterwards, so opening must
  // not draw a new offer.
  const int part = garage_state().free_reward.cars[0];
  const double price = table_price("0", 1);
  set_coins(price);
  open_garage();
  tap_card(*card(part));
  ui::castomize_button* buy = button_with("spr_upgrade_coin_btn");
  ASSERT_NE(buy, nullptr);
  // The button was made while the coins sufficed. Taking one coin away shows that the balance is
  // checked again at the tap; the refused tap leaves the dialog and the button in place for the
  // second try.
  set_coins(price - 1);
  step();
  tap(0, buy->x, buy->y);
  step(3);
  EXPECT_EQ(car("0")[std::to_string(part)], 1) << "the coins no longer suffice";
  EXPECT_EQ(count<for_free_window>(), 1);
  set_coins(price);
  step();
  tap(0, buy->x, buy->y);
  step(3);
  EXPECT_EQ(car("0")[std::to_string(part)], 2);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(count<for_free_window>(), 0);
}

TEST_F(UpgradeCardsTest, TheBackKeyClosesOnlyTheDialog) {
  open_garage();
  // The garage's BACK asks the dialog first and leaves only when none was open; it may hear
  // the key before or after the dialog's own close button, so one stands on either side.
  int leaves = 0;
  auto make_back = [&] {
    if (auto* b = runtime().create<ui::castomize_button>(0, 0, 0).get()) {
      // The handler holds a reference to the local counter, so it must not run after the test body
      // has ended.
      b->back_key_handler = [&leaves](ui::castomize_button&) {
        if (!close_free_upgrade_dialog()) ++leaves;
      };
    }
  };
  make_back();
  tap_card(*card(garage_state().free_reward.cars[0]));
  ASSERT_EQ(count<for_free_window>(), 1);
  make_back();
  back();
  step();
  EXPECT_EQ(count<for_free_window>(), 0);
  // Both handlers hear the same key, so the close call must also return true to the one that asks
  // after the dialog was already closed.
  EXPECT_EQ(leaves, 0) << "the key that closed the dialog left the garage";
  step(2);
  back();
  step();
  // With no dialog open, each of the two buttons counts one leave for the single key press.
  EXPECT_EQ(leaves, 2) << "the next key leaves";
}

TEST_F(UpgradeCardsTest, TheDialogsVideoPaysOnceAndOnlyForItsOwnVideo) {
  runtime::runtime_state().reward_is_loaded = true;
  open_garage();
  const int part = garage_state().free_reward.cars[0];
  tap_card(*card(part));
  ASSERT_EQ(count<for_free_window>(), 1);
  // A congrat that no video of this dialog asked for pays nothing.
  report("congrat");
  EXPECT_EQ(car("0")[std::to_string(part)], 1);
  ui::castomize_button* video = find<for_free_window>()->video_button.get();
  ASSERT_NE(video, nullptr);
  tap(0, video->x, video->y);
  step(3);
  // The tap uses up the loaded video. The first congrat then raises the level from 1 to 2, and the
  // second must not make it 3.
  EXPECT_FALSE(runtime::runtime_state().reward_is_loaded);
  report("congrat");
  report("congrat");
  report("close");
  EXPECT_EQ(car("0")[std::to_string(part)], 2) << "paid once";
  EXPECT_EQ(count<for_free_window>(), 0);
}

class DesktopUpgradeCardsTest : public GarageTest {
 protected:
  // googletest constructs the fixture before it calls SetUp, so the platform is already desktop
  // when any SetUp and the test body run.
  DesktopUpgradeCardsTest() { app::platform().os = sdk::Os::desktop; }
};

TEST_F(DesktopUpgradeCardsTest, TheDialogsVideoButtonGrantsAtOnceAndTheVideosLaterCongratPaysNothing) {
  open_garage();
  const int part = garage_state().free_reward.cars[0];
  tap_card(*card(part));
  ui::castomize_button* video = find<for_free_window>()->video_button.get();
  ASSERT_NE(video, nullptr);
  tap(0, video->x, video->y);
  step(3);
  // The level rises with no congrat reported, so the grant comes from the tap itself. The congrat
  // that follows must find nothing left to pay.
  EXPECT_EQ(car("0")[std::to_string(part)], 2);
  EXPECT_EQ(count<for_free_window>(), 0);
  report("congrat");
  EXPECT_EQ(car("0")[std::to_string(part)], 2);
}

}  // namespace
}  // namespace br::menus::testing
