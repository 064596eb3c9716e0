#pragma once
// Buying a coin pack: the tap asks the store, and the store's answer, a few frames later,
// decides. "bought" takes the pack's diamonds and gives its coins, once per purchase, even
// when the store repeats its answer; "cancelled" and "failed" change nothing. The answer is
// heard by a persistent listener, so a purchase answered after the player left the shop still
// counts. Several purchases may wait at once: each answer checks the diamonds again.
#include <map>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/engine.h"

namespace br::menus {

/// What a tap on a card did.
enum class purchase_start {
  started,              ///< the store was asked
  not_enough_diamonds,  ///< the no-money sound played, nothing was asked
  no_such_pack,
};

/// Asks the store for the pack when the diamonds suffice (the no-money sound otherwise).
purchase_start buy_coin_pack(int pack);

/// The listener of the store's answers; made by the first purchase and kept across scenes.
class shop_purchases : public engine::Entity {
  BR_ENTITY_TYPE(shop_purchases, engine::Entity)
  /// Purchases waiting for their answer: purchase number -> pack.
  std::map<long long, int> pending;

  void on_async_social(const nlohmann::json& report) override;
};

}  // namespace br::menus
