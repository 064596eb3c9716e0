/*
 * Lays out the garage and wires its buttons. build_garage creates the parts in a set order and
 * places most of them from the runtime state's view values, so they follow the view's size. The
 * change-driver button is shared with the hint through two records made at its creation: its
 * handle in menus_state and its point in the builder. Its step handler then keeps it usable while
 * the hint's circle exists. The player leaves through garage_back, start_race_from_garage or the
 * change-driver button's own scene change.
 */
#include "menus/race_menus/garage_screen.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "menus/menus_state.h"
#include "menus/race_menus/garage_hint.h"
#include "menus/race_menus/race_handover.h"
#include "menus/race_menus/screen_parts.h"
#include "menus/race_menus/window_frame.h"
#include "menus/results/results_rules.h"
#include "menus/screens/screen_builder.h"
#include "menus/widgets/money_counter.h"
#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "race/hud/pause_window.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"
#include "runtime/utilities.h"
#include "ui/help_circle.h"

namespace br::menus {
namespace {

// Placement on the design view: the cup field beside the counters, the bottom buttons from the
// view's bottom corners.
constexpr double kCupFieldX = 590, kCupFieldY = 46;
constexpr double kCupTextDx = 10, kCupTextDy = -2;
// Added to the field's x: with the field 590 from the view's left edge, the emblem is drawn at 590
// - 76 = 514.
constexpr double kEmblemDx = -76, kEmblemScale = 0.33;
constexpr double kCupLetterHeight = 22;
constexpr double kBottomButtonFromSide = 118, kBottomButtonFromBottom = 58;
constexpr double kBadgeCorner = 0.4;  // of the button's size, toward its top-right corner

// Smaller depths lie in front: the buttons at -30 cover the frame at -5, and the score text, made
// at -101, covers its field.
constexpr double kFieldDepth = -100;
constexpr double kFrameDepth = -5;
constexpr double kBottomButtonDepth = -30;
constexpr double kChangeDriverDepth = -30;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

// The field image with the cup score and, left of it, the league's emblem.
class cup_score_field : public ui::castomize_decoration {
  BR_ENTITY_TYPE(cup_score_field, ui::castomize_decoration)
 public:
  gfx::ImageId emblem = 0;
  // The text is an entity of its own; the handle lets the field take it along when it is
  // destroyed.
  engine::Handle<ui::text_drawer> text_id;

