/*
 * Builds the shop's coin page and keeps its cards in step with the scrolled list. on_create
 * measures the panel first, because the clip range, the bar and the scroll range derive from its
 * size, and makes the bar before the cards, because building the cards resets the bar. Each frame
 * the controller steps the list and eases the cards towards their shifted places, while each card
 * positions and draws its own texts. A tap on a card ends in buy_coin_pack; a longer move along
 * the row passes the finger to the controller's list.
 */
#include "menus/shop/shop_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "locale/get_text.h"
#include "menus/menus_state.h"
#include "menus/shop/coin_exchange.h"
#include "menus/shop/coin_packs.h"
#include "menus/shop/page_addresses.h"
#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"
#include "runtime/utilities.h"
#include "ui/touch_pool.h"

namespace br::menus {
namespace {

constexpr double kDesignWidth = 1024, kDesignHeight = 575;
constexpr gfx::Colour kOutline{31, 36, 64, 255};
constexpr gfx::Colour kTooExpensive{255, 0, 0, 255};
constexpr double kTextOutlinePx = 5;
// The panel's inside, where cards show: this far in from its left and right edges.
constexpr double kClipInsetLeft = 12, kClipInsetRight = 8;
// The row's room: the panel's width less this margin must hold the row for it to stand still.
constexpr double kRowMargin = 80;
constexpr double kInertia = 0.93;    // of the velocity left each frame: the row glides on after a fling
constexpr double kFirstCardX = 170;  // from the view's left edge
constexpr double kCardY = 247, kBarY = 388;
constexpr double kCostTextBelow = 88, kCoinsTextAbove = 90;
constexpr double kCoinsTextLeftShift = 15;  // the coins text sits this much left of the coin icon's width
constexpr double kIconGap = 12;             // between an icon and its text
constexpr double kCardLetterHeight = 20, kCardWrap = 200, kCardTextLimit = 110;
constexpr double kCaptionX = 639, kCaptionY = 69, kCaptionDepth = -100;
constexpr double kCaptionLetterHeight = 23, kCaptionWrap = 300, kCaptionLimit = 160;
constexpr double kTabFromRight = 81, kTabY = 170;
constexpr double kLinkX = 271, kPrivacyAboveBottom = 108, kTermsAboveBottom = 82;
constexpr double kLinkLetterHeight = 13.5, kLinkWrap = 600, kLinkLimit = 500;
constexpr double kLinkDepth = -20;
constexpr double kOfflineIconScale = 0.3;
// Fallback sizes when no atlas is loaded (headless runs), pixels.
constexpr double kFallbackPanelWidth = 880, kFallbackPanelHeight = 420, kFallbackCardWidth = 190;
constexpr double kFallbackIconWidth = 32;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

gfx::ImageId image_named(const char* name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->image(name) : 0;
}

// The fallback covers both a run without a renderer and an image that was not found (id 0), so the
// layout still gets a usable size.
double image_width(gfx::ImageId id, double fallback) {
  gfx::Renderer* r = app::renderer();
  return r && id != 0 ? r->images().info(id).width : fallback;
}

double image_height(gfx::ImageId id, double fallback) {
  gfx::Renderer* r = app::renderer();
  return r && id != 0 ? r->images().info(id).height : fallback;
}

// The text as drawn now: its width, pixels.
double drawn_width(const ui::text_drawer& t) {
  // The border is taken off before scaling: a 120 pixel surface with a 10 pixel border at scale 1
  // and draw_scale 0.5 counts as 55. A surface narrower than its border counts as 0.
  return std::max(t.surface_width - t.surface_border, 0.0) * t.scale * t.draw_scale;
}

void outlined(ui::text_drawer& t, double letter_height, double wrap, double limit) {
  t.color_text = gfx::c_white;
  t.color_outline = kOutline;
  t.outline_width = kTextOutlinePx;
  t.symbol_height = letter_height;
  t.max_width = wrap;
  t.max_width_value = limit;
  t.upscale_text();
}

// The text joins no element group, so the card that receives the handle has to destroy it;
// shop_item::on_destroy does. The handle is returned even when nothing could be created, so
// callers check get().
engine::Handle<ui::text_drawer> card_text(engine::Runtime& rt, double x, double y, double depth, double amount) {
  auto handle = rt.create<ui::text_drawer>(x, y, depth);
  ui::text_drawer* t = handle.get();
  if (!t) return handle;
  t->static_text = runtime::string_format_commas(br::to_text(amount));
  t->only_draw_text = true;
  outlined(*t, kCardLetterHeight, kCardWrap, kCardTextLimit);
  t->visible = false;  // drawn by its card, inside the panel
  if (app::renderer()) t->init_text();
  return handle;
}

bool online() {
  // A platform without a network service counts as offline.
  sdk::Network* network = app::platform().services.network;
  return network && network->connected();
}

}  // namespace

// ---- shop_item --------------------------------------------------------------------------

void shop_item::on_mt_global_release() {
  // mt_over is cleared when a press is dropped or its finger is handed to the list, so neither
  // case buys anything.
  if (mt_over) buy_coin_pack(pack);
}

void shop_item::on_step() {
  // The base step may hand a dragging finger over to the list.
  list_item_button::on_step();
  const double s = draw_scale;
  if (ui::text_drawer* cost = text_id_1.get()) {
    cost->scale = s;
    // The offsets shrink and grow with the card, so the texts keep their place on it. x follows
    // the scrolling card, while y starts from rest_y because the row moves only sideways.
    cost->x = x + text_1_dx * s;
    cost->y = rest_y + text_1_dy * s;
    // Compared anew each step, so a purchase that leaves too few diamonds turns the other costs
    // red as well. The test is the one buy_coin_pack uses, so a red cost is one it refuses.
    cost->image_blend = runtime::progress_number("diamonds") < cost_value ? kTooExpensive : gfx::c_white;
  }
  if (ui::text_drawer* coins = text_id_2.get()) {
    coins->scale = s;
    coins->x = x + text_2_dx * s;
    coins->y = rest_y + text_2_dy * s;
  }
}

void shop_item::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r || sprite_index == 0) return;
  // A named local that lives to the end of the method, so the icons and texts below are clipped
  // along with the card.
  const cutout_scope clip(*r, list_axis::horizontal, cutout_coords[0], cutout_coords[1]);
  r->draw_image_ext(sprite_index, static_cast<int>(image_index), x, y, draw_scale, draw_scale, 0, gfx::c_white,
                    image_alpha);
  const auto draw_with_icon = [&](ui::text_drawer* t, gfx::ImageId icon) {
    if (!t) return;
    if (icon != 0) {
      const double icon_w = image_width(icon, kFallbackIconWidth) * t->scale;
      // Counts back from the text's centre by half its width, the gap and half the icon: a text 80
      // wide at x 500 with a 32 pixel icon puts the icon's centre at 500 - 40 - 12 - 16 = 432.
      r->draw_image_ext(icon, 0, t->x - drawn_width(*t) / 2 - kIconGap - icon_w / 2, t->y, t->scale, t->scale, 0,
                        gfx::c_white, image_alpha);
    }
    t->draw_generated_text();
  };
  draw_with_icon(text_id_1.get(), diamond_icon);
  draw_with_icon(text_id_2.get(), coin_icon);
}

