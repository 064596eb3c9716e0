/*
 * Builds the upgrade cards, fills them with one car's values and handles their taps.
 * create_upgrade_card wires the button handlers and fires custom event 0 to make the texts;
 * refresh_values then loads level, price and offer for a car and must run again whenever one of
 * these changes. Each frame step_card renews affordability and draw_card lays out the price from
 * the current text size. A tap leads to the dialog, to buy_upgrade or to a refusal sound, and both
 * ways of raising a level end in a refresh.
 */
#include "menus/garage/upgrade_card.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "locale/get_text.h"
#include "menus/garage/car_progress.h"
#include "menus/garage/free_upgrade.h"
#include "menus/garage/free_upgrade_dialog.h"
#include "menus/menus_state.h"
#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "runtime/money.h"
#include "runtime/price_table.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"
#include "runtime/utilities.h"

namespace br::menus {
namespace {

constexpr double kCardDepth = -80;
constexpr gfx::Colour kOutline{31, 36, 64, 255};
constexpr gfx::Colour kPriceColour{32, 42, 64, 255};
// The part title and the level text, from the card's point, px.
constexpr double kTitleDy = -40, kTitleLetters = 15, kTitleOutline = 6, kTitleRoom = 100;
constexpr double kLevelDy = 29, kLevelLetters = 14, kLevelOutline = 6, kLevelCellW = 90, kLevelCellH = 30;
// The drawn parts, px before the press scale.
constexpr double kEmblemDy = -6, kPlateDy = 60, kCoinDy = 58, kPriceDy = 59, kCoinHalf = 12, kCoinAndGap = 26;
// The price fits this box before the press scale.
constexpr double kPriceRoomW = 55, kPriceRoomH = 22;
// The free offer: badge text offset, letters, width limit and the slant of badge and icons.
constexpr double kFreeTextDx = 12, kFreeTextDy = 58, kFreeLetters = 23, kFreeRoom = 70, kFreeSlantDegrees = 13;
constexpr double kAdvertBack = 38, kAdvertScale = 0.8;
constexpr int kPlusParticles = 5, kArrowParticles = 5;
constexpr int kAffordableFrame = 1, kUnaffordableFrame = 0;
// Shown where a level has no valid price.
constexpr const char* kNotForSale = "-";

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

// Without a renderer the id is 0, which create_upgrade_card takes as "no sprite" when it sizes the
// emitter.
gfx::ImageId image(const char* name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->image(name) : 0;
}

engine::Handle<ui::text_drawer> make_text(frame_upgrade& card, double dx, double dy) {
  return card.runtime().create<ui::text_drawer>(card.x + dx, card.y + dy, card.depth - 1);
}

}  // namespace

void frame_upgrade::on_user_event(int n) {
  // The title is picked by detail_type, so the event must fire after that field is set.
  if (n == 0) build_texts();
}

// Works without a renderer too: the text entities and their fields are still made, and only
// init_text is left out.
void frame_upgrade::build_texts() {
  const bool drawing = app::renderer() != nullptr;
  const auto& names = rs().upgrade_parts_name_array;
  auto title = make_text(*this, 0, kTitleDy);
  if (ui::text_drawer* t = title.get()) {
    if (detail_type >= 0 && detail_type < static_cast<int>(names.size())) {
      t->string_name = names[static_cast<std::size_t>(detail_type)];
      t->static_text = locale::get_text(t->string_name);
    }
    t->symbol_height = kTitleLetters;
    t->max_width = 500;
    t->max_width_value = kTitleRoom;
    t->color_outline = kOutline;
    t->outline_width = kTitleOutline;
    t->draw_in_gui = true;
    t->upscale_text();
    if (drawing) t->init_text();
    children.add_child_element(*this, title);
  }
  level_text_id = make_text(*this, 0, kLevelDy);
  if (ui::text_drawer* t = level_text_id.get()) {
    // Placeholder until the first refresh_values writes the real level.
    t->static_text = "10/20";
    t->symbol_height = kLevelLetters;
    t->max_width = 150;
    t->color_outline = kOutline;
    t->outline_width = kLevelOutline;
    t->only_draw_text = true;
    t->fixed_size = true;
    t->fixed_width = kLevelCellW;
    t->fixed_height = kLevelCellH;
    t->draw_in_gui = true;
    t->upscale_text();
    if (drawing) t->init_text();
    children.add_child_element(*this, level_text_id);
  }
  // Kept out of the children list on purpose of drawing: set_shown(true) would turn on the visible
  // flag of a child, while this text is drawn by draw_card. The destroy handler therefore has to
  // remove it separately.
  price_text = make_text(*this, 0, kPriceDy);
  if (ui::text_drawer* t = price_text.get()) {
    t->static_text = "0";
    t->symbol_height = kPriceRoomH;
    t->max_width_value = kPriceRoomW;
    t->color_text = kPriceColour;
    t->only_draw_text = true;
    t->draw_in_gui = true;
    t->visible = false;  // drawn by the card, in its price group
    if (drawing) t->init_text();
  }
}

void frame_upgrade::set_shown(bool shown) {
  visible = shown;
  if (!shown) {
    // Resets the touch id and the over flag, so that a card hidden in mid-press does not carry
    // them into its next showing.
    mt_devId_p = -1;
    mt_over = false;
  }
  for (const auto& child : children.list_windows_child_elements) {
    if (engine::Entity* e = child.element.get()) e->visible = shown;
  }
  // The garage's change-driver button stands for the shown car's driver: hidden with the cards.
  if (engine::Entity* change = menus_state().change_driver_button.get()) change->visible = shown;
}

// Rebuilds the card's whole state from the stored progress, so it can be called repeatedly. The
// old badge is destroyed first, otherwise each refresh would leave another text behind. Visibility
// is settled before the offer is checked, because a locked car's card gets no badge.
void frame_upgrade::refresh_values(const std::string& car_id) {
  for_free = false;
  if (ui::text_drawer* t = for_free_text.get()) t->destroy();
  for_free_text = {};
  car_name_string = car_id;
  const bool shown = car_unlocked(car_id);
  set_shown(shown);
  level = part_level(car_id, detail_type);
  is_max_level = level >= runtime::kLastPartLevel;
  // Three cases: top level shows "MAX", a valid price shows grouped digits, and a missing price
  // shows "-". Only the middle one writes price_int; the other two leave the previous number in
  // place, so for_sale must be tested before price_int is used.
  if (is_max_level) {
    for_sale = false;
    // The price is looked up by the current level, not by the level being bought.
    price_string = "MAX";
  } else if (const auto price = runtime::upgrade_price(car_id, level)) {
    for_sale = true;
    price_int = *price;
    price_string = runtime::string_format_commas(br::to_text(std::floor(*price)));
  } else {
    for_sale = false;
    price_string = kNotForSale;
  }
  const bool drawing = app::renderer() != nullptr;
  if (ui::text_drawer* t = level_text_id.get()) {
    // A part at level 7 reads "7/20"; init_text(true) then renders the changed string again.
    t->static_text = std::to_string(level) + "/20";
    if (drawing) t->init_text(true);
  }
  if (ui::text_drawer* t = price_text.get()) {
    t->static_text = price_string;
    if (drawing) t->init_text(true);
  }
  is_available_to_buy = for_sale && price_int <= runtime::progress_number("coins");
  // detail_type is held within 0..3 from creation, so a negative answer, meaning no part on offer,
  // matches no card.
  if (shown && !is_max_level && offered_free_part(car_id) == detail_type) {
    for_free = true;
    // Not a child element either: step_card moves and scales it, and its owner destroys it by
    // hand.
    for_free_text = make_text(*this, kFreeTextDx, kFreeTextDy);
    if (ui::text_drawer* t = for_free_text.get()) {
      t->string_name = "for_free_CAPS";
      t->static_text = locale::get_text(t->string_name);
      t->color_text = kOutline;
      t->symbol_height = kFreeLetters;
      t->max_width = 500;
      t->max_width_value = kFreeRoom;
      // The text takes radians, about 0.227 here, while draw_image_ext gets the same slant in
      // degrees.
      t->angle = kFreeSlantDegrees * std::numbers::pi / 180;
      t->draw_in_gui = true;
      t->depth = depth - 3;
      if (drawing) t->init_text();
    }
  }
}

void frame_upgrade::buy_upgrade() {
  // Compares with the coins at this moment rather than trusting is_available_to_buy, which dates
  // from the last step or refresh.
  if (is_max_level || !for_sale || price_int > runtime::progress_number("coins")) return;
  const std::string car = car_name_string;
  if (!car_unlocked(car)) return;
  // Payment comes before the refresh because refresh_values overwrites price_int. Going from level
  // 7 to 8 spends the price looked up for 7, stores 8, and only then loads the price looked up for
  // 8.
  runtime::spend_coins(price_int);
  set_part_level(car, detail_type, level + 1);
  refresh_values(car);
  runtime::sm().play("snd_successful_upgrade");
  if (particles.has_emitter(emitter)) {
    particles.burst(emitter, std::make_shared<const anim::ParticleType>(rs().pt_plus_upgrade_particles),
                    kPlusParticles);
    particles.burst(emitter, std::make_shared<const anim::ParticleType>(rs().pt_up_arrow_upgrade_particles),
                    kArrowParticles);
  }
  // Saved after both the coins and the level have changed, so a single save holds the pair.
  runtime::save_setting();
}

void frame_upgrade::tapped() {
  // The offer goes before the coin purchase, so a card with the badge opens the dialog even when
  // the coins suffice.
  if (for_free) {
    open_free_upgrade_dialog(*this);
    return;
  }
  // A part at the top level ignores the tap silently; a card showing "-" is never affordable and
  // so plays the refusal sound below.
  if (is_max_level) return;
  if (is_available_to_buy) {
    buy_upgrade();
  } else {
    runtime::sm().play("snd_no_money");
  }
}

void frame_upgrade::grant_free() {
  const std::string car = car_name_string;
  // When the grant is refused, the badge and the values stay as they are.
  if (!grant_free_upgrade(car, detail_type)) return;
  for_free = false;
  if (ui::text_drawer* t = for_free_text.get()) t->destroy();
  for_free_text = {};
  // Every card loses its badge: the offer is used up for every car.
  refresh_upgrade_cards(car);
}

void frame_upgrade::step_card() {
  children.step_child_elements_refresh(*this);
  // Recomputed every step because coins can change without a refresh of the card.
  is_available_to_buy = for_sale && price_int <= runtime::progress_number("coins");
  const double s = draw_scale * scale;
  if (ui::text_drawer* t = for_free_text.get()) {
    // The badge offset shrinks with the press: at s = 0.5 the text sits 6 px right of and 29 px
    // below the card's point instead of 12 and 58.
    t->scale = s;
    t->x = x + kFreeTextDx * s;
    t->y = y + kFreeTextDy * s;
    t->visible = visible;
  }
  particles.step();
}

// Paints from back to front: button, emblem, plate, price group, then the slanted offer icons.
// Vertical offsets are multiplied by s, so the parts stay together while the card is pressed.
void frame_upgrade::draw_card() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const double s = draw_scale * scale;
  const double a = image_alpha;
  standard_draw();
  r->draw_image_ext(image("spr_upgrade_emblems"), detail_type, x, y + kEmblemDy * s, s, s, 0, gfx::c_white, a);
  const bool lit = is_available_to_buy || is_max_level;
  r->draw_image_ext(image("spr_upgrade_plate"), lit ? kAffordableFrame : kUnaffordableFrame, x, y + kPlateDy * s, s, s,
                    0, gfx::c_white, a);
  if (ui::text_drawer* t = price_text.get()) {
    // The border is taken off to get the size of the text itself; the floor of 1 keeps the
    // divisions below from dividing by zero.
    const double w = std::max(t->surface_width - t->surface_border, 1.0);
    const double h = std::max(t->surface_height - t->surface_border, 1.0);
    // Shrinks a long price to its box but never enlarges a short one: a text of 110 x 22 gives
    // min(0.5, 1, 1) = 0.5 and is drawn 55 px wide.
    const double k = std::min({kPriceRoomW / w, kPriceRoomH / h, 1.0});
    t->scale = k * s;
    t->alpha = a;
    // "MAX" and "-" have no coin beside them, so the text alone is centred.
    if (is_max_level || !for_sale) {
      t->x = x;
    } else {
      // Coin and text are centred as one group. With w * k = 55 and s = 1 the group is 26 + 55 =
      // 81 wide: the coin goes to x - 40.5 + 12 = x - 28.5 and the text's centre to x + 40.5 -
      // 27.5 = x + 13.
      const double group = (kCoinAndGap + w * k) * s;
      r->draw_image_ext(image("spr_upgrade_coin"), is_available_to_buy ? kAffordableFrame : kUnaffordableFrame,
                        x - group / 2 + kCoinHalf * s, y + kCoinDy * s, s, s, 0, gfx::c_white, a);
      t->x = x + group / 2 - w * k * s / 2;
    }
    t->y = y + kPriceDy * s;
    t->draw_generated_text();
  }
  if (for_free) {
    r->draw_image_ext(image("spr_for_free_icon"), 0, x, y + kPlateDy * s, s, s, kFreeSlantDegrees, gfx::c_white, a);
    const double slant = kFreeSlantDegrees * std::numbers::pi / 180;
    // Steps back 38 px along the slanted badge: at s = 1 that is about 37 px left and 8.5 px down,
    // so the advert icon stays on the badge's axis.
    r->draw_image_ext(image("spr_ads_icon_card"), 0, x - kAdvertBack * s * std::cos(slant),
                      y + kPlateDy * s + kAdvertBack * s * std::sin(slant), kAdvertScale * s, kAdvertScale * s,
                      kFreeSlantDegrees, gfx::c_white, a);
  }
}

