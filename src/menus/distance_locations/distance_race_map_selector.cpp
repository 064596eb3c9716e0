#include "menus/distance_locations/distance_race_map_selector.h"

#include <string>

#include <nlohmann/json.hpp>

#include "locale/get_text.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"
#include "runtime/sound_manager.h"

namespace br::menus {
namespace {

// Offsets from the button's point, scene pixels.
constexpr double kNameDy = 148;
constexpr double kPriceDy = 40;
constexpr double kOpenForDy = 8;
constexpr double kArrowDx = 326;
constexpr double kBarDy = -188;
constexpr double kMarkAboveBar = 24;
constexpr double kPriceDx = 20, kCurrencyIconDx = -20;
constexpr double kBadgeAtWidth = 0.4, kBadgeAtHeight = 0.4;  // of the play image, right and up
// The press look: the button shrinks toward this while held, easing by this part per frame.
constexpr double kPressedScale = 0.9, kPressEase = 0.4;
// How each text looks: letter height and the widest it may be (a longer text shrinks), pixels;
// the price uses the number font.
struct text_look {
  double letter_height;
  double room_px;
  bool numbers;
};
constexpr text_look kNameLook{34, 250, false};     // fits the name plate
constexpr text_look kOpenForLook{24, 150, false};  // fits the lock's face
constexpr text_look kPriceLook{30, -1, true};
constexpr double kOutlineWidth = 4;
constexpr gfx::Colour kInk{31, 36, 64, 255};
constexpr gfx::Colour kShortOfMoney{240, 60, 50, 255};
constexpr int kDistanceRaceKind = 1;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

gfx::ImageId image(std::string_view name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->image(name) : 0;
}

engine::Handle<ui::text_drawer> make_text(engine::Runtime& rt, double x, double y, double depth, const std::string& key,
                                          const std::string& text, const text_look& look) {
  auto handle = rt.create<ui::text_drawer>(x, y, depth);
  ui::text_drawer* t = handle.get();
  if (!t) return handle;
  t->string_name = key;  // follows a change of the game's language
  t->static_text = text;
  t->only_draw_text = look.numbers;
  t->symbol_height = look.letter_height;
  t->max_width_value = look.room_px;
  t->color_outline = kInk;
  t->outline_width = kOutlineWidth;
  if (app::renderer()) t->init_text();
  return handle;
}

/// Draws a hidden text of the carousel at a point and scale in a colour.
void draw_text_at(engine::Handle<ui::text_drawer> handle, double x, double y, double scale, gfx::Colour colour) {
  ui::text_drawer* t = handle.get();
  if (!t) return;
  t->x = x;
  t->y = y;
  t->scale = scale;
  t->image_blend = colour;
  t->draw_generated_text();
}

engine::Handle<ui::castomize_button> make_arrow(distance_race_map_selector& owner, double dx, bool forward) {
  auto handle = owner.runtime().create<ui::castomize_button>(owner.x + dx, owner.y, owner.depth);
  ui::castomize_button* arrow = handle.get();
  if (!arrow) return handle;
  arrow->sprite_index = image("spr_arrow_disrance_race");
  if (forward) {
    // The picture points left: the right arrow is the same one mirrored, hit area included.
    arrow->image_xscale = -1;
    arrow->draw_handler = [](ui::castomize_button& b) {
      gfx::Renderer* r = app::renderer();
      if (!r || !b.sprite_index) return;
      const double s = b.draw_scale * b.scale;
      r->draw_image_ext(b.sprite_index, 0, b.x, b.y, -s, s, 0, b.image_blend, b.image_alpha);
    };
  }
  const auto carousel = owner.handle_as<distance_race_map_selector>();
  arrow->left_released_handler = [carousel, forward](ui::castomize_button&) {
    if (distance_race_map_selector* c = carousel.get()) c->change_map(forward);
  };
  return handle;
}

}  // namespace

void distance_race_map_selector::on_create() {
  engine::Runtime& rt = runtime();
  sprite_index = image("spr_play_btn_disrance_race");
  draw_scale = 1;

  // The badge, hidden until the shown location is the one marked new.
  double badge_dx = 0, badge_dy = 0;
  if (gfx::Renderer* r = app::renderer(); r && sprite_index) {
    const gfx::ImageInfo& info = r->images().info(sprite_index);
    badge_dx = kBadgeAtWidth * info.width;
    badge_dy = -kBadgeAtHeight * info.height;
  }
  new_track_sign = rt.create<ui::simple_decoration>(x + badge_dx, y + badge_dy, depth - 1);
  if (ui::simple_decoration* badge = new_track_sign.get()) {
    badge->sprite_index = image("spr_new");
    badge->visible = false;
  }
  // A location marked new is the one the carousel opens on.
  if (const int marked = stored_new_location(); marked != -1)
    rs().gameProgress["last_distance_race_map_selected"] = marked;

  progress_distance = distance_progress();
  for (size_t i = 0; i < kDistanceLocations.size(); ++i) {
    const distance_location& entry = kDistanceLocations[i];
    const std::string key(entry.name_key);
    name_texts[i] = make_text(rt, x, y + kNameDy, depth - 1, key, locale::get_text(key, rs().locale), kNameLook);
    price_texts[i] = make_text(rt, x, y + kPriceDy, depth - 1, "", br::to_text(entry.price), kPriceLook);
    if (ui::text_drawer* price = price_texts[i].get()) price->visible = false;
  }
  buy_map_text =
      make_text(rt, x, y + kOpenForDy, depth - 1, "openFor", locale::get_text("openFor", rs().locale), kOpenForLook);
  if (ui::text_drawer* open_for = buy_map_text.get()) open_for->visible = false;

  left_arrow = make_arrow(*this, -kArrowDx, false);
  right_arrow = make_arrow(*this, kArrowDx, true);

  map_index = stored_location_index();
  show_entry();
}

void distance_race_map_selector::show_entry() {
  const distance_location& entry = shown();
  draw_lock = !distance_location_unlocked(entry.location);
  // The picture shown is the one a finger aims at: the lock is taller than the play button.
  sprite_index = image(draw_lock ? "spr_distance_race_lock" : "spr_play_btn_disrance_race");
  // The location the garage's START races: a locked one is never handed over, so while it is
  // shown the last unlocked location stays.
  rs().paralax_style = draw_lock ? last_unlocked_location(entry.location) : entry.location;
  if (ui::simple_decoration* badge = new_track_sign.get()) badge->visible = entry.location == stored_new_location();
  for (size_t i = 0; i < name_texts.size(); ++i) {
    if (ui::text_drawer* name = name_texts[i].get()) name->visible = static_cast<int>(i) == map_index;
  }
}

void distance_race_map_selector::change_map(bool forward) {
  map_index = next_location_index(map_index, forward);
  rs().gameProgress["last_distance_race_map_selected"] = map_index;
  runtime::save_setting();
  show_entry();
}

void distance_race_map_selector::buy_or_enter() {
  if (!draw_lock) {
    enter();
    return;
  }
  const distance_location& entry = shown();
  if (buy_location(entry) == purchase_result::short_of_money) {
    runtime::sm().play("snd_no_money");
    return;
  }
  // Bought: the player stays here; the next tap enters.
  runtime::sm().play("snd_car_register");
  show_entry();
}

void distance_race_map_selector::enter() {
  const int location = shown().location;
  if (!distance_location_unlocked(location)) {
    log::line("distance locations: location " + std::to_string(location) + " is locked; no race starts");
    return;
  }
  if (stored_new_location() == location) {
    rs().gameProgress["new_distance_race_track"] = -1;
    runtime::save_setting();
    show_entry();
  }
  const auto by_location = rs().type_maps_map.find(location);
  const std::vector<std::string>* tracks = nullptr;
  if (by_location != rs().type_maps_map.end()) {
    if (const auto by_kind = by_location->second.find(kDistanceRaceKind); by_kind != by_location->second.end())
      tracks = &by_kind->second;
  }
  if (!tracks || tracks->empty()) {
    log::line("distance locations: location " + std::to_string(location) + " has no distance-race track; staying");
    return;
  }
  rs().paralax_style = location;
  rs().player_entered_type_race = kDistanceRaceKind;
  rs().load_map_path = tracks->front();
  runtime::room_goto_ext("rm_garage");
}

void distance_race_map_selector::on_step() {
  const double target = mt_over ? kPressedScale : 1.0;
  draw_scale += (target - draw_scale) * kPressEase * rs().coef_framerate;
}

void distance_race_map_selector::on_mt_press() { runtime::sm().play("snd_click"); }

void distance_race_map_selector::on_mt_release_over() { buy_or_enter(); }

void distance_race_map_selector::on_scene_end() { destroy(); }

void distance_race_map_selector::on_destroy() {
  for (auto& t : name_texts)
    if (ui::text_drawer* e = t.get()) e->destroy();
  for (auto& t : price_texts)
    if (ui::text_drawer* e = t.get()) e->destroy();
  if (ui::text_drawer* e = buy_map_text.get()) e->destroy();
  if (ui::simple_decoration* e = new_track_sign.get()) e->destroy();
  if (ui::castomize_button* e = left_arrow.get()) e->destroy();
  if (ui::castomize_button* e = right_arrow.get()) e->destroy();
}

void distance_race_map_selector::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const distance_location& entry = shown();
  const double s = draw_scale;

