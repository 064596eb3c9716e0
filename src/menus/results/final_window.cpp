/*
 * Holds what the three kinds of results window share: opening, text and button making, drawing by
 * kind, and leaving. open_final_window creates the entity and result_event fills it, which sets
 * window_type; that field then selects the centre, the drawing routine and where the next button
 * leads. Texts and buttons are registered in elements, so they go when the window does. A button
 * press only records an action, which run_pending carries out in the end step.
 */
#include "menus/results/final_window.h"

#include <algorithm>
#include <utility>

#include "locale/get_text.h"
#include "menus/results/results_window_support.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "services/mediation_controller.h"

namespace br::menus {

using namespace results_detail;

// The tournament window is created away from the view centre by the tour offset, so the offset is
// taken off again here. For a view 1024 wide, every kind gets 512 as its centre x. The answer is
// right only once window_type is set.
double final_window::centre_x() const { return window_type == kTournamentResult ? x - kTourOffsetX : x; }
double final_window::centre_y() const { return window_type == kTournamentResult ? y - kTourOffsetY : y; }

engine::Handle<final_window> open_final_window(int custom_event) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  double wx = rs().view_width / 2, wy = rs().view_height / 2;
  if (custom_event == kTournamentResult) wx += kTourOffsetX, wy += kTourOffsetY;
  auto window = rt->create<final_window>(wx, wy, kFinalWindowDepth);
  if (final_window* w = window.get()) w->result_event(custom_event);
  return window;
}

void final_window::on_create() {
  // Relative to the window's depth the touch blocker lies at +5, the texts at -2 and the buttons
  // at -10, which keeps the window's own buttons on the other side of it from the race.
  elements.add_element(ui::create_block_touchscreen(depth + 5, true, handle()));
  if (rs().ad != 0) {
    // The advert controller hides the banner and keeps it hidden while a results window exists.
    if (services::advert_mediation* mediation = services::mediation_controller()) {
      mediation->event_user(services::advert_mediation::kBannerHide);
    } else if (sdk::Adverts* ads = app::platform().services.adverts) {
      ads->set_banner_visible(false);
    }
  }
}

// An event other than the three kinds fills nothing and leaves window_type at -1, for which
// on_draw_gui draws nothing.
void final_window::result_event(int custom_event) {
  if (custom_event == kDistanceResult) distance_result();
  if (custom_event == kChampionshipResult) championship_result();
  if (custom_event == kTournamentResult) tournament_result();
}

engine::Handle<ui::text_drawer> final_window::make_text(const std::string& text, double tx, double ty, double letters,
                                                        int halign, bool visible, double fit, gfx::Colour colour) {
  auto handle = runtime().create<ui::text_drawer>(tx, ty, depth - 2);
  if (ui::text_drawer* t = handle.get()) {
    t->static_text = text;
    t->symbol_height = letters;
    t->halign = halign;
    t->max_width = 1000;
    t->max_width_value = fit;
    t->color_text = colour;
    t->draw_in_gui = true;
    t->visible = visible;
    // Comes after the fields above because it renders the text from them; a later change to such a
    // field needs another call, as in outline_in_ink.
    t->init_text();
  }
  return elements.add_element(handle);
}

ui::text_drawer* final_window::cached_text(const std::string& style, const std::string& text, double letters,
                                           int halign) {
  // Letter size and alignment are not part of the key. The first request fixes them, so every use
  // of one style must pass the same values.
  auto& slot = map_text_indexes[style + '\n' + text];
  // An entry whose text entity no longer exists yields null here and is made anew below.
  if (slot.get()) return slot.get();
  // White with a dark edge, so the row's colour tints it when drawn and it reads on the table.
  slot = make_text(text, 0, 0, letters, halign, false, style == "nick" ? 190 : -1, gfx::c_white);
  if (ui::text_drawer* t = slot.get()) outline_in_ink(*t);
  return slot.get();
}

void final_window::outline_in_ink(ui::text_drawer& t) {
  t.outline_width = 2.5;
  t.color_outline = kInk;
  t.init_text();
}

