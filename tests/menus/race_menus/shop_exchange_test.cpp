// The shop's coin page in the whole game as it ships: a tap on a pack the diamonds cover
// exchanges them for its coins at once, on screen and on disk, and a quick second tap finds
// the diamonds already spent.
#include "menus/shop/shop_controller.h"
#include "menus/widgets/money_counter.h"
#include "runtime/progress_map.h"
#include "support/whole_game.h"

namespace br::menus {
namespace {

using ShopExchange = test::WholeGame;

std::string counter_text(test::WholeGame& game, Currency currency) {
  for (money_counter* c : game.find_all<money_counter>()) {
    if (c->currency != currency) continue;
    if (const ui::text_drawer* t = c->text_id.get()) return t->static_text;
  }
  return "";
}

TEST_F(ShopExchange, ATapBuysCoinsWithDiamondsAtOnceAndADoubleTapBuysOnce) {
  runtime::runtime_state().gameProgress["diamonds"] = 150;  // as if the chest had given them
  const double coins = runtime::progress_number("coins");
  tap_button("spr_shop_btn");
  ASSERT_TRUE(reaches("rm_shop"));
  shop_item* pack = nullptr;
  for (shop_item* c : find_all<shop_item>())
    if (c->pack == 0) pack = c;
  ASSERT_NE(pack, nullptr);
  tap(0, pack->x, pack->y);
  step(2);
  tap(0, pack->x, pack->y);  // the child taps again at once
  step(3);
  EXPECT_DOUBLE_EQ(runtime::progress_number("coins"), coins + 10000);
  EXPECT_DOUBLE_EQ(runtime::progress_number("diamonds"), 50);
  EXPECT_EQ(counter_text(*this, Currency::coins), money_counter_text(coins + 10000)) << "the counter is stale";
  EXPECT_EQ(counter_text(*this, Currency::diamonds), "50");
  const nlohmann::json disk = saved();
  EXPECT_EQ(disk["coins"], coins + 10000) << "the exchange was not saved at once";
  EXPECT_EQ(disk["diamonds"], 50);
}

}  // namespace
}  // namespace br::menus