  // The preview in its frame, the name plate below.
  const char* preview = draw_lock ? "spr_track_preview_disrance_race_lock" : "spr_track_preview_disrance_race";
  r->draw_image(r->image(preview), entry.preview_frame, x, y);
  r->draw_image(r->image("spr_frame_track_disrance_race"), 0, x, y);
  r->draw_image(r->image("spr_name_line_disrance_race"), 0, x, y + kNameDy);

  // The progress bar: its back centred, the fill stretched from the bar's left end, the
  // overlay on top; then the rank marks along it, the reached ones glowing.
  const double bar_y = y + kBarDy;
  const gfx::ImageId fill = r->image("spr_progress_1_disrance_race");
  const double fill_width = fill ? r->images().info(fill).width : 0;
  const double bar_left = x - fill_width / 2;
  r->draw_image(r->image("spr_progress_0_disrance_race"), 0, x, bar_y);
  if (progress_distance > 0)
    r->draw_image_ext(fill, 0, bar_left, bar_y, progress_distance, 1, 0, gfx::c_white, image_alpha);
  r->draw_image(r->image("spr_progress_2_disrance_race"), 0, x, bar_y);
  const rank_glow glow = rank_glow_at(static_cast<double>(runtime().now_us()) / 1000.0);
  const gfx::ImageId glow_image = r->image("spr_rank_completed_disrance_race");
  for (const rank_mark& mark : kRankMarks) {
    const double mx = bar_left + mark.fraction * fill_width, my = bar_y - kMarkAboveBar;
    if (rank_reached(progress_distance, mark))
      r->draw_image_ext(glow_image, 0, mx, my, glow.scale, glow.scale, glow.angle, gfx::c_white, glow.alpha);
    r->draw_image(r->image(mark.image), 0, mx, my);
  }

  r->draw_image_ext(sprite_index, 0, x, y, s, s, 0, gfx::c_white, image_alpha);  // the play button or the lock
  if (!draw_lock) return;
  draw_text_at(buy_map_text, x, y + kOpenForDy * s, s, gfx::c_white);
  const bool affordable = location_balance(entry) >= entry.price;
  draw_text_at(price_texts[static_cast<size_t>(map_index)], x + kPriceDx * s, y + kPriceDy * s, s,
               affordable ? gfx::c_white : kShortOfMoney);
  const char* icon = entry.currency == location_currency::coins ? "spr_coin_menu" : "spr_unlock_level_diamond_icon";
  r->draw_image_ext(r->image(icon), 0, x + kCurrencyIconDx * s, y + kPriceDy * s, s, s, 0, gfx::c_white, image_alpha);
}

engine::Handle<distance_race_map_selector> create_location_carousel(double x, double y) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  return rt->create<distance_race_map_selector>(x, y, kLocationCarouselDepth);
}

}  // namespace br::menus
