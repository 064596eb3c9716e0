/*
 * Drives sign-in and the cloud copy as a chain of asynchronous reports: "initialize" leads to a
 * status query, "UserID" opens the store and asks for a read, and the read's answer lands in
 * cloud_loaded_data of ServicesState. That shared value steers the rest: the retry alarm asks
 * again while it is null, cloud_save_data compares its save id with the progress map's before an
 * unforced write, and adopt_cloud_copy puts it in place of the local progress. A successful write
 * is followed by another read, so the loaded copy catches up with what was written.
 */
#include "services/user_login.h"

#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/input/input.h"
#include "platform/sdk/report_ids.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "services/cloud_windows.h"
#include "services/services_state.h"

namespace br::services {

namespace {

constexpr double kRetryReadSeconds = 30;
constexpr double kSecondsPerDay = 86400;
constexpr const char* kMainMenu = "rm_main_menu";
constexpr const char* kDesktopUserId = "test_user_id";
constexpr std::size_t kLocationCount = 3;

bool on_desktop() { return app::platform().os == sdk::Os::desktop; }
sdk::SignIn* sign_in() { return app::platform().services.sign_in; }
sdk::CloudStore* cloud_store() { return app::platform().services.cloud_store; }

std::string two_digits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Two save ids are equal as numbers (a text never equals).
bool same_id(const nlohmann::json& a, const nlohmann::json& b) {
  // The type tests come first because get<double>() throws on a text value.
  return a.is_number() && b.is_number() && eq(a.get<double>(), b.get<double>());
}

}  // namespace

void user_login_cloud::on_create() {
  runtime::User_Login_::on_create();
  // The native extension's call with the project name has nothing to do on this platform.
  log::line("create user login");
  if (sdk::SignIn* s = sign_in()) s->start();
  ServicesState& st = services_state();
  st.user_authorized = false;
  // Null is the "no copy yet" state that the retry alarm looks for.
  st.cloud_loaded_data = nullptr;
  st.main_menu_show_old_save = false;
  set_alarm_seconds(kRetryTimer, kRetryReadSeconds);
  autorization_check = false;
  userID.clear();
  saving_map_key_id = kCloudSaveIdKey;
  if (on_desktop()) {
    st.user_authorized = true;
    read_document();
  }
}

void user_login_cloud::read_document() {
  if (sdk::CloudStore* c = cloud_store()) c->read();
}

void user_login_cloud::on_alarm(int index) {
  if (index != kRetryTimer) return;
  const ServicesState& st = services_state();
  // Once a copy is loaded the alarm is not set again, which ends the retries. Until then it goes
  // on every 30 seconds even while signed out, so a later sign-in is picked up.
  if (!st.cloud_loaded_data.is_null()) return;
  if (st.user_authorized) read_document();
  set_alarm_seconds(kRetryTimer, kRetryReadSeconds);
}

void user_login_cloud::on_user_event(int n) {
  ServicesState& st = services_state();
  if (n == kSignInRequest) {
    if (!st.user_authorized && autorization_check) {
      if (sdk::SignIn* s = sign_in()) s->show_prompt();
      if (on_desktop()) {
        userID = kDesktopUserId;
        st.user_authorized = true;
      }
    } else {
      log::line("already signed in: " + userID);
    }
  } else if (n == kOldSaveCheck) {
    const bool due = runtime().scene_name() == kMainMenu && st.main_menu_show_old_save;
    const bool shift = on_desktop() && app::platform().input && app::platform().input->modifiers.shift;
    // The check runs at a scene start, after the user id arrives and after a read with another
    // save id, so the count keeps a second window from opening over the first. On desktop, holding
    // Shift opens the window even when it is not due.
    if ((due || shift) && runtime().count_of<old_save_exists_window>() == 0) {
      const runtime::RuntimeState& view = runtime::runtime_state();
      runtime().create<old_save_exists_window>(view.view_width / 2, view.view_height / 2,
                                               old_save_exists_window::kDepth);
    }
  }
}

void user_login_cloud::on_scene_start() { event_user(kOldSaveCheck); }

void user_login_cloud::on_async_social(const nlohmann::json& report) {
  if (!report.is_object()) return;
  const std::string id = JsonReader(report, "service report").get("id", "");
  if (id == sdk::kSignInReportId)
    sign_in_report(report);
  else if (id == sdk::kCloudReportId)
    cloud_report(report);
}

void user_login_cloud::sign_in_report(const nlohmann::json& report) {
  const JsonReader in(report, "sign-in report");
  const std::string type = in.get("type", "");
  ServicesState& st = services_state();
  if (type == "initialize") {
    if (sdk::SignIn* s = sign_in()) s->query_status();
  } else if (type == "StatusLogin") {
    autorization_check = true;
    if (eq(in.get("status", 0.0), 1)) {
      st.user_authorized = true;
    } else {
      st.user_authorized = false;
      if (sdk::SignIn* s = sign_in()) s->show_prompt();
    }
  } else if (type == "ShowDialog") {
    if (sdk::SignIn* s = sign_in()) s->show_prompt();
  } else if (type == "UserID") {
    // The first id stays for the controller's life: a repeated report neither opens the store
    // again nor starts another read.
    if (!userID.empty()) {
      log::line("user id again: " + in.get("result", ""));
      return;
    }
    userID = in.get("result", "");
    if (sdk::CloudStore* c = cloud_store()) c->open(userID);
    read_document();
    event_user(kOldSaveCheck);
  }
}

void user_login_cloud::cloud_report(const nlohmann::json& report) {
  const JsonReader in(report, "cloud report");
  const std::string type = in.get("type", "");
  const double status = in.get("status", 0.0);
  ServicesState& st = services_state();
  if (type == "write") {
    if (!eq(status, 1)) {
      log::line("cloud write failed");
      return;
    }
    // The hook's answer decides whether the notification appears; with no hook set there is none.
    if (st.hooks.cloud_written && st.hooks.cloud_written()) {
      runtime().create<cloud_save_notification>(runtime::runtime_state().view_width, 100,
                                                cloud_save_notification::kDepth);
    }
    // The loaded copy still dates from before the write. Reading back refreshes its save date and,
    // after a forced write, its save id, on which later unforced writes depend.
    read_document();
  } else if (type == "read") {
    if (eq(status, 1)) {
      const std::string text = in.get("result", "");
      // The cleared marker is not JSON, so it has to be caught before decoding, which would reject
      // it. The write is forced because such a document has no save id to match.
      if (text == kClearedDocument) {
        cloud_save_data(true);
        return;
      }
      std::optional<nlohmann::json> copy = read_cloud_document(text);
      // An unreadable document also drops any earlier copy, so unforced writes stop until a good
      // read. The alarm is set again because it may have ended when that earlier copy was loaded.
      if (!copy) {
        st.cloud_loaded_data = nullptr;
        set_alarm_seconds(kRetryTimer, kRetryReadSeconds);
        return;
      }
      st.cloud_loaded_data = std::move(*copy);
      // A copy without a save id counts as different too. The flag outlives this check: if the
      // player is in another scene now, the scene start of the main menu opens the window.
      if (!save_id_is_equal()) {
        st.main_menu_show_old_save = true;
        event_user(kOldSaveCheck);
      }
    } else if (eq(status, -1)) {
      // Status -1 is answered like a cleared document, with a forced write. Statuses other than 1
      // and -1 are only logged, so they never cause the cloud document to be overwritten.
      cloud_save_data(true);
    } else {
      log::line("cloud read failed");
    }
  } else if (type == "clear") {
    log::line("cloud document cleared");
  }
}

void cloud_save_data(bool force) {
  const ServicesState& st = services_state();
  const bool same_line =
      st.cloud_loaded_data.is_object() && st.cloud_loaded_data.contains(kCloudSaveIdKey) && save_id_is_equal();
  // Reset before the early return, so the flag tells about this call and not about an earlier
  // write.
  services_state().cloud_write_started = false;
  if (!force && !same_line) return;
  runtime::RuntimeState& rs = runtime::runtime_state();
  // Stamped before dump(), so the document carries its own save date.
  rs.gameProgress["cloud_last_save_date"] = runtime::date_current_datetime();
  if (sdk::CloudStore* c = cloud_store()) {
    // With the replace handler, invalid UTF-8 in the map becomes U+FFFD; the default handler would
    // throw and lose the write.
    c->write(rs.gameProgress.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    services_state().cloud_write_started = true;
  }
}

bool save_id_is_equal() {
  const nlohmann::json& copy = services_state().cloud_loaded_data;
  if (!copy.is_object() || !copy.contains(kCloudSaveIdKey)) return false;
  const nlohmann::json* local = runtime::progress_value(kCloudSaveIdKey);
  return local && same_id(copy[kCloudSaveIdKey], *local);
}

std::string format_save_date(double days) {
  // The small addition keeps floor from losing a second when the product lands just below a whole
  // one: 43199.9999999 gives 43200, not 43199. Doubles near 20000 days are about 3e-7 seconds
  // apart, so 1e-6 covers that rounding.
  const auto seconds = static_cast<std::time_t>(std::floor(days * kSecondsPerDay + 1e-6));
  std::tm t{};
  // The player reads the date on the device's own clock.
  localtime_r(&seconds, &t);
  // tm_mon counts from 0 and tm_year from 1900: hour 9, minute 5, day 3, month 0, year 125 gives
  // "09:05, 03.01.2025".
  return two_digits(t.tm_hour) + ":" + two_digits(t.tm_min) + ", " + two_digits(t.tm_mday) + "." +
         two_digits(t.tm_mon + 1) + "." + std::to_string(t.tm_year + 1900);
}

std::optional<std::string> get_last_save_formatted_date() {
  const nlohmann::json& copy = services_state().cloud_loaded_data;
  if (!copy.is_object()) {
    log::line("cloud save date: no cloud copy is loaded");
    return std::nullopt;
  }
  const auto it = copy.find("cloud_last_save_date");
  // The type is tested before get<double>() can throw. The finite test and the limit of 1e7 days,
  // some 27,000 years either way, keep the later conversion to whole seconds within a 64-bit
  // time_t.
  if (it == copy.end() || !it->is_number() || !std::isfinite(it->get<double>()) || std::abs(it->get<double>()) > 1e7) {
    log::line("cloud save date: the cloud copy holds no save date");
    return std::nullopt;
  }
  return format_save_date(it->get<double>());
}

std::optional<nlohmann::json> read_cloud_document(std::string_view text) {
  nlohmann::json copy = parse_json(text, "cloud document");
  // Valid JSON that is not an object, such as a list or a bare number, is refused too, since the
  // progress is looked up by key.
  if (copy.is_discarded() || !copy.is_object()) {
    log::line("cloud document: not the JSON of a key-value map; no cloud copy taken");
    return std::nullopt;
  }
  return copy;
}

bool adopt_cloud_copy() {
  ServicesState& st = services_state();
  if (!st.cloud_loaded_data.is_object()) {
    log::line("cloud copy: none is loaded; nothing taken");
    return false;
  }
  runtime::RuntimeState& rs = runtime::runtime_state();
  // A copy of its own: the next read replaces cloud_loaded_data.
  rs.gameProgress = nlohmann::json(st.cloud_loaded_data);
  // One best distance per location: a longer list from elsewhere is cut.
  nlohmann::json& endless = rs.gameProgress["endless_race_progress"];
  // With five entries the first three stay. A missing key has just been added as null by
  // operator[], so it fails the array test and is left to complete_progress.
  if (endless.is_array() && endless.size() > kLocationCount)
    endless.erase(endless.begin() + kLocationCount, endless.end());
  st.main_menu_show_old_save = false;
  // Repairs every key of the wrong type to its default, pads the lists and saves.
  runtime::complete_progress();
  return true;
}

user_login_cloud* user_login_controller() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? rt->first_of<user_login_cloud>() : nullptr;
}

}  // namespace br::services
