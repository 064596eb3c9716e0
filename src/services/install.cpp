/*
 * Plugs the services into the runtime by filling its shared hooks: makers for controllers, filed
 * under names, and two functions for events and older scenes. Nothing is created here; install has
 * to run before the runtime looks up a hook.
 */
#include "services/install.h"

#include "runtime/runtime_state.h"
#include "services/analytics_controller.h"
#include "services/events.h"
#include "services/mediation_controller.h"
#include "services/older_scenes.h"
#include "services/remote_config.h"
#include "services/user_login.h"

namespace br::services {

namespace {

// One plain function per type, so that each fits the same hook.
template <class T>
void make(engine::Runtime& rt) {
  rt.create<T>(0, 0, 0);
}

}  // namespace

void install() {
  runtime::RuntimeHooks& hooks = runtime::runtime_state().hooks;
  // Assigning by key replaces an earlier maker, so a repeated install leaves the same table.
  hooks.controller_makers["app_store_controller"] = make<app_store_reports>;
  hooks.controller_makers["remote_vars"] = make<remote_values>;
  hooks.controller_makers["analytics"] = make<analytics_events>;
  hooks.controller_makers["User_Login_"] = make<user_login_cloud>;
  hooks.controller_makers["mediation"] = make<advert_mediation>;
  hooks.send_event = [](const std::string& name, const std::vector<std::string>& values) { send_event(name, values); };
  hooks.older_scene_start = older_scene_start;
}

}  // namespace br::services
