/*
 * Runs the subsystems' install steps, then fills the hooks held in the race, end splash, menus and
 * services states. The lambdas capture nothing and look up their controller or state at each call,
 * so they can be set before a controller exists and do not hold on to an old one. Calls go from
 * the race, the splash and the menus into the services, except cloud_written, which carries a
 * finished cloud write back to the menus' buttons.
 */
#pragma once
// Connects the subsystems to each other through the runtime's hooks, once, before boot():
// later subsystems plug their controllers and screens into the earlier ones they build on.
#include "menus/end_splash/win_end.h"
#include "menus/install.h"
#include "menus/menus_state.h"
#include "menus/windows/settings/cloud_button.h"
#include "race/scene/install.h"
#include "race/scene/race_state.h"
#include "runtime/locale_install.h"
#include "services/install.h"
#include "services/mediation_controller.h"
#include "services/services_state.h"
#include "services/user_login.h"
#include "ui/install.h"

namespace br {

/// The race's, the end splash's and the menus' calls of the advert controller and the cloud copy.
inline void connect_services() {
  race::RaceHooks& race = race::race_state().hooks;
  race.show_reward = [] { services::show_reward(); };
  race.interstitial_ready = [] {
    const services::advert_mediation* m = services::mediation_controller();
    return m && m->interstitial_ready();
  };
  // The callback target and event are stored first, so they are in place when the request event
  // runs. Without a controller the call is dropped, callback included.
  race.show_interstitial = [](engine::Handle<engine::Entity> cb_obj, int cb_ev) {
    services::advert_mediation* m = services::mediation_controller();
    if (!m) return;
    m->cb_obj = cb_obj;
    m->cb_ev = cb_ev;
    m->event_user(services::advert_mediation::kInterstitialRequest);
  };
  menus::EndSplashHooks& splash = menus::end_splash_state().hooks;
  splash.interstitial_time = [] {
    const services::advert_mediation* m = services::mediation_controller();
    return m && m->time_inter;
  };
  splash.interstitial_loaded = [] {
    const services::advert_mediation* m = services::mediation_controller();
    return m && m->interstitial_loaded();
  };
  splash.load_interstitial_in = [](double seconds) {
    if (services::advert_mediation* m = services::mediation_controller())
      m->set_alarm_seconds(services::advert_mediation::kLoadInterstitial, seconds);
  };
  splash.clear_interstitial_callback = [] {
    if (services::advert_mediation* m = services::mediation_controller()) m->clear_callback();
  };
  menus::MenusHooks& menus = menus::menus_state().hooks;
  menus.show_reward = [] { services::show_reward(); };
  menus.cloud_save_data = [] { services::cloud_save_data(); };
  // Meant to be read after cloud_save_data, which sets the flag anew at each call. True means a
  // write was handed to the store, not that it succeeded.
  menus.cloud_save_data_wrote = [] { return services::services_state().cloud_write_started; };
  menus.cloud_account = [] {
    const services::ServicesState& st = services::services_state();
    menus::CloudAccount account;
    account.user_authorized = st.user_authorized;
    account.cloud_loaded = st.cloud_loaded_data.is_object();
    // Asked only with a copy loaded, because the date lookup logs a line when there is none. A
    // copy without a usable date gives an empty text.
    if (account.cloud_loaded) account.last_save_date = services::get_last_save_formatted_date().value_or("");
    return account;
  };
  menus.show_sign_in = [] {
    if (services::user_login_cloud* login = services::user_login_controller())
      login->on_user_event(services::user_login_cloud::kSignInRequest);
  };
  services::services_state().hooks.cloud_written = [] { return menus::cloud_buttons_written(); };
}

inline void install_subsystems() {
  runtime::install_locale();
  ui::install();
  services::install();
  race::install();
  menus::install();
  connect_services();
}

}  // namespace br