// The texts belong to this card alone, and no element group would remove them.
void shop_item::on_destroy() {
  if (ui::text_drawer* t = text_id_1.get()) t->destroy();
  if (ui::text_drawer* t = text_id_2.get()) t->destroy();
  list_item_button::on_destroy();
}

// ---- shop_controller --------------------------------------------------------------------

void shop_controller::on_create() {
  runtime::RuntimeState& st = rs();
  // What the view has beyond the design size. A view 1280 wide gives 256 extra, and an 880 pixel
  // panel becomes 1136 wide.
  const double extra_w = st.view_width - kDesignWidth, extra_h = st.view_height - kDesignHeight;
  axis = list_axis::horizontal;
  list.inertia = kInertia;
  sprite_index = image_named("spr_shop_frame");
  band_width = image_width(sprite_index, kFallbackPanelWidth) + extra_w;
  band_height = image_height(sprite_index, kFallbackPanelHeight) + extra_h;
  // Needs band_width from above. The cards copy this range when they are built, so it has to be
  // set before them; it limits both where they show and where they take presses.
  cutout_coords = {x + kClipInsetLeft, x + band_width - kClipInsetRight};
  items_spawn_start_x = st.view_delta_w + kFirstCardX;

  // The front frame over the cards' ends.
  auto frame = fixed_elements.add_element(runtime().create<ui::castomize_decoration>(x, y, kShopFrameDepth));
  if (ui::castomize_decoration* d = frame.get()) {
    d->sprite_index = sprite_index;
    // Frame 1 of the panel's image is the front; on_draw paints frame 0 behind the cards.
    d->image_index = 1;
    d->image_speed = 0;
    // The size is captured by value, so the handler does not reach back into the controller.
    d->draw_handler = [w = band_width, h = band_height](ui::castomize_decoration& self) {
      if (gfx::Renderer* r = app::renderer(); r && self.sprite_index != 0)
        r->draw_image_stretched(self.sprite_index, 1, self.x, self.y, w, h, gfx::c_white, self.image_alpha);
    };
  }

  // The coin tab: the page shown; a tap changes nothing.
  auto tab = fixed_elements.add_element(
      runtime().create<ui::castomize_button>(st.view_right - kTabFromRight, st.view_delta_h + kTabY, kShopFrameDepth));
  if (ui::castomize_button* b = tab.get()) {
    b->sprite_index = image_named("spr_shop_coin_tab");
    b->image_speed = 0;
    b->image_index = 1;  // its selected look
    b->visible = menus_state().coins_enable;
    ui::mt_one_touch_init(*b);
  }

  const double link_x = st.view_delta_w + kLinkX + extra_w / 2;
  create_link(link_x, st.view_bottom - kPrivacyAboveBottom, "privacy_policy", kPrivacyPolicyAddress);
  create_link(link_x, st.view_bottom - kTermsAboveBottom, "terms_of_use", kTermsOfUseAddress);

  const double card_w = image_width(image_named("spr_shop_item"), kFallbackCardWidth);
  // Starts half a card's width left of the first card's x. The bar is held by its own handle and
  // is in neither element group.
  scrollbar = runtime().create<scrollbar_horizontal>(items_spawn_start_x - card_w / 2, kBarY, kShopCardDepth);
  if (scrollbar_horizontal* bar = scrollbar.get()) {
    // The axis must be set before set_up, which uses it to choose the pointer's width or height as
    // its size; the default is vertical.
    bar->axis = list_axis::horizontal;
    bar->list_owner = handle_as<scrolled_list>();
    const gfx::ImageId bar_image = image_named("spr_scrollbar_horizontal");
    bar->set_up(bar_image, image_named("spr_scroll_pointer_horizontal"),
                image_width(bar_image, band_width - 2 * kRowMargin) + extra_w);
  }

  // Whatever page was asked for, the shop opens on its coin page.
  st.now_shop_page = 0;
  elements.destroy_elements();
  create_coint_buy_buttons();
  create_panel_caption("coins_CAAPS");
}