  void on_draw() override {
    gfx::Renderer* r = app::renderer();
    if (!r) return;
    draw_self();
    r->draw_image_ext(emblem, 0, x + kEmblemDx, y, kEmblemScale, kEmblemScale, 0, gfx::c_white, image_alpha);
  }
  void on_destroy() override {
    castomize_decoration::on_destroy();
    if (ui::text_drawer* t = text_id.get()) t->destroy();
  }
};

// Emblem and text come from a single reading of cup_score, so they agree with each other; a later
// change of the score does not reach them through this code.
void create_cup_score_field(engine::Runtime& rt) {
  const double x = rs().view_delta_w + kCupFieldX, y = rs().view_delta_h + kCupFieldY;
  auto handle = rt.create<cup_score_field>(x, y, kFieldDepth);
  cup_score_field* field = handle.get();
  // Without a field nothing would own the text and destroy it, so none is made.
  if (!field) return;
  const double score = runtime::progress_number("cup_score");
  gfx::Renderer* r = app::renderer();
  if (r) {
    field->sprite_index = r->image("spr_funds_field");
    field->emblem = r->image(league_emblem(cup_league(score)));
  }
  auto text = rt.create<ui::text_drawer>(x + kCupTextDx, y + kCupTextDy, kFieldDepth - 1);
  if (ui::text_drawer* t = text.get()) {
    t->static_text = cup_score_text(score);
    t->only_draw_text = true;
    t->fixed_size = true;
    t->fixed_width = kCounterCellWidth;
    t->fixed_height = kCounterCellHeight;
    t->max_width_value = kCounterCellWidth;
    t->symbol_height = kCupLetterHeight;
    t->color_outline = gfx::Colour{31, 36, 64, 255};
    t->outline_width = 3;
    if (r) t->init_text();
  }
  field->text_id = text;
}

// new_chars holds the drivers still marked new (a list), or -1 when none is.
bool some_driver_new() {
  const nlohmann::json* marked = runtime::progress_value("new_chars");
  return marked && marked->is_array() && !marked->empty();
}

// The button's image, the chosen driver's head over it and, while some driver is new, the
// "new" badge on its top-right corner, all shrinking with the press.
void draw_change_driver(ui::castomize_button& b) {
  b.standard_draw();
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const double s = b.draw_scale * b.scale;
  const int skin = static_cast<int>(runtime::progress_number("user_skin"));
  r->draw_image_ext(r->image("spr_change_skin_logo"), skin, b.x, b.y, s * b.image_xscale, s * b.image_yscale, 0,
                    gfx::c_white, b.image_alpha);
  if (!some_driver_new()) return;
  // With no image the size stays 0 and the badge lands on the button's own point. For a 100 by 80
  // image at scale 1 it is drawn 40 to the right of that point and 32 above it.
  double w = 0, h = 0;
  if (b.sprite_index) {
    const gfx::ImageInfo& info = r->images().info(b.sprite_index);
    w = info.width;
    h = info.height;
  }
  r->draw_image_ext(r->image("spr_new"), 0, b.x + kBadgeCorner * w * s, b.y - kBadgeCorner * h * s, s, s, 0,
                    gfx::c_white, b.image_alpha);
}

void create_change_driver_button(race_menu_button_factory& builder) {
  // The first three pitches reach the fourth card, the next one steps past it. In a view 1024 wide
  // the cards stand at 336.5, 453.5, 570.5 and 687.5, and the button at 687.5 + 117 + 50 = 854.5,
  // before view_delta_w is added.
  const double gui_x =
      rs().view_width / 2 + kFirstCardFromCentre + 3 * kCardPitch + kCardPitch + kChangeDriverBeyondCards;
  const double x = rs().view_delta_w + gui_x, y = rs().view_delta_h + kCardRowY;
  auto handle = builder.runtime().create<ui::castomize_button>(x, y, kChangeDriverDepth);
  ui::castomize_button* b = handle.get();
  if (!b) return;
  if (gfx::Renderer* r = app::renderer()) b->sprite_index = r->image(kChangeDriverImage);
  // The hint needs both records: show_garage_hint centres the circle on this point and finds the
  // button to keep enabled through the handle.
  builder.change_char_coords = {x, y};
  menus_state().change_driver_button = handle;
  b->draw_handler = draw_change_driver;
  // While the hint is up this is the only way on: nothing may hide or switch it off.
  b->step_handler = [](ui::castomize_button& self) {
    // Both tests are needed: the flag is already set in the frame before the circle appears, and a
    // help circle alone does not prove that this hint is due.
    if (garage_hint_due() && self.runtime().count_of<ui::help_circle>() > 0) {
      self.visible = true;
      self.mt_enable = true;
    }
  };
  b->left_released_handler = [](ui::castomize_button&) { runtime::room_goto_ext("rm_skin_change"); };
}

void create_upgrade_cards() {
  // A reference to the hook itself, so each pass tests its current value. The call goes through a
  // copy, because a maker that replaced the hook would otherwise destroy the function while it
  // runs.
  const auto& maker = menus_state().hooks.create_upgrade_card;
  for (int i = 0; i < 4; ++i) {
    const double x = rs().view_width / 2 + kFirstCardFromCentre + kCardPitch * i;
    if (maker) {
      const auto copy = maker;
      copy(i, x, kCardRowY);
    } else if (i == 0) {
      log::line("menus: the upgrade cards are not built yet");
    }
  }
}

}  // namespace

std::string cup_score_text(double cup_score) { return money_counter_text(cup_score); }

ui::castomize_button* change_driver_button() {
  return engine::handle_cast<ui::castomize_button>(menus_state().change_driver_button).get();
}

// A release on BACK passes false and skips the dialog tests. For the back key an installed closing
// hook decides: true means it used up the press, false lets the player leave. Only when no such
// hook is installed does the mere existence of for_free_window swallow the press.
void garage_back(bool from_back_key) {
  if (from_back_key) {
    // The dialog takes this key press; the next one leaves the garage.
    if (const auto close = menus_state().hooks.close_free_upgrade_dialog) {
      if (close()) return;
    } else if (race::entity_of_type_exists("for_free_window")) {
      return;
    }
  }
  runtime::room_goto_ext(runtime::get_room_menu_exit());
}

void build_garage(race_menu_button_factory& builder) {
  engine::Runtime& rt = builder.runtime();
  create_gold_and_diamond_field();
  create_cup_score_field(rt);
  create_window_frame(kFrameDepth);

  const double bottom = rs().view_bottom - kBottomButtonFromBottom;
  auto back = create_text_button(rs().view_delta_w + kBottomButtonFromSide, bottom, kBottomButtonDepth,
                                 kBackGarageImage, "back");
  if (ui::castomize_button* b = back.get()) {
    b->left_released_handler = [](ui::castomize_button&) { garage_back(false); };
    b->back_key_handler = [](ui::castomize_button&) { garage_back(true); };
  }
  auto start = create_text_button(rs().view_right - kBottomButtonFromSide, bottom, kBottomButtonDepth,
                                  kStartGarageImage, "start_CAPS");
  // The result is dropped: when it is false no scene change was asked for, so the player simply
  // stays in the garage.
  if (ui::castomize_button* b = start.get())
    b->left_released_handler = [](ui::castomize_button&) { start_race_from_garage(); };

  create_upgrade_cards();
  create_change_driver_button(builder);
  // Set as a timer instead of calling show_garage_hint here, because the carousel is made after
  // this line and the hint can only switch off elements that already exist.
  if (garage_hint_due()) builder.alarms[kGarageHintTimer] = kGarageHintDelayFrames;
  make_controller(menus_state().hooks.create_car_carousel, "the car carousel", kCarouselX, kCarouselY);
}

}  // namespace br::menus