void frame_upgrade::on_draw_gui_end() {
  if (gfx::Renderer* r = app::renderer()) particles.draw(*r);
}

// Returns an empty handle when no runtime is current. The new card knows no car yet; its values
// come with the first refresh_upgrade_cards.
engine::Handle<frame_upgrade> create_upgrade_card(int detail_type, double x, double y) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  auto handle = rt->create<frame_upgrade>(x, y, kCardDepth);
  frame_upgrade* card = handle.get();
  if (!card) return handle;
  card->detail_type = std::clamp(detail_type, 0, kPartCount - 1);
  card->mt_gui = card->draw_in_gui = true;
  card->sprite_index = image("spr_frame_upgrade");
  ui::mt_one_touch_init(*card);
  card->particles = anim::ParticleSystem(card->id());
  // The card drives its particles itself, stepping them in step_card and drawing them in
  // on_draw_gui_end; left on, these flags would let the system do so as well.
  card->particles.draws_itself = card->particles.steps_itself = false;
  card->particles.use_random(&rt->random());
  // Fallback area of 108 x 150 px around the card's point, used when there is no renderer or no
  // sprite.
  double left = x - 54, top = y - 75, right = x + 54, bottom = y + 75;
  if (gfx::Renderer* r = app::renderer(); r && card->sprite_index) {
    const gfx::ImageInfo& info = r->images().info(card->sprite_index);
    // Moves the sprite's bounding box to the card's place: with x = 200, an origin of 54 and a box
    // starting at 4, the left edge is 150.
    left = x - info.xorigin + info.bbox_left;
    right = x - info.xorigin + info.bbox_right;
    top = y - info.yorigin + info.bbox_top;
    bottom = y - info.yorigin + info.bbox_bottom;
  }
  card->emitter = card->particles.add_emitter({left, top, right, bottom});
  // The handlers receive the base button; the cast down holds because they are set on a
  // frame_upgrade only.
  card->step_handler = [](ui::castomize_button& me) { static_cast<frame_upgrade&>(me).step_card(); };
  card->draw_gui_handler = [](ui::castomize_button& me) { static_cast<frame_upgrade&>(me).draw_card(); };
  card->left_released_handler = [](ui::castomize_button& me) { static_cast<frame_upgrade&>(me).tapped(); };
  card->destroy_handler = [](ui::castomize_button& me) {
    auto& self = static_cast<frame_upgrade&>(me);
    self.children.destroy_child_elements();
    // These two texts are not in the children list, so destroying the children does not reach
    // them.
    if (ui::text_drawer* t = self.price_text.get()) t->destroy();
    if (ui::text_drawer* t = self.for_free_text.get()) t->destroy();
  };
  // Last, since the texts need detail_type and the card's position.
  card->event_user(0);
  return handle;
}

void refresh_upgrade_cards(const std::string& car_id) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  // Every card gets the same car, which also lets the badges of a used-up offer disappear
  // together.
  rt->for_each_of<frame_upgrade>([&](frame_upgrade& card) { card.refresh_values(car_id); });
}

}  // namespace br::menus
