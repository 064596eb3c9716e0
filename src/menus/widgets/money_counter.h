#pragma once
// The coin and diamond counters at the top left of the menus: a field with the currency icon
// and the balance, rounded down and grouped in threes, in a fixed cell of the text atlas that
// a new balance is drawn into again. Outside the shop each gets a "+" that opens the shop.
#include <string>

#include "platform/engine/engine.h"
#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// The counter's text cell, pixels; a wider balance is shrunk to fit it.
inline constexpr double kCounterCellWidth = 120;
inline constexpr double kCounterCellHeight = 23;
/// Counter depth; its text one step and its "+" ten steps in front.
inline constexpr double kCounterDepth = -100;

enum class Currency { coins, diamonds };

class money_counter : public ui::castomize_decoration {
  BR_ENTITY_TYPE(money_counter, ui::castomize_decoration)
  Currency currency = Currency::coins;
  /// The balance text.
  engine::Handle<ui::text_drawer> text_id;
  /// Its "+" button (none in the shop, and for coins while coins cannot be bought).
  engine::Handle<ui::castomize_button> plus_button;

  void on_draw() override;
  void on_destroy() override;
};

/// The text a balance shows: rounded down, grouped in threes by blanks ("1 234 567").
std::string money_counter_text(double balance);

/// The x where a money amount's row starts left of a point: 80 left of it and 10 more for each
/// digit past the first (the coin icon ends 5 left of it, the amount starts 5 right).
double money_x(double x, double amount);

/// The coin counter, then the diamond counter, at the top left of the view.
void create_gold_and_diamond_field();
engine::Handle<money_counter> create_gold_field();
engine::Handle<money_counter> create_diamond_field();

/// Gives each counter on screen the current balance, drawn again only when its text changed.
void refresh_gold_and_diamond_fields();

}  // namespace br::menus
