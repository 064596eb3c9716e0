#pragma once
// The coin packs of the shop's coin page, bought with diamonds, in card order (a card's image
// frame is its pack's index).
#include <array>
#include <string>

namespace br::menus {

struct coin_pack {
  int index;               ///< card order and card image frame
  double cost;             ///< diamonds
  double coins;            ///< coins given
  const char* product_id;  ///< the store's name of the pack
};

inline constexpr std::array<coin_pack, 6> kCoinPacks = {{
    {0, 100, 10000, "coin_pack_0"},
    {1, 200, 20000, "coin_pack_1"},
    {2, 400, 50000, "coin_pack_2"},
    {3, 1000, 200000, "coin_pack_3"},
    {4, 2000, 500000, "coin_pack_4"},
    {5, 3000, 1200000, "coin_pack_5"},
}};

}  // namespace br::menus
