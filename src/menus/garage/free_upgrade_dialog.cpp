/*
 * Shows the window that raises one part of a car for coins or for a rewarded video.
 * open_free_upgrade_dialog creates it, copies what it needs from the upgrade card and calls init,
 * which lays out the controls around the panel image. The controls sit in the window's element
 * list and are destroyed with it. Their handlers reach the window and the card through handles,
 * and either way of paying ends in a call on the card followed by the window's destruction.
 */
#include "menus/garage/free_upgrade_dialog.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "locale/get_text.h"
#include "menus/garage/garage_state.h"
#include "menus/garage/upgrade_card.h"
#include "menus/widgets/reward_video.h"
#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "runtime/rewarded_video.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

constexpr double kDialogDepth = -150;
// Added to the window's depth: -150 + 5 = -145, and a larger depth lies further back, so the
// blocker stays under the panel and its controls.
constexpr double kBlockerBehind = 5;
constexpr gfx::Colour kInk{31, 36, 64, 255};
// Placement from the panel's edges and centre, px.
constexpr double kCloseFromRight = 7, kCloseFromTop = 33;
constexpr double kTitleFromLeft = 28, kTitleFromTop = 21, kTitleLetters = 20, kTitleRoom = 200;
constexpr double kButtonsAboveBottom = 9, kButtonsApart = 80;
constexpr double kButtonTextDy = -15, kButtonTextLetters = 18, kButtonTextRoom = 110, kButtonTextOutline = 5;
constexpr double kLineDy = 10, kLineLetters = 18, kLineRoom = 80;
constexpr double kCoinDx = -29, kPriceDx = -12, kAdvertDx = -44, kFreeDx = -25;
// The advert mark beside "free", kept clear of the text's start.
constexpr double kAdvertScale = 0.6;
constexpr double kEmblemDy = -15, kLevelDy = 74, kLevelLetters = 26, kLevelRoom = 200, kLevelOutline = 5;
// Panel size when no renderer gives the image's.
constexpr double kFallbackW = 380, kFallbackH = 280;

// Gives 0 without a renderer, which the drawing and layout code here takes as "no image".
gfx::ImageId image(const char* name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->image(name) : 0;
}

struct Box {
  double left, top, right, bottom;
};

// The image's bounding box placed on the screen, with the origin at (x, y). Without an image the
// fallback size is centred there: (500, 400) gives 310..690 across and 260..540 down.
Box image_box(gfx::ImageId id, double x, double y) {
  gfx::Renderer* r = app::renderer();
  if (!r || !id) return {x - kFallbackW / 2, y - kFallbackH / 2, x + kFallbackW / 2, y + kFallbackH / 2};
  const gfx::ImageInfo& info = r->images().info(id);
  return {x - info.xorigin + info.bbox_left, y - info.yorigin + info.bbox_top, x - info.xorigin + info.bbox_right,
          y - info.yorigin + info.bbox_bottom};
}

// A non-empty `text` is shown as it is; otherwise `key` is looked up in the locale. The fields are
// set before init_text, which runs only when there is a renderer.
engine::Handle<ui::text_drawer> text_at(engine::Runtime& rt, double x, double y, double depth, const std::string& key,
                                        const std::string& text, double letters, double room, int halign) {
  auto handle = rt.create<ui::text_drawer>(x, y, depth);
  if (ui::text_drawer* t = handle.get()) {
    t->string_name = key;
    t->static_text = text.empty() ? locale::get_text(key) : text;
    t->symbol_height = letters;
    t->max_width = 500;
    t->max_width_value = room;
    t->halign = halign;
    t->color_text = kInk;
    t->draw_in_gui = true;
    if (app::renderer()) t->init_text();
  }
  return handle;
}

// text_at has already run init_text with the plain ink colour, so it has to run again after the
// colours and outline change.
void outline_white(ui::text_drawer* t, double width) {
  if (!t) return;
  t->color_text = gfx::c_white;
  t->color_outline = kInk;
  t->outline_width = width;
  if (app::renderer()) t->init_text(true);
}

