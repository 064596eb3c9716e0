/*
 * Builds the profile window once from the saved progress, then only moves and clips its statistics
 * list from frame to frame. Creation raises user events 0, 1 and 2 in turn, which make the
 * nickname row, the award tiles and the statistics and put their objects in the window's element
 * list. The statistics texts are made invisible and drawn by on_draw instead, from rest positions
 * plus the scroll offset that on_step changes while a finger drags. A new nickname goes from a tap
 * to the platform's prompt, comes back as an answer matched by id, and is then cleaned, stored,
 * shown and saved.
 */
#include "menus/windows/profile/profile_window.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "locale/get_text.h"
#include "locale/nickname.h"
#include "menus/results/results_rules.h"
#include "menus/results/results_state.h"
#include "menus/windows/profile/profile_rules.h"
#include "menus/windows/window_parts.h"
#include "platform/anim/skeleton_draw.h"
#include "platform/anim/skeleton_library.h"
#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

using windows::TextLook;

// Offsets from the window's point, negative to the left and upwards, unless a line below says
// otherwise.
constexpr double kCloseDx = 346, kCloseDy = -229;
constexpr double kFigureDx = -225, kFigureDy = 196, kFigureScale = 0.85;
constexpr double kTitleDx = -353, kTitleDy = -241;
constexpr double kNameDx = 66, kNameDy = -157, kNameTextDx = -157;
constexpr double kPortraitDx = 257;
// In the order award_tiles_event adds the tiles: place, cup score, racer title.
constexpr double kTileDx[3] = {-66, 93, 250};
// Measured from a tile's own point, not from the window's.
constexpr double kTileValueDy = 48, kTileIconDy = 35, kTileEmblemDy = -6, kEmblemScale = 0.46;
// The statistics' clip band and the press area that drags them, from the window's point.
constexpr double kBandTop = 65, kBandBottom = 234;
constexpr double kDragLeft = -128, kDragRight = 311;
// Measured from a statistic field's point: the label stands 10 above it and the value 10 below.
constexpr double kLabelDx = -95, kLabelDy = -10, kValueDy = 10;
// The scroll indicator.
constexpr double kBarX = 319, kBarTop = 71, kBarBottom = 236, kThumbHeight = 100;
constexpr gfx::Colour statistic_slider_bg_color{18, 21, 38, 255};

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

// Clamps the saved index so that it can index drivers_profile_arr: with 5 drivers a saved 9 gives
// 4. With no drivers the result still lies in 0 to 6 and picks a portrait frame, but it must not
// index the empty list.
int user_skin() {
  const int skin = static_cast<int>(runtime::progress_number("user_skin"));
  const int drivers = static_cast<int>(rs().drivers_profile_arr.size());
  return drivers > 0 ? std::clamp(skin, 0, drivers - 1) : std::clamp(skin, 0, 6);
}

// Drops the fraction rather than rounding, so 1999.7 counts as 1999; NaN and infinity count as 0.
std::string plain_digits(double v) { return br::to_text(std::isfinite(v) ? std::floor(v) : 0); }

// Gives 0 when there is no renderer, which the size helpers below take as no image.
gfx::ImageId image(const char* name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->image(name) : 0;
}

// Gives 0 without a renderer or an image, so a caller that needs a positive size must set its own
// minimum.
double image_width(gfx::ImageId id) {
  gfx::Renderer* r = app::renderer();
  return r && id ? r->images().info(id).width : 0;
}
double image_height(gfx::ImageId id) {
  gfx::Renderer* r = app::renderer();
  return r && id ? r->images().info(id).height : 0;
}

