/*
 * Runs the prize chest window from the draw to the payout. on_create draws the amounts into the
 * menus state and starts the opening clip; on_step waits for the clip's end or a time limit, then
 * calls show_elements and drives the fades. Releasing CLAIM pays through claim_reward and destroys
 * the window, which takes its elements with it. The two frame counters set the timing, so it
 * follows the runtime's frame rate.
 */
#include "menus/windows/chest/chest_window.h"

#include <algorithm>

#include "locale/get_text.h"
#include "menus/main_menu/chest_button.h"
#include "menus/menus_state.h"
#include "menus/results/results_state.h"
#include "menus/windows/chest/chest_rules.h"
#include "menus/windows/window_parts.h"
#include "platform/anim/skeleton_draw.h"
#include "platform/anim/skeleton_library.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"
#include "runtime/tasks.h"

namespace br::menus {
namespace {

constexpr double kFadeSeconds = 0.7;
constexpr double kTitleDx = -285, kTitleDy = -210;
constexpr double kChestDx = -10, kChestDy = 69;
constexpr double kDiamondFieldDx = -211, kCoinFieldDx = 207, kFieldDy = -16;
constexpr double kPictureDx = 2, kPictureDy = -69;
constexpr double kClaimDy = 218;

using windows::TextLook;

// A reward field: its image and picture, and its amount, all at the field's fading alpha.
void add_field(open_chest_window& w, double fx, double fy, const char* picture, int amount) {
  auto field = w.runtime().create<ui::castomize_decoration>(fx, fy, w.depth - 2);
  ui::castomize_decoration* d = field.get();
  if (!d) return;
  if (gfx::Renderer* r = app::renderer()) d->sprite_index = r->image("spr_chest_field");
  // Starts invisible; on_step raises the alpha through the window's fields list.
  d->image_alpha = 0;
  TextLook look;
  look.colour = windows::kFieldInk;
  look.letter_height = 19;
  look.wrap_width = 150;
  look.width_limit = 80;
  look.numbers = true;
  look.upscale = false;
  auto amount_text = windows::make_text(std::to_string(amount), fx, fy, w.depth - 3, look);
  if (ui::text_drawer* t = amount_text.get()) t->alpha = 0;
  w.elements.add_element(amount_text);
  // Copied into a string the handler owns, because the handler runs long after this call has
  // returned.
  const std::string picture_name = picture;
  d->draw_handler = [picture_name](ui::castomize_decoration& self) {
    self.draw_self();
    if (gfx::Renderer* r = app::renderer())
      r->draw_image_ext(r->image(picture_name), 0, self.x + kPictureDx, self.y + kPictureDy, 1, 1, 0, gfx::c_white,
                        self.image_alpha);
  };
  // The amount is an entity with its own alpha, so it copies the field's at each step and the two
  // fade together.
  d->step_handler = [amount_text](ui::castomize_decoration& self) {
    if (ui::text_drawer* t = amount_text.get()) t->alpha = self.image_alpha;
  };
  // The field is listed twice: elements destroys it with the window, fields lets on_step fade it.
  w.elements.add_element(field);
  w.fields.push_back(field);
}

void add_claim(open_chest_window& w) {
  TextLook look;
  look.colour = windows::kFieldInk;
  look.letter_height = 22;
  look.wrap_width = 150;
  look.width_limit = 110;
  look.upscale = false;
  auto claim = windows::make_labelled_button(w.x, w.y + kClaimDy, w.depth - 4, "spr_close_volume_settings",
                                             locale::get_text("claim_CAPS"), 0, look);
  ui::castomize_button* b = claim.get();
  if (!b) return;
  b->image_index = 1;
  b->image_alpha = 0;  // takes no touches until its fade is under way
  // The handler captures a handle instead of the reference w, so a release that arrives after the
  // window is gone finds null and pays nothing.
  const auto self = w.handle_as<open_chest_window>();
  b->left_released_handler = [self](ui::castomize_button&) {
    open_chest_window* window = self.get();
    if (!window) return;
    // Pays while the window still exists, because claim_reward uses its runtime.
    window->claim_reward();
    window->destroy();
  };
  w.elements.add_element(claim);
  w.claim = claim;
}

}  // namespace

void create_chest_window(double x, double y, double depth) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  if (rt->count_of<open_chest_window>() > 0) return;  // one chest at a time
  rt->create<open_chest_window>(x, y, depth);
}

