/*
 * Runs a button that polls the cloud account instead of waiting to be told of changes.
 * state_status_set turns the account and network state into a frame, a text and status_id, and
 * refresh_text_id copies the text to its drawn object; both run on a timer, after a tap and on
 * custom event 0. on_create installs the step, draw, release and destroy handlers that tie these
 * together. The label and status line are separate invisible objects which layout places and draw
 * shows. status_id also decides what a tap does.
 */
#include "menus/windows/settings/cloud_button.h"

#include <algorithm>

#include "locale/get_text.h"
#include "menus/menus_state.h"
#include "menus/windows/window_parts.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

constexpr double kLabelDx = 30, kLabelLiftDy = -10, kStatusDy = 20;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

// Without an installed hook the button works from a default CloudAccount.
CloudAccount account() {
  const auto& hook = menus_state().hooks.cloud_account;
  return hook ? hook() : CloudAccount{};
}

// The locale's texts go through the native rasteriser (their letters are drawn smaller here).
bool rasterised_locale() {
  // An empty list means that no locale is treated as rasterised.
  const auto& own = rs().support_draw_text;
  return !own.empty() && std::find(own.begin(), own.end(), rs().locale) == own.end();
}

void layout(cloud_storage_btn& b) {
  const double s = b.draw_scale;
  // The label moves up only when the status line is shown beneath it; offline or loading, it stays
  // level with the button.
  const bool lifted = rs().network_exists && !b.now_loading;
  if (ui::text_drawer* label = b.text_id.get()) {
    label->x = b.rest_x + kLabelDx * s;
    label->y = b.rest_y + (lifted ? kLabelLiftDy * s : 0);
    label->scale = s;
  }
  if (ui::text_drawer* status = b.text_id_last_upload.get()) {
    status->x = b.rest_x + kLabelDx * s;
    status->y = b.rest_y + kStatusDy * s;
    status->scale = s;
  }
}

void draw(cloud_storage_btn& b) {
  const bool offline = !rs().network_exists;
  // The waiting picture replaces the button's normal drawing and both texts, so neither text
  // object is drawn in this state.
  if (offline || b.now_loading) {
    windows::draw_waiting_button(b, offline, b.x + kLabelDx * b.draw_scale, b.y, 0.55, 0.5, 0.4);
    return;
  }
  b.standard_draw();
  if (ui::text_drawer* label = b.text_id.get()) label->draw_generated_text();
  if (ui::text_drawer* status = b.text_id_last_upload.get()) status->draw_generated_text();
}

}  // namespace

void cloud_storage_btn::entity_vars(engine::Vars<cloud_storage_btn>& vars) {
  vars.add("pressed_save", &cloud_storage_btn::pressed_save);
  vars.add("status_id", &cloud_storage_btn::status_id);
}

void cloud_storage_btn::state_status_set() {
  // Starts from the signed-out look, so each branch sets only what differs.
  now_loading = false;
  image_index = 0;
  const CloudAccount who = account();
  if (!who.user_authorized) {
    text_status = locale::get_text("cloud_off");
    status_id = 0;
  } else if (!who.cloud_loaded) {
    // text_status keeps its former value here, which does not show because a loading button draws
    // no status line.
    now_loading = true;
    status_id = 1;
  } else {
    image_index = 1;
    text_status = locale::get_text("cloud_update") + " " + who.last_save_date;
    status_id = 2;
  }
  // Comes last to override the signed-in frame. status_id keeps the account's state, so tapped
  // checks the network for itself.
  if (!rs().network_exists) image_index = 0;
}

void cloud_storage_btn::refresh_text_id() {
  ui::text_drawer* status = text_id_last_upload.get();
  // Compared in the form made for display, so the text is rebuilt only when what the player sees
  // has changed.
  const std::string shown = windows::shown_text(text_status);
  if (status && status->static_text != shown) ui::refresh_text(*status, shown);
}