void shop_controller::create_panel_caption(const std::string& text_key) {
  const runtime::RuntimeState& st = rs();
  // Half the extra width is added so that the caption keeps its place relative to the middle of
  // the widened panel.
  const double cx = (st.view_width - kDesignWidth) / 2 + st.view_delta_w + kCaptionX;
  auto handle = elements.add_element(runtime().create<ui::text_drawer>(cx, st.view_delta_h + kCaptionY, kCaptionDepth));
  ui::text_drawer* t = handle.get();
  if (!t) return;
  t->string_name = text_key;
  t->static_text = locale::get_text(text_key, st.locale);
  outlined(*t, kCaptionLetterHeight, kCaptionWrap, kCaptionLimit);
  if (app::renderer()) t->init_text();
}

void shop_controller::create_coint_buy_buttons() {
  // The cards are created at their rest places, so the list must start unscrolled and at a
  // standstill; an old shift would make the new row slide away at once.
  list.shift = 0;
  list.velocity = 0;
  const gfx::ImageId card_image = image_named("spr_shop_item");
  const double card_w = image_width(card_image, kFallbackCardWidth);
  // The row's length less the room for it. With a 190 pixel card and an 880 pixel panel: 213 * 5 +
  // 190 - (880 - 80) = 455. Once the panel has room for the whole row the result is 0, and the
  // list stands still.
  list.max_shift = std::max(gap_between_items * (kCoinPacks.size() - 1) + card_w - (band_width - kRowMargin), 0.0);
  if (scrollbar_horizontal* bar = scrollbar.get()) {
    bar->scroll_pointer = bar->bar_start();
    // A row that fits has nothing to scroll, so its bar is not shown.
    bar->visible = list.max_shift > 0;
  }
  const gfx::ImageId diamond = image_named("spr_diamond_menu"), coin = image_named("spr_coin_menu");
  for (const coin_pack& p : kCoinPacks) {
    const double cx = items_spawn_start_x + gap_between_items * p.index;
    auto handle = elements.add_element(runtime().create<shop_item>(cx, kCardY, kShopCardDepth));
    shop_item* card = handle.get();
    // A card that could not be created is skipped, and the rest of the row keeps its spacing
    // because each place comes from the pack's index.
    if (!card) continue;
    card->pack = p.index;
    card->cost_value = p.cost;
    card->product_value = p.coins;
    card->rest_x = cx;
    card->rest_y = kCardY;
    card->cutout_coords = cutout_coords;
    card->sprite_index = card_image;
    card->image_index = p.index;
    card->image_speed = 0;
    card->diamond_icon = diamond;
    card->coin_icon = coin;
    // The way back to the list: the card uses it to learn the axis and to hand over a drag.
    card->list_owner = handle_as<scrolled_list>();
    // The cost moves right by half the icon's width, 16 for a 32 pixel icon, since draw_with_icon
    // puts the icon on the text's left.
    card->text_1_dx = image_width(diamond, kFallbackIconWidth) / 2;
    card->text_1_dy = kCostTextBelow;
    card->text_2_dx = image_width(coin, kFallbackIconWidth) - kCoinsTextLeftShift;
    card->text_2_dy = -kCoinsTextAbove;
    card->text_id_1 = card_text(runtime(), cx + card->text_1_dx, kCardY + kCostTextBelow, kShopCardDepth - 1, p.cost);
    card->text_id_2 = card_text(runtime(), cx + card->text_2_dx, kCardY - kCoinsTextAbove, kShopCardDepth - 1, p.coins);
  }
}

