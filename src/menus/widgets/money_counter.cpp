/*
 * Builds the coin and diamond balance displays and keeps them current. create_counter makes the
 * field, its text and, where allowed, the plus button, then stores the field's handle in the
 * runtime state's slot for that currency. refresh_gold_and_diamond_fields reaches the counters
 * again through those slots. The field takes its text and button with it when it is destroyed.
 */
#include "menus/widgets/money_counter.h"

#include <cmath>

#include "menus/menus_state.h"
#include "menus/widgets/menu_button.h"
#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/utilities.h"

namespace br::menus {
namespace {

// Placement from the view's top-left corner, and the parts' offsets from the counter's point.
constexpr double kCoinCounterX = 126, kDiamondCounterX = 335, kCounterY = 46;
constexpr double kTextDx = 10, kTextDy = -2;
constexpr double kIconDx = -76;
constexpr double kLetterHeight = 22;
constexpr double kPlusDepthStep = 10;
constexpr double kPlusInset = 20;            // the "+" sits on the field's right end, clear of the next icon
constexpr double kTextWidthBesidePlus = 84;  // centred in its cell, such a text ends before the "+"
constexpr double kMoneyRowLeft = 80, kMoneyDigitWidth = 10;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

const char* progress_key(Currency c) { return c == Currency::coins ? "coins" : "diamonds"; }

// Returns a reference, so the same lookup serves the write in create_counter and the read in
// refresh_gold_and_diamond_fields.
engine::Handle<engine::Entity>& field_slot(Currency c) {
  return c == Currency::coins ? rs().coins_field_id : rs().diamonds_filed_id;
}

// The page and the room to return to are set before the hook runs, because the hook may leave the
// scene whose name is recorded here.
void open_shop_from_plus() {
  engine::Runtime* rt = engine::Runtime::current();
  rs().now_shop_page = 0;
  if (rt) rs().shop_return_to_room = rt->scene_name();
  open_or_log(menus_state().hooks.open_shop, "the shop");
}

engine::Handle<money_counter> create_counter(Currency currency, double dx) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  const double x = rs().view_delta_w + dx;
  const double y = rs().view_delta_h + kCounterY;
  auto handle = rt->create<money_counter>(x, y, kCounterDepth);
  money_counter* counter = handle.get();
  if (!counter) return handle;
  counter->currency = currency;
  gfx::Renderer* r = app::renderer();
  if (r) counter->sprite_index = r->image("spr_funds_field");

  const bool in_shop = rt->scene_name() == "rm_shop";
  // In rm_shop neither counter gets the button. Elsewhere the diamonds have it regardless, while
  // the coins also need coins_enable.
  const bool plus = !in_shop && (currency == Currency::diamonds || menus_state().coins_enable);
  auto text = rt->create<ui::text_drawer>(x + kTextDx, y + kTextDy, kCounterDepth - 1);
  if (ui::text_drawer* t = text.get()) {
    t->static_text = money_counter_text(runtime::progress_number(progress_key(currency)));
    t->only_draw_text = true;
    t->fixed_size = true;
    t->fixed_width = kCounterCellWidth;
    t->fixed_height = kCounterCellHeight;
    // A long balance shrinks instead of spilling out, or under the field's "+" button.
    t->max_width_value = plus ? kTextWidthBesidePlus : kCounterCellWidth;
    t->symbol_height = kLetterHeight;
    t->color_outline = gfx::Colour{31, 36, 64, 255};
    t->outline_width = 3;
    // Comes after the size, limit and outline settings, so the text is prepared with them in
    // place.
    if (r) t->init_text();
  }
  counter->text_id = text;

  if (plus) {
    double right = x;
    if (r && counter->sprite_index) {
      const gfx::ImageInfo& info = r->images().info(counter->sprite_index);
      // The field's left edge is x minus its origin; adding the width gives the right edge. With x
      // 126, an origin of 80 and a width of 160, the button lands at 126 - 80 + 160 - 20 = 186.
      // Without an image it falls back to the field's own x.
      right = x - info.xorigin + info.width - kPlusInset;
    }
    counter->plus_button =
        create_menu_button(right, y, kCounterDepth - kPlusDepthStep, "spr_plus_btn", [] { open_shop_from_plus(); });
  }
  // A newer counter of the same currency takes over the slot, so a refresh reaches the one created
  // last.
  field_slot(currency) = handle;
  return handle;
}

}  // namespace

void money_counter::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  // The field goes first so that the icon is drawn over it. The icon uses the field's image_alpha
  // and fades along with it.
  draw_self();
  const gfx::ImageId icon = r->image(currency == Currency::coins ? "spr_coin_menu" : "spr_diamond_menu");
  r->draw_image_ext(icon, 0, x + kIconDx, y, 1, 1, 0, gfx::c_white, image_alpha);
}

void money_counter::on_destroy() {
  castomize_decoration::on_destroy();
  // The text and the button are separate entities, so they are destroyed here with the field. The
  // null tests cover a counter that has no plus button.
  if (ui::text_drawer* t = text_id.get()) t->destroy();
  if (ui::castomize_button* b = plus_button.get()) b->destroy();
}

std::string money_counter_text(double balance) {
  // A balance that is NaN or infinite is shown as zero.
  if (!std::isfinite(balance)) balance = 0;
  return runtime::string_format_commas(br::to_text(std::floor(balance)));
}

double money_x(double x, double amount) {
  // Counts digits by repeated division, ignoring sign and fraction. For 1250 the value goes 125,
  // 12, 1, giving 4 digits and x - 80 - 30 = x - 110; a single-digit amount gives x - 80. A
  // non-finite amount becomes 0 first, since infinity would never drop below 10 and the loop would
  // not end.
  double whole = std::floor(std::abs(std::isfinite(amount) ? amount : 0));
  int digits = 1;
  while (whole >= 10) {
    whole = std::floor(whole / 10);
    ++digits;
  }
  return x - kMoneyRowLeft - kMoneyDigitWidth * (digits - 1);
}

engine::Handle<money_counter> create_gold_field() { return create_counter(Currency::coins, kCoinCounterX); }
engine::Handle<money_counter> create_diamond_field() { return create_counter(Currency::diamonds, kDiamondCounterX); }

void create_gold_and_diamond_field() {
  create_gold_field();
  create_diamond_field();
}

void refresh_gold_and_diamond_fields() {
  for (Currency c : {Currency::coins, Currency::diamonds}) {
    // The slot holds a plain entity handle, hence the cast. Null means there is no such counter at
    // the moment, and the other currency is still handled.
    money_counter* counter = engine::handle_cast<money_counter>(field_slot(c)).get();
    if (!counter) continue;
    ui::text_drawer* t = counter->text_id.get();
    if (!t) continue;
    const std::string text = money_counter_text(runtime::progress_number(progress_key(c)));
    // Compares the shown text and not the balance, so a change from 10.2 to 10.9 costs no redraw.
    if (text == t->static_text) continue;
    t->static_text = text;
    if (app::renderer()) t->init_text(true);
  }
}

}  // namespace br::menus
