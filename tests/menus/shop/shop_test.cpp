// The shop's coin page: its six cards and where they stand, the red price of a pack the
// diamonds do not cover, the exchange of diamonds for coins (at once, saved, never twice for
// the same diamonds), when a touch is a tap and when it is a scroll, the wide display and the
// page links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/menus_fixture.h"
#include "menus/menus_state.h"
#include "menus/shop/coin_packs.h"
#include "menus/shop/page_addresses.h"
#include "menus/shop/shop_controller.h"
#include "platform/storage/protected_file.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"

namespace br::menus {
namespace {

using nlohmann::json;

// Every test starts with exactly the price of pack 0, 100 diamonds, and with 500 coins. One
// purchase of its 10000 coins therefore leaves 10500 coins and no diamonds, the numbers most tests
// here look for.
class Shop : public testing::MenusTest {
 protected:
  Shop() {
    runtime::RuntimeState& st = runtime::runtime_state();
    st.gameProgress["diamonds"] = 100;
    st.gameProgress["coins"] = 500;
    st.progress_loaded = true;
  }

  // Creates the shop through the same hook the menus use, at the panel's place in the current
  // view. The view is read at the call, so a test that wants another view or balance at opening
  // sets it first.
  shop_controller& open_shop() {
    const runtime::RuntimeState& st = runtime::runtime_state();
    menus_state().hooks.create_shop_controller(st.view_delta_w + kShopPanelLeft, st.view_delta_h + kShopPanelTop);
    step();
    shop_controller* shop = find<shop_controller>();
    EXPECT_NE(shop, nullptr);
    return *shop;
  }

  // Looks a card up by its pack number, so the tests don't depend on the order in which cards are
  // listed. Gives null when there is no such card.
  shop_item* card(int pack) {
    for (shop_item* c : find_all<shop_item>())
      if (c->pack == pack) return c;
    return nullptr;
  }

  /// Names of the effects played so far.
  std::vector<std::string> effects() {
    std::vector<std::string> names;
    for (const auto& s : runtime::sm().list_all_sounds[0]) names.push_back(s.name);
    return names;
  }
  int played(const std::string& name) {
    int n = 0;
    for (const std::string& e : effects()) n += e == name;
    return n;
  }
  double coins() { return runtime::progress_number("coins"); }
  double diamonds() { return runtime::progress_number("diamonds"); }
  // Reads the save file back instead of the progress in memory, so it shows what was really
  // written. A file that cannot be loaded gives a null value, whose entries equal no number, and
  // the comparison then fails without throwing.
  json saved() { return storage::load_protected("game.data").map.value_or(json()); }