// A tile's decoration drawing its picture (image and frame) over the tile.
void add_tile(main_menu_account& w, double tx, double ty, bool earned, const char* caption_key, const char* picture,
              int picture_frame, double picture_dy, double picture_scale, const std::string& value) {
  // An unearned tile still appears, with frame 0 and its caption, but without picture or value.
  auto tile = w.runtime().create<ui::castomize_decoration>(tx, ty, w.depth - 2);
  ui::castomize_decoration* d = tile.get();
  if (!d) return;
  d->sprite_index = image("spr_profile_tile");
  d->image_index = earned ? 1 : 0;
  // At least 1, so that the wrap width and limit derived from it stay above zero when the image
  // has no size.
  const double tile_w = std::max(1.0, image_width(d->sprite_index));
  const double tile_h = image_height(d->sprite_index);
  if (earned && picture) {
    const gfx::ImageId pic = image(picture);
    // The handler runs on later draws, so it captures the picture's id and placement by value
    // instead of referring to this call's arguments. The tile draws itself first, which leaves the
    // picture on top, and the picture takes the tile's current position and alpha.
    d->draw_handler = [pic, picture_frame, picture_dy, picture_scale](ui::castomize_decoration& self) {
      self.draw_self();
      if (gfx::Renderer* r = app::renderer())
        r->draw_image_ext(pic, picture_frame, self.x, self.y + picture_dy, picture_scale, picture_scale, 0,
                          gfx::c_white, self.image_alpha);
    };
  }
  w.elements.add_element(tile);
  TextLook caption;
  caption.letter_height = 16;
  caption.wrap_width = caption.width_limit = 1.1 * tile_w;
  caption.valign = 2;
  // The caption's point is 4 above the tile's upper edge, counting ty as the middle: a tile 120
  // high puts it 64 above ty.
  w.elements.add_element(
      windows::make_text(locale::get_text(caption_key), tx, ty - tile_h / 2 - 4, w.depth - 3, caption));
  if (!earned || value.empty()) return;
  TextLook look;
  look.letter_height = 16;
  look.wrap_width = 250;
  look.width_limit = 0.9 * tile_w;
  look.colour = gfx::c_white;
  look.outline = 6;
  w.elements.add_element(windows::make_text(value, tx, ty + kTileValueDy, w.depth - 3, look));
}

}  // namespace

// Allows one profile window at a time: a call while one exists, or without a running scene, does
// nothing.
void create_profile_window(double x, double y, double depth) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || rt->count_of<main_menu_account>() > 0) return;
  rt->create<main_menu_account>(x, y, depth);
}

// Tests a box of the window image's size centred on the window's point, edges included. With no
// image size only that exact point hits.
bool main_menu_account::hit_test(double px, double py) const {
  const double w = image_width(sprite_index), h = image_height(sprite_index);
  return std::abs(px - x) <= w / 2 && std::abs(py - y) <= h / 2;
}

void main_menu_account::on_create() {
  sprite_index = image("spr_profile_window");
  // The touch blocker lies at a greater depth than the window, so behind it and its controls,
  // whose depths are lower.
  elements.add_element(ui::create_block_touchscreen(depth + 5, false, handle()));

  // Handlers keep a handle and look the window up when they run, since a plain pointer could
  // outlive the window.
  const auto self = handle_as<main_menu_account>();
  auto close = windows::make_close_button(x + kCloseDx, y + kCloseDy, depth - 5, [self] {
    if (main_menu_account* w = self.get()) w->destroy();
  });
  elements.add_element(close);

  // The emptiness test has to come before the lookup, because user_skin returns an index even for
  // an empty list.
  if (!rs().drivers_profile_arr.empty()) {
    figure.set_skeleton(driver_figures().get(rs().drivers_profile_arr[static_cast<std::size_t>(user_skin())]));
    figure.set_game_fps(runtime().frame_rate());
    if (figure.skeleton()) figure.set_clip("idle");
  }

  TextLook title;
  title.letter_height = 24;
  title.width_limit = 183;
  title.halign = 0;
  elements.add_element(
      windows::make_text(locale::get_text("your_profile_CAPS"), x + kTitleDx, y + kTitleDy, depth - 1, title));

  // The events add objects and list entries without removing earlier ones, so each is raised once
  // per window.
  for (int n = 0; n < 3; ++n) on_user_event(n);
}

void main_menu_account::on_user_event(int n) {
  if (n == 0) nickname_event();
  if (n == 1) award_tiles_event();
  if (n == 2) statistics_event();
}

