#pragma once
// The shop's exchange of diamonds for coins: local and immediate, play money only. A tap on a
// card that the diamonds cover takes them and gives the pack's coins at once (purchase sound,
// counters refreshed, saved), so a second tap meets the diamonds that are left.
namespace br::menus {

/// Exchanges the diamonds for pack `pack` (0..5) when they suffice, else plays the no-money
/// sound and changes nothing. True when the pack was bought.
bool buy_coin_pack(int pack);

}  // namespace br::menus