  // Presses and lifts at the card's present place, then steps three frames so the exchange is done
  // on return. A failed ASSERT leaves only this helper, not the calling test.
  void tap_card(int pack) {
    shop_item* c = card(pack);
    ASSERT_NE(c, nullptr);
    tap(0, c->x, c->y);
    step(3);
  }
};

TEST_F(Shop, SixCardsStandInARowWithTheirPacksCostsAndCoins) {
  shop_controller& shop = open_shop();
  const std::vector<shop_item*> cards = find_all<shop_item>();
  ASSERT_EQ(cards.size(), 6u);
  const double costs[] = {100, 200, 400, 1000, 2000, 3000};
  const double given[] = {10000, 20000, 50000, 200000, 500000, 1200000};
  for (int k = 0; k < 6; ++k) {
    const shop_item* c = card(k);
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->cost_value, costs[k]);
    EXPECT_DOUBLE_EQ(c->product_value, given[k]);
    // Cards stand 213 apart from 170 on, so pack 5 rests at 170 + 5 * 213 = 1235.
    EXPECT_DOUBLE_EQ(c->rest_x, 170 + 213.0 * k);
    EXPECT_DOUBLE_EQ(c->rest_y, 247);
    EXPECT_EQ(static_cast<int>(c->image_index), k);
    // All the cards share one clip range, set by the panel and not by the card's own place.
    EXPECT_DOUBLE_EQ(c->cutout_coords[0], kShopPanelLeft + 12);
    EXPECT_DOUBLE_EQ(c->cutout_coords[1], kShopPanelLeft + shop.band_width - 8);
  }
  EXPECT_EQ(card(5)->text_id_2.get()->static_text, "1 200 000");
  EXPECT_EQ(card(3)->text_id_1.get()->static_text, "1 000");
}

TEST_F(Shop, ThePriceOfEveryPackTheDiamondsDoNotCoverIsRed) {
  // 250 lies between the costs 200 and 400, so packs 0 and 1 keep their colour and packs 2 to 5
  // turn red.
  runtime::runtime_state().gameProgress["diamonds"] = 250;
  open_shop();
  step();
  for (int k = 0; k < 6; ++k) {
    const gfx::Colour tint = card(k)->text_id_1.get()->image_blend;
    const bool red = tint.r == 255 && tint.g == 0 && tint.b == 0;
    EXPECT_EQ(red, kCoinPacks[static_cast<std::size_t>(k)].cost > 250) << "pack " << k;
  }
}

TEST_F(Shop, ATapExchangesTheDiamondsForThePacksCoinsAtOnceWithTheSoundAndSavesIt) {
  open_shop();
  tap_card(0);
  EXPECT_DOUBLE_EQ(coins(), 10500);
  EXPECT_DOUBLE_EQ(diamonds(), 0);
  EXPECT_EQ(played("snd_car_register"), 1);
  EXPECT_EQ(saved()["coins"], 10500) << "the exchange was not saved at once";
  EXPECT_EQ(saved()["diamonds"], 0);
  // Waits well past the purchase, so that a second, delayed payment would show.
  step(60);
  EXPECT_DOUBLE_EQ(coins(), 10500) << "nothing more comes later";
}

TEST_F(Shop, WithExactlyTheDiamondsForPackZeroItBuysItAndPackOneThenPlaysTheNoMoneySound) {
  open_shop();
  tap_card(0);
  EXPECT_DOUBLE_EQ(diamonds(), 0);
  EXPECT_DOUBLE_EQ(coins(), 10500);
  tap_card(1);
  EXPECT_DOUBLE_EQ(coins(), 10500);
  EXPECT_DOUBLE_EQ(diamonds(), 0);
  EXPECT_EQ(played("snd_no_money"), 1);
}

TEST_F(Shop, ADoubleTapCannotBuyTwiceWithTheSameDiamonds) {
  open_shop();
  shop_item* c = card(0);
  ASSERT_NE(c, nullptr);
  // Two taps as fast as the touch pool takes them: press, lift, press, lift.
  tap(0, c->x, c->y);
  step(2);
  tap(0, c->x, c->y);
  step(3);
  EXPECT_DOUBLE_EQ(coins(), 10500);
  EXPECT_DOUBLE_EQ(diamonds(), 0);
  EXPECT_EQ(played("snd_car_register"), 1);
  // The refusal sound proves that the second tap did reach the card and was turned down for want
  // of diamonds.
  EXPECT_EQ(played("snd_no_money"), 1);
}

// The limit is inclusive and the same both ways: 10 pixels is still a tap, 11 is a scroll. Each
// case moves half the way first, then the whole.
TEST_F(Shop, ATenPixelMoveStillBuysElevenPixelsScrollsAndBuysNothing) {
  struct Case {
    double dx;
    bool bought;
  };
  for (const Case c : {Case{10, true}, Case{-10, true}, Case{11, false}, Case{-11, false}}) {
    // A case that buys spends the diamonds, so both balances are set anew each time; otherwise the
    // next case could not buy whatever the distance.
    runtime::runtime_state().gameProgress["diamonds"] = 100;
    shop_controller& shop = open_shop();
    runtime::runtime_state().gameProgress["coins"] = 500;
    shop_item* k = card(0);
    press(0, k->x, k->y);
    step();
    move(0, k->x + c.dx / 2, k->y);
    step();
    move(0, k->x + c.dx, k->y);
    step();
    // The lift is placed from the resting position because the card itself may have scrolled with
    // the row by now.
    release(0, k->rest_x + c.dx, k->rest_y);
    step(2);
    EXPECT_DOUBLE_EQ(coins(), c.bought ? 10500 : 500) << c.dx;
    // The next case opens its own shop, and card(0) must not find a card of this one.
    shop.destroy();
    step();
  }
}

TEST_F(Shop, APressOnTheClippedPartOfACardDoesNothing) {
  shop_controller& shop = open_shop();
  shop_item* k = card(4);  // its left edge lies beyond the panel's inside
  // More than the pack's cost of 2000, so an unchanged balance cannot come from a lack of
  // diamonds.
  runtime::runtime_state().gameProgress["diamonds"] = 5000;
  ASSERT_GT(k->x - 60, shop.cutout_coords[1]);
  tap(0, k->x - 60, k->y);
  step(3);
  EXPECT_DOUBLE_EQ(diamonds(), 5000);
}

TEST_F(Shop, OnADisplayWideEnoughForAllCardsTheBarIsHiddenAndTheRowStaysPut) {
  runtime::RuntimeState& st = runtime::runtime_state();
  st.view_width = 1600;
  // Centres the 1600 wide view on the 1024 wide design: (1024 - 1600) / 2 = -288. It must be set
  // before the shop opens.
  st.view_delta_w = -288;
  st.view_right = st.view_delta_w + st.view_width;
  shop_controller& shop = open_shop();
  EXPECT_DOUBLE_EQ(shop.list.max_shift, 0);
  EXPECT_FALSE(shop.scrollbar.get()->visible);
  press(0, shop.x + 20, shop.y + 40);
  step();
  for (int i = 1; i < 5; ++i) {
    move(0, shop.x + 20 + 40 * i, shop.y + 40);
    step();
  }
  release(0, shop.x + 180, shop.y + 40);
  step(3);
  EXPECT_DOUBLE_EQ(shop.list.shift, 0);
}

TEST_F(Shop, ADragOnThePanelScrollsTheRowWhichGlidesOnAfterwards) {
  shop_controller& shop = open_shop();
  // With nothing to scroll the drag below would prove nothing.
  ASSERT_GT(shop.list.max_shift, 0);
  press(0, 600, 425);  // below the cards and the bar, on the panel
  step();
  // Four moves of 30 bring the finger from 600 to 480. A drag to the left makes the shift
  // negative, and the check asks for only half of those 120 pixels.
  for (int i = 1; i <= 4; ++i) {
    move(0, 600 - 30 * i, 425);
    step();
  }
  const double at_lift = shop.list.shift;
  EXPECT_LT(at_lift, -60);
  release(0, 480, 425);
  step(5);
  EXPECT_LT(shop.list.shift, at_lift) << "the row stopped dead at the lift";
}

TEST_F(Shop, TheShopAlwaysOpensOnItsCoinPage) {
  // Another page is chosen first, so the 0 can only come from the opening.
  runtime::runtime_state().now_shop_page = 2;
  open_shop();
  EXPECT_DOUBLE_EQ(runtime::runtime_state().now_shop_page, 0);
}

TEST_F(Shop, OnlineALinkOpensExactlyItsAddressOfflineNothing) {
  open_shop();
  const double link_x = 271, privacy_y = 575 - 108, terms_y = 575 - 82;
  auto& pages = session().stand_ins().web_page;
  // The offline tap comes first: the exact list at the end then also shows that it was not kept
  // and opened once the network returned.
  session().stand_ins().network.set_connected(false);
  tap(0, link_x, privacy_y);
  step(3);
  EXPECT_TRUE(pages.opened().empty());
  session().stand_ins().network.set_connected(true);
  tap(0, link_x, privacy_y);
  step(3);
  tap(0, link_x, terms_y);
  step(3);
  EXPECT_EQ(pages.opened(), (std::vector<std::string>{kPrivacyPolicyAddress, kTermsOfUseAddress}));
  for (const std::string& address : pages.opened()) EXPECT_EQ(address.rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace br::menus