void open_chest_window::on_create() {
  const chest_contents drawn = draw_chest_contents(runtime().random());
  MenusState& ms = menus_state();
  // The amounts live in the menus state, where show_elements reads them for display and
  // claim_reward for payment, so the player gets what was shown.
  ms.reward_chest_coins = drawn.coins;
  ms.reward_chest_diamonds = drawn.diamonds;

  elements.add_element(ui::create_block_touchscreen(depth + 5, false, handle()));
  runtime::sm().play("snd_power_up");
  if (gfx::Renderer* r = app::renderer()) window_image = r->image("spr_chest_window");

  TextLook title;
  title.letter_height = 22;
  title.width_limit = 183;
  title.halign = 0;
  elements.add_element(
      windows::make_text(locale::get_text("prizeChest_CAPS"), x + kTitleDx, y + kTitleDy, depth - 1, title));

  chest.set_skeleton(driver_figures().get("spr_chest_anim"));
  chest.set_game_fps(runtime().frame_rate());
  // A missing skeleton or clip is only logged here; the time limit in on_step still brings the
  // contents.
  if (!chest.skeleton() || !chest.set_clip("open")) log::line("chest: no opening animation; the prize shows shortly");
}

void open_chest_window::on_step() {
  ++frames_open;
  if (chest.skeleton() && chest.clip()) {
    const anim::AdvanceResult passed = chest.advance();
    // Switching to idle_open changes the clip name, so later loop ends of the idle clip do not
    // come through here again.
    if (passed.loops_ended > 0 && chest.clip_name() == "open") {
      chest.set_clip("idle_open");
      show_elements();
    }
  }
  // Runs whether or not a clip is playing: at 60 frames a second the contents show after about 180
  // frames, even if the opening has not finished.
  if (!elements_shown && frames_open >= runtime::duration_frames(kChestOpeningFallbackSeconds, runtime().frame_rate()))
    show_elements();
  if (!elements_shown) return;
  // The fields fade in, then CLAIM appears and fades in.
  const double fade = std::max(1.0, runtime::duration_frames(kFadeSeconds, runtime().frame_rate()));
  // Counting starts in the same step that shows the elements, so the fields get their first bit of
  // opacity at once. With a fade of 42 frames, 0.7 seconds at 60 a second, they are half visible
  // at frame 21 and full at 42.
  ++frames_shown;
  for (const auto& field : fields)
    if (engine::Entity* f = field.get()) f->image_alpha = std::min(1.0, frames_shown / fade);
  // The counter grows by one a step, so this equality holds once and creates a single button. The
  // cast matters because the fade length may be fractional, and the minimum of 1 frame keeps the
  // value reachable.
  if (frames_shown == static_cast<int>(fade)) add_claim(*this);
  // The handle is empty until the button exists. With a 42-frame fade CLAIM has alpha 0 at frame
  // 42, 0.5 at 63 and 1 at 84.
  if (engine::Entity* c = claim.get()) c->image_alpha = std::clamp((frames_shown - fade) / fade, 0.0, 1.0);
}

void open_chest_window::show_elements() {
  if (elements_shown) return;
  // Set before the fields are made; on_step can reach this method from both the clip's end and the
  // time limit, and a second call must not add a second pair.
  elements_shown = true;
  const MenusState& ms = menus_state();
  add_field(*this, x + kDiamondFieldDx, y + kFieldDy, "spr_chest_reward_diamonds", ms.reward_chest_diamonds);
  add_field(*this, x + kCoinFieldDx, y + kFieldDy, "spr_chest_reward_coins", ms.reward_chest_coins);
}

void open_chest_window::claim_reward() {
  MenusState& ms = menus_state();
  runtime::add_coins(ms.reward_chest_coins);
  runtime::add_diamonds(ms.reward_chest_diamonds);
  // Cleared once paid, so another call would add no money.
  ms.reward_chest_coins = ms.reward_chest_diamonds = 0;
  // Written before save_setting below, so the payout and the new wait are saved together.
  runtime::runtime_state().gameProgress["chest_timer_set_in"] = runtime::date_current_datetime();
  runtime().for_each_of<chest_button>([](chest_button& button) {
    button.recompute();
    // A button that already has its video button keeps it; creating another would leave two.
    if (!button.is_available && !button.reward_btn.get()) button.create_reward_btn();
  });
  runtime::save_setting();
  // Runs after the balances have changed, so the counters pick up the new amounts. The hook may be
  // unset.
  if (const auto& refresh = runtime::runtime_state().hooks.refresh_gold_and_diamond_fields) refresh();
}

// Removes what was added to elements: the touch blocker, the title, the fields with their amounts,
// and CLAIM.
void open_chest_window::on_destroy() { elements.destroy_elements(); }

void open_chest_window::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  r->draw_image_ext(window_image, 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
  // Without a skeleton a still picture of the chest, enlarged 1.6 times, is drawn at the same
  // point.
  if (!chest.skeleton()) {
    r->draw_image_ext(r->image("spr_main_menu_chest"), 1, x + kChestDx, y + kChestDy, 1.6, 1.6, 0, gfx::c_white,
                      image_alpha);
    return;
  }
  anim::FigurePlacement place;
  place.x = x + kChestDx;
  place.y = y + kChestDy;
  place.alpha = image_alpha;
  anim::draw_skeleton(*r, chest, place);
}

}  // namespace br::menus