// A link is a button with custom handlers plus a separate label. The button is in fixed_elements,
// but the label is reached only through text_id, so the destroy handler has to remove it.
void shop_controller::create_link(double lx, double ly, const char* text_key, const char* address) {
  const runtime::RuntimeState& st = rs();
  auto handle = fixed_elements.add_element(runtime().create<ui::castomize_button>(lx, ly, kLinkDepth));
  ui::castomize_button* b = handle.get();
  if (!b) return;
  b->sprite_index = image_named("spr_link_box");
  const double box_w = image_width(b->sprite_index, 100);
  // Makes the box a quarter of the view wide whatever its image measures: a 1024 pixel view and a
  // 100 pixel box give a scale of 2.56.
  b->image_xscale = st.view_width / 4 / box_w;
  b->image_yscale = 2;
  auto label = runtime().create<ui::text_drawer>(lx, ly, kLinkDepth - 1);
  if (ui::text_drawer* t = label.get()) {
    t->string_name = text_key;
    t->static_text = locale::get_text(text_key, st.locale);
    outlined(*t, kLinkLetterHeight, kLinkWrap, kLinkLimit);
    t->is_underscore = true;
    t->visible = false;  // drawn by its link
    if (app::renderer()) t->init_text();
  }
  b->text_id = label;
  // The label copies the button's place and scale each step, so it moves and resizes with it.
  b->step_handler = [](ui::castomize_button& self) {
    if (ui::text_drawer* t = self.text_id.get()) {
      t->scale = self.draw_scale;
      t->x = self.x;
      t->y = self.y;
    }
  };
  // Online, the label is drawn plainly. Offline, it is drawn through a desaturating shader with a
  // pulsing icon on top, the sign that a tap will open nothing.
  b->draw_handler = [](ui::castomize_button& self) {
    gfx::Renderer* r = app::renderer();
    ui::text_drawer* t = self.text_id.get();
    if (!r || !t) return;
    if (online()) {
      t->draw_generated_text();
      return;
    }
    // The shader in use is remembered and put back, since otherwise everything drawn afterwards
    // would go through this one too.
    const gfx::ShaderId before = r->current_shader();
    r->set_shader(r->shader("shd_desaturateB"));
    t->draw_generated_text();
    r->set_shader(before);
    if (const gfx::ImageId icon = r->image("spr_network_not_exists")) {
      const double t_ms = static_cast<double>(self.runtime().now_us()) / 1000;
      // The absolute sine runs from 0 to 1, so alpha swings between 0.3 and 0.7, one pulse about
      // every 1257 ms (pi * 400).
      const double alpha = 0.3 + 0.4 * std::abs(std::sin(t_ms / 400));
      const double s = kOfflineIconScale * self.draw_scale;
      r->draw_image_ext(icon, 0, self.x, self.y, s, s, 0, gfx::c_white, alpha);
    }
  };
  b->left_released_handler = [address = std::string(address)](ui::castomize_button&) {
    // Asked again at the release, because the connection may have changed since the label was last
    // drawn.
    if (!online()) return;
    if (sdk::WebPage* page = app::platform().services.web_page) page->open(address);
  };
  b->destroy_handler = [](ui::castomize_button& self) {
    if (ui::text_drawer* t = self.text_id.get()) t->destroy();
  };
}