void cloud_storage_btn::tapped() {
  if (!rs().network_exists || click_timeout > 0) return;
  MenusHooks& hooks = menus_state().hooks;
  // An installed hook goes before the platform's sign-in service. Status 1 matches neither branch,
  // so a tap while loading starts nothing but still begins the wait below.
  if (status_id == 0) {
    if (hooks.show_sign_in) {
      hooks.show_sign_in();
    } else if (sdk::SignIn* sign_in = app::platform().services.sign_in) {
      sign_in->show_prompt();
    }
  } else if (status_id == 2) {
    if (hooks.cloud_save_data) {
      hooks.cloud_save_data();
    } else {
      log::line("menus: no cloud save is installed");
    }
    // The plaque waits for a write; a call that wrote nothing must not leave it for a later one.
    pressed_save = hooks.cloud_save_data && hooks.cloud_save_data_wrote && hooks.cloud_save_data_wrote() ? 1 : 0;
  }
  click_timeout = kCloudClickTimeoutFrames;
  state_status_set();
  refresh_text_id();
}

bool cloud_buttons_written() {
  bool asked = false;
  if (engine::Runtime* rt = engine::Runtime::current()) {
    rt->for_each_of<cloud_storage_btn>([&asked](cloud_storage_btn& button) {
      button.on_user_event(0);
      // The flag has to be read before it is cleared, and one button that asked is enough for the
      // result.
      asked = asked || button.pressed_save != 0;
      button.pressed_save = 0;
    });
  }
  return asked;
}

void cloud_storage_btn::on_create() {
  castomize_button::on_create();
  // Remembered as the fixed point from which layout places both texts.
  rest_x = x;
  rest_y = y;
  if (gfx::Renderer* r = app::renderer()) sprite_index = r->image("spr_settings_cloud_btn");
  ui::mt_one_touch_init(*this);
  windows::TextLook label;
  label.letter_height = 17.5;
  label.wrap_width = 160;
  label.width_limit = 140;
  text_id = windows::make_text(locale::get_text("cloud"), x + kLabelDx, y, depth - 1, label);
  windows::TextLook status;
  status.colour = gfx::c_white;
  status.letter_height = rasterised_locale() ? 12.8 : 16;
  status.wrap_width = 300;
  status.width_limit = 140;
  // Has to run before the status text is made, since it fills text_status.
  state_status_set();
  text_id_last_upload = windows::make_text(text_status, x + kLabelDx, y + kStatusDy, depth - 1, status);
  // Hidden so that only the draw handler shows them, and not while the waiting picture is up.
  for (ui::text_drawer* t : {text_id.get(), text_id_last_upload.get()})
    if (t) t->visible = false;
  step_handler = [](ui::castomize_button& self) {
    auto& b = static_cast<cloud_storage_btn&>(self);
    // The count is raised before the test, so the refresh falls on step 301 and the count starts
    // again from 0.
    if (++b.counter_refresh > kCloudRefreshFrames) {
      b.counter_refresh = 0;
      b.state_status_set();
      b.refresh_text_id();
    }
    // Counts down one per step and stops at 0, where taps are accepted again.
    b.click_timeout = std::max(0, b.click_timeout - 1);
    layout(b);
  };
  draw_handler = [](ui::castomize_button& self) { draw(static_cast<cloud_storage_btn&>(self)); };
  left_released_handler = [](ui::castomize_button& self) { static_cast<cloud_storage_btn&>(self).tapped(); };
  // The button made the two texts itself and must destroy them; the settings window's element list
  // receives only the button.
  destroy_handler = [](ui::castomize_button& self) {
    auto& b = static_cast<cloud_storage_btn&>(self);
    for (ui::text_drawer* t : {b.text_id.get(), b.text_id_last_upload.get()})
      if (t) t->destroy();
  };
  // Places the texts at once, so that they are right even before the first step.
  layout(*this);
}

void cloud_storage_btn::on_user_event(int n) {
  if (n != 0) return;
  state_status_set();
  refresh_text_id();
}

// Returns an empty handle when no scene is running.
engine::Handle<cloud_storage_btn> create_cloud_button(double x, double y, double depth) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  return rt->create<cloud_storage_btn>(x, y, depth);
}

}  // namespace br::menus
