/*
 * Checks the pack index and the diamond balance before changing anything, then gives, takes and
 * saves within one call.
 */
#include "menus/shop/coin_exchange.h"

#include <string>

#include "menus/shop/coin_packs.h"
#include "platform/core/log.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/sound_manager.h"

namespace br::menus {

bool buy_coin_pack(int pack) {
  if (pack < 0 || pack >= static_cast<int>(kCoinPacks.size())) {
    br::log::line("shop: no coin pack " + std::to_string(pack));
    return false;
  }
  const coin_pack& p = kCoinPacks[static_cast<std::size_t>(pack)];
  // Strictly less: exactly 100 diamonds are enough for pack 0, which costs 100.
  if (runtime::progress_number("diamonds") < p.cost) {
    runtime::sm().play("snd_no_money");
    return false;
  }
  runtime::sm().play("snd_car_register");
  runtime::add_coins(p.coins);
  runtime::spend_diamonds(p.cost);  // both refresh the money counters
  runtime::save_setting();
  return true;
}

}  // namespace br::menus