void shop_controller::on_step() {
  // Stepped before the cards move, so they head for this frame's shift and not the last one's.
  list.step(finger_along());
  for (const auto& handle : elements.list_windows_elements) {
    // The group also holds the caption, which the cast leaves out so that it stays put. A card at
    // rest_x 500 with shift -100 heads for 400 and moves 20 pixels in the first frame, then 16.
    if (auto* card = dynamic_cast<shop_item*>(handle.get()))
      card->x += (card->rest_x + list.shift - card->x) * kListEasing;
  }
}

void shop_controller::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (r && sprite_index != 0) r->draw_image_stretched(sprite_index, 0, x, y, band_width, band_height, gfx::c_white, 1);
}

void shop_controller::on_destroy() {
  elements.destroy_elements();
  fixed_elements.destroy_elements();
  // The bar also destroys itself when the scene ends, so it may already be gone here.
  if (scrollbar_horizontal* bar = scrollbar.get()) bar->destroy();
}

engine::Handle<shop_controller> create_shop_controller(double x, double y) {
  engine::Runtime* rt = engine::Runtime::current();
  // Without a current runtime there is nowhere to create the page, and the caller gets an empty
  // handle.
  if (!rt) return {};
  return rt->create<shop_controller>(x, y, kShopPanelDepth);
}

}  // namespace br::menus