// A button of the dialog's lower edge: its image, "UPGRADE" above and a second line (the
// price or "free") left-aligned at `line_dx`, both following the press.
engine::Handle<ui::castomize_button> dialog_button(engine::Runtime& rt, double bx, double by, double depth,
                                                   const char* picture, double line_dx, const std::string& line_key,
                                                   const std::string& line_text) {
  auto handle = rt.create<ui::castomize_button>(bx, by, depth);
  ui::castomize_button* b = handle.get();
  if (!b) return handle;
  b->sprite_index = image(picture);
  b->mt_gui = b->draw_in_gui = true;
  ui::mt_one_touch_init(*b);
  auto label =
      text_at(rt, bx, by + kButtonTextDy, depth - 1, "upgrade_CAPS", {}, kButtonTextLetters, kButtonTextRoom, 1);
  outline_white(label.get(), kButtonTextOutline);
  b->children.add_child_element(*b, label);
  b->children.add_child_element(
      *b, text_at(rt, bx + line_dx, by + kLineDy, depth - 1, line_key, line_text, kLineLetters, kLineRoom, 0));
  b->step_handler = [](ui::castomize_button& me) { me.children.step_child_elements_refresh(me); };
  // The two texts belong to the button's own child list, not to the window's elements, so the
  // button has to destroy them itself.
  b->destroy_handler = [](ui::castomize_button& me) { me.children.destroy_child_elements(); };
  return handle;
}

for_free_window* open_dialog() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? rt->first_of<for_free_window>() : nullptr;
}

}  // namespace

void for_free_window::on_create() {
  elements.add_element(ui::create_block_touchscreen(depth + kBlockerBehind, true, handle()));
  panel = image("spr_for_free_window");
}

void for_free_window::on_destroy() { elements.destroy_elements(); }
void for_free_window::on_scene_end() { destroy(); }

void for_free_window::on_draw_gui() {
  if (gfx::Renderer* r = app::renderer(); r && panel) r->draw_image(panel, 0, x, y);
}

// Must run after the card's data is copied in, since the title, emblem, price and level are read
// from those fields here.
void for_free_window::init() {
  engine::Runtime& rt = runtime();
  frame_upgrade* card = upgrade_btn_id.get();
  // Settles the layout once, at opening: with enough coins the two buttons stand 80 px either side
  // of the centre, otherwise the video button stands alone in the middle. The coin button tests
  // the card again when tapped.
  const bool affordable = card && card->is_available_to_buy;
  const Box box = image_box(panel, x, y);

  auto close = elements.add_element(
      rt.create<ui::castomize_button>(box.right - kCloseFromRight, box.top + kCloseFromTop, depth - 5));
  if (ui::castomize_button* b = close.get()) {
    b->sprite_index = image("spr_close_btn");
    b->mt_gui = b->draw_in_gui = true;
    ui::mt_one_touch_init(*b);
    // The handlers capture a handle rather than `this`, so one that runs after the window is gone
    // gets null and does nothing.
    b->left_released_handler = [self = handle_as<for_free_window>()](ui::castomize_button&) {
      if (for_free_window* w = self.get()) w->destroy();
    };
    b->back_key_handler = [self = handle_as<for_free_window>()](ui::castomize_button&) {
      if (for_free_window* w = self.get()) {
        // Noted before the window goes, so that close_free_upgrade_dialog can still tell, later in
        // this frame, that the back key was used up here.
        garage_state().dialog_closed_by_back_frame = static_cast<std::int64_t>(w->runtime().frame());
        w->destroy();
      }
    };
  }
  const auto& names = runtime::runtime_state().upgrade_parts_name_array;
  // The range check keeps an unexpected detail_type from indexing past the name list.
  const std::string part_key =
      detail_type >= 0 && detail_type < static_cast<int>(names.size()) ? names[detail_type] : std::string();
  elements.add_element(text_at(rt, box.left + kTitleFromLeft, box.top + kTitleFromTop, depth - 2, part_key, {},
                               kTitleLetters, kTitleRoom, 0));

  const double buttons_y = box.bottom - kButtonsAboveBottom;
  if (affordable) add_coin_button(x - kButtonsApart, buttons_y);
  add_video_button(affordable ? x + kButtonsApart : x, buttons_y);

  auto emblem = elements.add_element(rt.create<ui::castomize_decoration>(x, y + kEmblemDy, depth - 2));
  if (ui::castomize_decoration* d = emblem.get()) {
    d->sprite_index = image("spr_upgrade_emblems_big");
    d->image_index = detail_type;
    d->draw_in_gui = true;
  }
  auto level =
      elements.add_element(text_at(rt, x, y + kLevelDy, depth - 2, "", level_text, kLevelLetters, kLevelRoom, 1));
  if (ui::text_drawer* t = level.get()) {
    t->only_draw_text = true;
    outline_white(t, kLevelOutline);
  }
}