void main_menu_account::nickname_event() {
  const double bx = x + kNameDx, by = y + kNameDy;
  auto button = runtime().create<ui::castomize_button>(bx, by, depth - 2);
  ui::castomize_button* b = button.get();
  if (!b) return;
  b->sprite_index = image("spr_profile_name_field");
  ui::mt_one_touch_init(*b);
  TextLook look;
  look.halign = 0;
  look.colour = gfx::c_white;
  look.outline = 4.5;
  look.letter_height = 30;
  look.wrap_width = 450;
  look.width_limit = 280;
  // Shown cut where the language needs it ("ar", "fa"); the stored name stays whole.
  const std::string shown = locale::cut_nickname(runtime::progress_text("user_nickname"), rs().locale);
  // The handle is kept so that an accepted answer can rewrite this text without rebuilding the
  // row.
  nickname_text = windows::make_text(shown, bx + kNameTextDx, by, depth - 3, look);
  b->children.add_child_element(*b, nickname_text);
  // The text is a child of the button and is brought up to date with it on each step.
  b->step_handler = [](ui::castomize_button& self) { self.children.step_child_elements_refresh(self); };
  const auto self = handle_as<main_menu_account>();
  // Both the window and the prompt service are looked up at the tap; if either is absent, nothing
  // is asked.
  b->left_released_handler = [self](ui::castomize_button&) {
    main_menu_account* w = self.get();
    sdk::Prompts* prompts = app::platform().services.prompts;
    if (!w || !prompts) return;
    // A later tap overwrites the id, so only the answer to the latest prompt is accepted. The
    // prompt starts from the whole stored name, not the cut one shown.
    w->nickname_prompt_id =
        prompts->ask_text(locale::get_text("enterNickname"), runtime::progress_text("user_nickname"));
  };
  // The answer arrives at the button as an async dialog event and is handed to the window, which
  // knows the expected id.
  b->async_dialog_handler = [self](ui::castomize_button&, const nlohmann::json& answer) {
    if (main_menu_account* w = self.get()) w->take_nickname_answer(answer);
  };
  elements.add_element(button);

  auto portrait = runtime().create<ui::castomize_decoration>(x + kPortraitDx, by, depth - 2);
  if (ui::castomize_decoration* d = portrait.get()) {
    d->sprite_index = image("spr_profile_driver_logo");
    d->image_index = user_skin();
    // The frame stands for the driver, so it must not advance as an animation would.
    d->image_speed = 0;
  }
  elements.add_element(portrait);
}

void main_menu_account::take_nickname_answer(const nlohmann::json& answer) {
  // An answer without an id reads as -1 below, which would equal the idle value if a negative
  // nickname_prompt_id were let through.
  if (!answer.is_object() || nickname_prompt_id < 0) return;
  const JsonReader in(answer, "nickname answer");
  if (in.get("id", -1) != nickname_prompt_id) return;
  // Cleared before the status is looked at, so a cancelled prompt is finished too and a repeated
  // answer is ignored.
  nickname_prompt_id = -1;
  // A missing status reads as 0 and leaves the old name in place, as cancelling does.
  if (in.get("status", 0.0) == 0) return;
  const std::optional<std::string> name = clean_nickname(in.get("result", std::string()), rs().locale);
  if (!name) {
    log::line("profile: the nickname typed is empty or not valid text; kept the old one");
    return;
  }
  rs().gameProgress["user_nickname"] = *name;
  if (ui::text_drawer* t = nickname_text.get()) ui::refresh_text(*t, *name);
  runtime::save_setting();
}

void main_menu_account::award_tiles_event() {
  // The tournament level serves as the count of finished tournaments and limits how many places
  // are averaged.
  const int finished = static_cast<int>(runtime::progress_number("current_tournament_level"));
  const nlohmann::json* places = runtime::progress_value("championship_levels_progress");
  // Missing progress is passed as a null value, which yields no place and so an unearned tile.
  const std::optional<int> place = championship_place_index(places ? *places : nlohmann::json(), finished);
  // The place index doubles as the picture's frame. Places 1 and 2 from two finished tournaments
  // average 1.5, which rounds to 2 and gives index 1, silver.
  add_tile(*this, x + kTileDx[0], y, place.has_value(), "championship_place", "spr_profile_place_icon",
           place.value_or(0), kTileIconDy, 1, place ? locale::get_text(place_text_key(*place)) : std::string());

  const double cup = runtime::progress_number("cup_score");
  // This tile is passed as earned whatever the score; the score picks the league, and the league
  // picks the emblem.
  add_tile(*this, x + kTileDx[1], y, true, "tournament_points", league_emblem(cup_league(cup)), 0, kTileEmblemDy,
           kEmblemScale, plain_digits(cup));

  const nlohmann::json* distances = runtime::progress_value("endless_race_progress");
  // The best distance decides both the title and the frame: 6200 gives "racer", while 900 gives no
  // title and an unearned tile.
  const std::optional<racer_title_info> title = racer_title(best_distance(distances ? *distances : nlohmann::json()));
  add_tile(*this, x + kTileDx[2], y, title.has_value(), "racer_title", "spr_profile_award", title ? title->frame : 0,
           kTileEmblemDy, 1, title ? locale::get_text(title->key) : std::string());
}

