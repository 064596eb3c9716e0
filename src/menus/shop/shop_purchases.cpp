/*
 * Trades diamonds for coins through the platform store in two halves. buy_coin_pack checks the
 * balance, files the store's purchase number in the listener's pending map and returns at once.
 * on_async_social later finds that number, removes it and, on a bought status, lets credit move
 * the money. The balance is checked in both halves because it can change while the store is
 * answering.
 */
#include "menus/shop/shop_purchases.h"

#include <string>

#include <nlohmann/json.hpp>

#include "menus/shop/coin_packs.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/sdk/store.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"

namespace br::menus {
namespace {

// Finds the entity before creating one, so an answer is looked up in the same pending map the
// purchase was written to. Null when no runtime is current or the entity could not be made.
shop_purchases* listener() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return nullptr;
  if (auto* found = rt->first_of<shop_purchases>()) return found;
  shop_purchases* made = rt->create<shop_purchases>(0, 0, 0).get();
  if (made) made->persistent = true;
  return made;
}

sdk::Store* store() { return app::platform().services.store; }

void register_products(sdk::Store& s) {
  // A non-empty product list counts as registered, so later purchases do not send the ids again.
  if (!s.products().empty()) return;
  std::vector<std::string> ids;
  for (const coin_pack& p : kCoinPacks) ids.emplace_back(p.product_id);
  s.set_products(ids);
}

void credit(const coin_pack& pack) {
  if (runtime::progress_number("diamonds") < pack.cost) {
    // The diamonds went elsewhere while the store answered: nothing is taken or given.
    br::log::line("shop: pack " + std::to_string(pack.index) + " bought without the diamonds for it; nothing credited");
    runtime::sm().play("snd_no_money");
    return;
  }
  runtime::sm().play("snd_car_register");
  runtime::add_coins(pack.coins);
  runtime::spend_diamonds(pack.cost);  // both refresh the money counters
  // Saved after both changes, so the save holds the new coins and the spent diamonds together.
  runtime::save_setting();
}

}  // namespace

purchase_start buy_coin_pack(int pack) {
  // This check also covers the answer: pending receives only indices that passed it, which is why
  // on_async_social can index kCoinPacks without testing again.
  if (pack < 0 || pack >= static_cast<int>(kCoinPacks.size())) return purchase_start::no_such_pack;
  const coin_pack& p = kCoinPacks[static_cast<std::size_t>(pack)];
  if (runtime::progress_number("diamonds") < p.cost) {
    runtime::sm().play("snd_no_money");
    return purchase_start::not_enough_diamonds;
  }
  shop_purchases* l = listener();
  sdk::Store* s = store();
  if (!l || !s) {
    br::log::line("shop: no store, pack " + std::to_string(pack) + " not bought");
    return purchase_start::no_such_pack;
  }
  register_products(*s);
  l->pending[s->purchase(p.product_id)] = pack;
  return purchase_start::started;
}

void shop_purchases::on_async_social(const nlohmann::json& report) {
  if (!report.is_object() || report.value("id", std::string()) != sdk::kStoreReportId) return;
  const auto number = report.find("purchase");
  if (number == report.end() || !number->is_number_integer()) return;
  const auto it = pending.find(number->get<long long>());
  const std::string status = report.value("status", std::string());
  if (it == pending.end()) {
    // A repeated answer, or one for a purchase this run never made.
    br::log::line("shop: store answer for purchase " + std::to_string(number->get<long long>()) + " ignored");
    return;
  }
  const int pack = it->second;
  // Erased before the status is read, whatever the answer was, so a repeat finds no entry and
  // cannot credit twice. The pack number is copied out first because erase invalidates the
  // iterator.
  pending.erase(it);
  if (status == sdk::kStoreBought) {
    credit(kCoinPacks[static_cast<std::size_t>(pack)]);
  } else {
    br::log::line("shop: purchase of pack " + std::to_string(pack) + " " + (status.empty() ? "unanswered" : status));
  }
}

}  // namespace br::menus
