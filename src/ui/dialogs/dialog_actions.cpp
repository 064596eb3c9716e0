/*
 * Carries out what the dialog buttons are bound to: closing, quitting, falling back to English,
 * rating and retrying a voice download. Dialogs are closed through their event 0, so each one
 * takes its own parts with it. Platform work goes through hooks and services, and an absent one
 * leads to a log line, a "none" answer or no action. The retry also uses the dialogs' toast flag
 * and timer 2, which together space out the no-network notice.
 */
#include "ui/dialogs/dialog_actions.h"

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/state_store.h"
#include "runtime/debug_log.h"
#include "runtime/older_globals.h"
#include "runtime/scene_change.h"
#include "ui/dialogs/generic_dialog.h"

namespace br::ui {

namespace {

constexpr double kToastPauseSeconds = 3;
constexpr const char* kNoNetworkNotice = "Check your network connection";

void close_every_dialog() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  // Each handle is resolved right before its use and skipped when empty, since closing one dialog
  // destroys entities while the loop is still running.
  for (auto& d : rt->all_of<generic_dialog>()) {
    if (generic_dialog* dialog = d.get()) dialog->event_user(0);
  }
}

void show_toast(const std::string& text) {
  const auto& hooks = dialog_actions_state().hooks;
  if (hooks.show_toast) {
    hooks.show_toast(text);
  } else {
    log::line("toast: " + text);
  }
}

bool network_connected() {
  sdk::Network* network = app::platform().services.network;
  return network != nullptr && network->connected();
}

}  // namespace

DialogActionsState& dialog_actions_state() { return core::current_state<DialogActionsState>(); }

void dialog_ok() { close_every_dialog(); }
void no_exit() { close_every_dialog(); }
void another_lang() { close_every_dialog(); }

void yes_exit() {
  if (app::platform().quit) {
    app::platform().quit();
  } else {
    log::line("yes_exit: this platform cannot end the game");
  }
}

void def_lang() {
  runtime::OlderGlobals& g = runtime::older_globals();
  g.current_mod = "en";
  runtime::save_older_settings();
  runtime::room_goto_ext(runtime::rm_menu);
}

void rate_app() {
  close_every_dialog();
  const DialogActionsState& st = dialog_actions_state();
  const app::Platform& p = app::platform();
  // The page stays empty on other systems; then nothing opens, yet the dialogs still close and the
  // rating is still noted.
  std::string page;
  if (p.os == sdk::Os::ios) page = st.ios_store_address;
  if (p.os == sdk::Os::android) page = st.android_store_link + st.android_package;
  if (!page.empty() && p.services.web_page) p.services.web_page->open(page);
  runtime::older_globals().setting["rate"] = 1;
  runtime::save_older_settings();
}

void retry_download() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  const bool online = network_connected();
  for (auto& handle : rt->all_of<lang_control>()) {
    lang_control* control = handle.get();
    if (!control) continue;
    if (!online) {
      for (auto& d : rt->all_of<generic_dialog>()) {
        generic_dialog* dialog = d.get();
        // A dialog whose flag is down stays quiet. Showing the notice lowers the flag and starts
        // timer 2, whose alarm raises it again after 3 seconds, so repeated taps give one notice
        // per pause.
        if (!dialog || !dialog->toast) continue;
        show_toast(kNoNetworkNotice);
        dialog->set_alarm_seconds(2, kToastPauseSeconds);
        dialog->toast = false;
      }
      continue;
    }
    const auto& list = control->lang_list;
    // A pending locale outside the downloadable list is skipped silently, and the dialogs stay
    // open for another choice.
    if (std::find(list.begin(), list.end(), control->pending_loc) == list.end()) continue;
    const auto& hooks = dialog_actions_state().hooks;
    const std::string folder = "sound/" + control->pending_loc;
    const std::string answer =
        hooks.start_asset_pack_download ? hooks.start_asset_pack_download(folder) : std::string(R"({"r":"none"})");
    const nlohmann::json decoded = parse_json(answer, "asset pack download answer");
    runtime::dlog(decoded);
    // An answer without "r" reads as "" and stops here like "none" does; the load flag, buttons
    // and dialogs change only once a download has begun.
    if (JsonReader(decoded, "asset pack download answer").get("r", "") != "start") continue;
    control->load = true;
    runtime::older_globals().auto_lang = true;
    for (auto& b : rt->all_of<voice_language_button>()) {
      if (auto* button = b.get()) button->destroy();
    }
    close_every_dialog();
  }
}

}  // namespace br::ui