void main_menu_account::statistics_event() {
  // The translated text marks the track name's spot with an underscore. Only the first one is
  // replaced, and a text without one is shown unchanged.
  const auto record_label = [](const char* place_key) {
    std::string text = locale::get_text("race_record");
    if (const auto at = text.find('_'); at != std::string::npos) text.replace(at, 1, locale::get_text(place_key));
    return text;
  };
  const nlohmann::json* distances_value = runtime::progress_value("endless_race_progress");
  const nlohmann::json distances = distances_value ? *distances_value : nlohmann::json::array();
  // Gives 0 when the list is not an array, is too short or holds something other than a number at
  // that index, so a track never raced shows 0.
  const auto distance = [&](std::size_t i) {
    return distances.is_array() && i < distances.size() && distances[i].is_number() ? distances[i].get<double>() : 0.0;
  };
  // An entry that lacks the unlocked flag counts as locked.
  int unlocked = 0;
  if (const nlohmann::json* cars = runtime::progress_value("car_upgrade_map"); cars && cars->is_object())
    for (const auto& [id, entry] : cars->items())
      if (entry.is_object() && entry.value("is_unlocked", false) == true) ++unlocked;
  struct Row {
    double dx, dy;
    std::string label, value;
  };
  // Two columns with rows 50 apart. The left column has a fourth row at 244, below the band's end
  // at 234, and it is this row that gives the list something to scroll.
  const Row rows[] = {
      {-22, 94, locale::get_text("total_distance"), plain_digits(runtime::progress_number("total_distance"))},
      {-22, 144, record_label("village_slides_CAPS"), plain_digits(distance(0))},
      {-22, 194, record_label("aquapark_CAPS"), plain_digits(distance(1))},
      {-22, 244, record_label("winter_race_CAPS"), plain_digits(distance(2))},
      {204, 94, locale::get_text("races_won_in_championship"),
       plain_digits(runtime::progress_number("championship_races_won"))},
      {204, 144, locale::get_text("trophies_earned_in_championship"),
       plain_digits(runtime::progress_number("current_tournament_level")) + "/" +
           std::to_string(rs().championship_level_count)},
      {204, 194, locale::get_text("vehicles_unlocked"),
       std::to_string(unlocked) + "/" + std::to_string(rs().cars_count)},
  };
  const double field_h = image_height(image("spr_profile_stat_field"));
  shift_draw_statistic_max = 0;
  for (const Row& row : rows) {
    const double fx = x + row.dx, fy = y + row.dy;
    background_fields_list.push_back({fx, fy});
    // The reach is how far the lowest field's bottom edge passes the band, counting fy as the
    // field's middle. With fields 60 high the row at 244 ends at 274, so the reach is 40; rows
    // that fit give negative amounts and leave it at 0 or more.
    shift_draw_statistic_max = std::max(shift_draw_statistic_max, fy + field_h / 2 - (y + kBandBottom));
    TextLook label;
    label.halign = 0;
    label.colour = gfx::c_white;
    label.letter_height = 9;
    label.width_limit = 190;
    TextLook value = label;
    value.outline = 6;
    value.numbers = true;
    value.letter_height = 15;
    for (auto [text, look, dy] : {std::tuple{row.label, label, kLabelDy}, std::tuple{row.value, value, kValueDy}}) {
      auto t = windows::make_text(text, fx + kLabelDx, fy + dy, depth - 1, look);
      // Made invisible because it would otherwise be drawn without regard to the band; on_draw
      // draws it itself.
      if (ui::text_drawer* td = t.get()) td->visible = false;
      // The handle and its rest y are pushed together, even for an empty handle, because on_draw
      // pairs the two lists by index.
      text_fields_list.push_back(t);
      text_rest_y.push_back(fy + dy);
      elements.add_element(t);
    }
  }
}

void main_menu_account::on_mt_press() {
  // A drag can start only inside the statistics band; a press elsewhere on the window leaves the
  // list still.
  now_pressed = mt_mouse_x >= x + kDragLeft && mt_mouse_x <= x + kDragRight && mt_mouse_y >= y + kBandTop &&
                mt_mouse_y <= y + kBandBottom;
  pressed_y = mt_mouse_y;
}