void for_free_window::add_coin_button(double bx, double by) {
  // The price is ready-made text, so the key stays empty and the string is passed directly.
  auto handle = elements.add_element(
      dialog_button(runtime(), bx, by, depth - 3, "spr_upgrade_coin_btn", kPriceDx, "", price_string));
  ui::castomize_button* b = handle.get();
  if (!b) return;
  b->draw_gui_handler = [](ui::castomize_button& me) {
    me.standard_draw();
    if (gfx::Renderer* r = app::renderer()) {
      // Offsets and size share one factor, so the coin keeps its place on the button while it
      // shrinks: at 0.5 it is drawn 14.5 px left of the centre and 5 px below.
      const double s = me.draw_scale * me.scale;
      r->draw_image_ext(image("spr_upgrade_coin"), 1, me.x + kCoinDx * s, me.y + kLineDy * s, s, s, 0, gfx::c_white,
                        me.image_alpha);
    }
  };
  b->left_released_handler = [self = handle_as<for_free_window>()](ui::castomize_button&) {
    for_free_window* w = self.get();
    if (!w) return;
    frame_upgrade* card = w->upgrade_btn_id.get();
    // The coins may have changed since the dialog opened: buy only what is still affordable.
    if (!card || !card->is_available_to_buy || card->is_max_level) return;
    card->buy_upgrade();
    w->destroy();
  };
}

void for_free_window::add_video_button(double bx, double by) {
  video_button = elements.add_element(
      dialog_button(runtime(), bx, by, depth - 3, "spr_free_video_btn", kFreeDx, "for_free_CAPS", ""));
  ui::castomize_button* b = video_button.get();
  if (!b) return;
  b->draw_gui_handler = [](ui::castomize_button& me) {
    const double s = me.draw_scale * me.scale;
    draw_video_button(
        me,
        [&](gfx::Renderer& r) {
          r.draw_image_ext(image("spr_ads_icon_L"), 0, me.x + kAdvertDx * s, me.y + kLineDy * s, kAdvertScale * s,
                           kAdvertScale * s, 0, gfx::c_white, me.image_alpha);
        },
        kDialogStatusScale);
  };
  b->left_released_handler = [self = handle_as<for_free_window>()](ui::castomize_button&) {
    if (for_free_window* w = self.get()) w->video_tapped();
  };
  // Reports reach the button, which only passes them on; the window decides what they mean.
  b->async_social_handler = [self = handle_as<for_free_window>()](ui::castomize_button&, const nlohmann::json& r) {
    if (for_free_window* w = self.get()) w->reward_report(r);
  };
}

// The window's handle marks this request: the same handle goes to hear_reward_report and
// finish_rewarded_video, so the three calls have to agree on it.
void for_free_window::video_tapped() {
  runtime::tap_rewarded_video(handle(), show_rewarded_video, [this] { grant(); });
}

// Any outcome other than `pay` leaves the window open and the part unchanged.
void for_free_window::reward_report(const nlohmann::json& report) {
  if (runtime::hear_reward_report(report, handle()) == runtime::reward_outcome::pay) grant();
}

// Closes the request first, then raises the part if the card still exists. The window is destroyed
// last, and also when the card has gone.
void for_free_window::grant() {
  runtime::finish_rewarded_video(handle());
  if (frame_upgrade* card = upgrade_btn_id.get()) card->grant_free();
  destroy();
}

engine::Handle<for_free_window> open_free_upgrade_dialog(frame_upgrade& card) {
  engine::Runtime& rt = card.runtime();
  const auto& st = runtime::runtime_state();
  auto handle = rt.create<for_free_window>(st.view_width / 2, st.view_height / 2, kDialogDepth);
  if (for_free_window* w = handle.get()) {
    w->upgrade_btn_id = card.handle_as<frame_upgrade>();
    w->detail_type = card.detail_type;
    w->price_string = card.price_string;
    // A card at level 7 shows "7/20".
    w->level_text = std::to_string(card.level) + "/20";
    w->init();
  }
  return handle;
}

// True when a dialog was closed by this call or earlier in the same frame. If the back key closed
// it in frame 900, a call in frame 900 still returns true and one in frame 901 returns false, so
// the result doesn't depend on whether the button or the caller handles the key first.
bool close_free_upgrade_dialog() {
  engine::Runtime* rt = engine::Runtime::current();
  if (for_free_window* w = open_dialog()) {
    garage_state().dialog_closed_by_back_frame = static_cast<std::int64_t>(w->runtime().frame());
    w->destroy();
    return true;
  }
  return rt && garage_state().dialog_closed_by_back_frame == static_cast<std::int64_t>(rt->frame());
}

}  // namespace br::menus