double final_window::drawn_half_width(const ui::text_drawer& t) {
  // The border around the rendered text does not count: a surface 210 wide with a border of 10 at
  // scale 1 gives 100.
  return std::max(t.surface_width - t.surface_border, 0.0) * t.scale / 2;
}

void final_window::draw_text_at(ui::text_drawer* t, double tx, double ty, gfx::Colour colour) const {
  if (!t) return;
  // Position and colour are set right before each draw because one cached text can serve several
  // table cells in the same frame, such as two equal scores.
  t->x = tx;
  t->y = ty;
  t->image_blend = colour;
  t->alpha = image_alpha;
  t->draw_generated_text();
}

void final_window::make_title(const std::string& text, double tx, double ty, double fit) {
  title_text = make_text(text, tx, ty, 34, 1, true, fit);
  double half = 120;
  // The floor of 40 keeps the flags apart beside a very short title, and 120 stands in when there
  // is no text. A half width of 100 puts the flags 148 px to either side of tx.
  if (ui::text_drawer* t = title_text.get()) half = std::max(40.0, drawn_half_width(*t));
  header_decor_x = {tx - half - 48, tx + half + 48};
}

void final_window::add_bottom_button(double bx, double by, const char* image, int frame, const char* label_key,
                                     void (final_window::*press)()) {
  gfx::Renderer* r = app::renderer();
  auto button = ui::create_labelled_button(bx, by, depth - 10, r ? r->image(image) : 0, locale::get_text(label_key),
                                           true, ui::label_holding::child_element, [](ui::text_drawer& t) {
                                             t.symbol_height = 26;
                                             t.max_width_value = 150;
                                             t.color_text = gfx::c_white;
                                             t.outline_width = 3;
                                             t.color_outline = kInk;
                                           });
  if (ui::castomize_button* b = button.get()) {
    b->image_index = frame;
    ui::mt_one_touch_init(*b);
    // The button keeps a handle to the window, not a pointer, so a press that arrives after the
    // window is gone does nothing.
    const auto self = handle_as<final_window>();
    b->left_released_handler = [self, press](ui::castomize_button&) {
      if (final_window* w = self.get()) (w->*press)();
    };
  }
  elements.add_element(button);
}

void final_window::draw_title_flags() const {
  gfx::Renderer* r = app::renderer();
  const double ty = title_text.get() ? title_text.get()->y : centre_y();
  r->draw_image_ext(r->image("spr_flag_1"), 0, header_decor_x[0], ty, 1, 1, 0, gfx::c_white, image_alpha);
  r->draw_image_ext(r->image("spr_flag_2"), 0, header_decor_x[1], ty, 1, 1, 0, gfx::c_white, image_alpha);
}

void final_window::on_draw_gui() {
  if (!app::renderer()) {
    if (window_type == kChampionshipResult) live_standings();  // the globals RESULTS reads, even without a screen
    return;
  }
  if (window_type == kDistanceResult) draw_distance();
  if (window_type == kChampionshipResult) draw_championship();
  if (window_type == kTournamentResult) draw_tournament();
}

// ---- buttons and lifetime ----

void final_window::on_step() {
  // Figures without a skeleton are skipped, so this has no effect on windows that never fill the
  // podium.
  for (auto& figure : podium)
    if (figure.skeleton()) figure.advance();
}

void final_window::on_end_step() { run_pending(); }

void final_window::run_pending() {
  // The request is cleared before it is acted on, so it runs once even if the action destroys this
  // window. Of several presses within one step, the last wins.
  const action now = std::exchange(pending_, action::none);
  if (now == action::restart) runtime().restart_scene();
  if (now == action::next) window_type == kTournamentResult ? finish_tournament_next() : finish_distance_next();
  if (now == action::next_race) finish_next_race();
}

void final_window::on_destroy() {
  elements.destroy_elements();
  // The cached texts were destroyed with the elements above; this drops the handles left over.
  map_text_indexes.clear();
}

}  // namespace br::menus