// Ends the drag wherever the finger is lifted, also outside the band.
void main_menu_account::on_mt_global_release() { now_pressed = false; }

void main_menu_account::on_step() {
  if (figure.skeleton()) figure.advance();
  if (!now_pressed) return;
  // With no touch device bound to the window the drag ends before the finger's position is used.
  if (mt_devId_p < 0) {
    now_pressed = false;
    return;
  }
  // Moves by the distance since the last step and stops at both ends: with a reach of 40, an
  // offset of -30 and a finger 20 higher, -50 becomes -40.
  shift_draw_statistic = std::clamp(shift_draw_statistic + (mt_mouse_y - pressed_y), -shift_draw_statistic_max, 0.0);
  // Updated even when the list is held at its end, so turning the finger back moves the list at
  // once.
  pressed_y = mt_mouse_y;
}

void main_menu_account::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  r->draw_image_ext(sprite_index, 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
  if (figure.skeleton()) {
    anim::FigurePlacement place;
    place.x = x + kFigureDx;
    place.y = y + kFigureDy;
    place.xscale = place.yscale = kFigureScale;
    place.alpha = image_alpha;
    anim::draw_skeleton(*r, figure, place);
  }
  // The statistics, clipped to their band: a field shows only its part inside it, a text fades
  // by how much of it lies outside.
  const double top = y + kBandTop, bottom = y + kBandBottom;
  const gfx::ImageId field = image("spr_profile_stat_field");
  if (field) {
    const gfx::ImageInfo& info = r->images().info(field);
    for (const stat_field& f : background_fields_list) {
      const double field_top = f.y + shift_draw_statistic - info.yorigin;
      // Cuts the field to the band and takes the matching part of the image. A field 40 high
      // starting 15 above the band is drawn from source row 15, 25 high, at the band's top.
      const double from = std::max(top, field_top), to = std::min(bottom, field_top + info.height);
      if (to > from)
        r->draw_image_part(field, 0, 0, from - field_top, info.width, to - from, f.x - info.xorigin, from, 1, 1, 0,
                           gfx::c_white, image_alpha);
    }
  }
  for (std::size_t i = 0; i < text_fields_list.size(); ++i) {
    ui::text_drawer* t = text_fields_list[i].get();
    if (!t) continue;
    // Computed from the rest position on each draw, so the offset does not add up from frame to
    // frame.
    t->y = text_rest_y[i] + shift_draw_statistic;
    const double half = t->symbol_height / 2;
    const double seen = std::min(bottom, t->y + half) - std::max(top, t->y - half);
    // The visible share of the text's height is its alpha: a text centred on the band's edge is
    // half visible and gets 0.5 of the window's alpha.
    t->alpha = image_alpha * std::clamp(seen / (2 * half), 0.0, 1.0);
    if (t->alpha > 0) t->draw_generated_text();
  }
  // The scroll indicator: a rounded track and its thumb.
  const double track_h = kBarBottom - kBarTop;
  r->draw_round_rectangle(x + kBarX - 3, y + kBarTop, x + kBarX + 3, y + kBarBottom, 5.4, statistic_slider_bg_color,
                          0.4 * image_alpha);
  // The scrolled share, from 0 at the top to 1 at the end; a list that fits has no reach to divide
  // by and stays at 0.
  const double reach = shift_draw_statistic_max > 0 ? std::abs(shift_draw_statistic) / shift_draw_statistic_max : 0;
  // The 104 is the thumb's height of 100 plus a gap of 2 at each end. The track is 165 high, so
  // the thumb travels 61: at full scroll it runs from 134 to 234, just above the track's end at
  // 236.
  const double thumb_top = y + kBarTop + 2 + (track_h - 104) * reach;
  r->draw_round_rectangle(x + kBarX - 2, thumb_top, x + kBarX + 2, thumb_top + kThumbHeight, 3.4, gfx::c_white,
                          0.8 * image_alpha);
}

// Destroying the elements leaves the text list with handles to destroyed objects, so the lists are
// emptied as well.
void main_menu_account::on_destroy() {
  elements.destroy_elements();
  background_fields_list.clear();
  text_fields_list.clear();
  text_rest_y.clear();
}

}  // namespace br::menus
