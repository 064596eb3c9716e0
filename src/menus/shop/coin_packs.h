#pragma once
// The coin packs of the shop's coin page, bought with diamonds, in card order (a card's image
// frame is its pack's index).
#include <array>
#include <string>

namespace br::menus {

struct coin_pack {
  int index;     ///< card order and card image frame
  double cost;   ///< diamonds
  double coins;  ///< coins given
};

inline constexpr std::array<coin_pack, 6> kCoinPacks = {{
    {0, 100, 10000},
    {1, 200, 20000},
    {2, 400, 50000},
    {3, 1000, 200000},
    {4, 2000, 500000},
    {5, 3000, 1200000},
}};

}  // namespace br::menus
