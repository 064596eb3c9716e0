/*
 * Reads the remote values and keeps the record that limits update prompts. remote_values reads its
 * keys shortly after creation and again after a successful fetch, which also raises remote_init; a
 * failed fetch starts a countdown that ends in one report of the defaults. The update record lives
 * in services_state().updMap and is written to its protected file. load_update_record has to run
 * first: while updMap is null, update reports are ignored and no flexible prompt is due. Closing a
 * flexible prompt updates the record, and flexible_update_due reads it to decide on the next.
 */
#include "services/remote_config.h"

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/sdk/report_ids.h"
#include "platform/storage/protected_file.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "services/events.h"
#include "services/services_state.h"

namespace br::services {

namespace {

// Timer numbers belong to one entity each, so kReadKeysTimer and kFlexibleCheckTimer can both be
// 0.
constexpr int kReadKeysTimer = 0;
constexpr int kUpdateCheckTimer = 2;
constexpr int kFlexibleCheckTimer = 0;
constexpr int kFlexibleCheckFrames = 10;
constexpr double kFlexibleWaitDays = 2;
constexpr int kFlexiblePromptsAtMost = 2;
constexpr int kNoNetworkMessageEvent = 1;
constexpr int kFlexible = 0, kImmediate = 1;

bool first_start() { return eq(runtime::progress_number("run_count"), 1); }
std::string id_of(const nlohmann::json& report) { return JsonReader(report, "service report").get("id", ""); }
// A report without "fetch" reads as 0 and counts as a failed fetch.
bool fetched(const nlohmann::json& report) { return !eq(JsonReader(report, "remote_config").get("fetch", 0.0), 0); }

// The date in 2001 is long past the two-day wait, so a fresh record makes a flexible prompt due at
// once.
nlohmann::json fresh_update_record() {
  return {{"flexible_start", 0}, {"immediate_start", 0}, {"last_showFlex", kUpdateEpochDays}};
}

void save_update_record() { storage::save_protected(kUpdateRecordFile, services_state().updMap); }

void show_update_prompt(int kind) {
  if (sdk::InAppUpdate* update = app::platform().services.in_app_update) update->show(kind);
}

// Stamps the close and counts it. The stamp restarts the two-day wait; the count going from 1 to 2
// ends the prompts until a "Last_ver" report resets it.
void flexible_closed() {
  nlohmann::json& rec = services_state().updMap;
  rec["last_showFlex"] = runtime::date_current_datetime();
  rec["flexible_start"] = JsonReader(rec, "upd.map").get("flexible_start", 0) + 1;
  save_update_record();
}

}  // namespace

void remote_values::on_create() {
  runtime::remote_vars::on_create();
  if (sdk::RemoteConfig* rc = app::platform().services.remote_config) rc->start("", false);
  // The first read does not wait for a fetch report; a successful fetch arms the same alarm again.
  alarms[kReadKeysTimer] = 1;
  map_remote_variables_value = nlohmann::json::object();
  default_values_sent = false;
  start_fetch_counter = false;
  // Only sets the length, 100 seconds in frames; on_step leaves it alone until a fetch has failed.
  counter_fetch = runtime().frames(kDefaultsReportSeconds);
}

void remote_values::on_alarm(int index) {
  if (index != kReadKeysTimer) return;
  sdk::RemoteConfig* rc = app::platform().services.remote_config;
  for (const std::string& key : kRemoteKeys) {
    const std::optional<double> value = rc ? rc->read_number(key) : std::nullopt;
    // A key without a number keeps the entry it had, and without an SDK every key is skipped.
    if (!value) continue;
    const std::string text = to_text(*value);
    if (app::platform().os == sdk::Os::ios) send_event("Received_remote", {key, text});
    if (first_start()) send_event("Received_remote", {"first_launch", key, text});
    log::line(key + " = " + text);
    map_remote_variables_value[key] = *value;
  }
  runtime::save_setting();
}

void remote_values::on_step() {
  const bool ready = runtime::runtime_state().remote_init;
  // A successful fetch during the countdown raises remote_init and stops it, so the defaults are
  // not reported.
  if (!start_fetch_counter || ready || counter_fetch <= 0) return;
  // The step that takes the counter from 1 to 0 sends the report; later steps stop at the check
  // above.
  if (--counter_fetch > 0 || default_values_sent) return;
  for (const auto& [key, value] : map_remote_variables_value.items()) {
    // A stored 3 goes out as "default_3", and a value that is not a number as "default_0".
    const std::string text = "default_" + to_text(value.is_number() ? value.get<double>() : 0);
    send_event("Received_remote", {key, text});
    if (first_start()) send_event("Received_remote_first_launch", {key, text});
  }
  default_values_sent = true;
}

void remote_values::on_async_social(const nlohmann::json& report) {
  if (!report.is_object()) return;
  if (id_of(report) != sdk::kRemoteConfigReportId) {
    log::line("remote_vars: report " + id_of(report));
    return;
  }
  if (fetched(report)) {
    // The flag goes up now, but the keys are read when the alarm fires, so code that sees
    // remote_init may still find the old values for a moment.
    alarms[kReadKeysTimer] = 1;
    runtime::runtime_state().remote_init = true;
  } else {
    log::line("remote_well_type error");
    // A second failure does not restart the countdown, which goes on from where it stands.
    start_fetch_counter = true;
  }
}

void app_store_reports::on_create() {
  runtime::app_store_controller::on_create();
  depth = -200;
  // With no priority set, the update check in on_alarm does nothing.
  services_state().priority = std::nullopt;
}

void app_store_reports::on_alarm(int index) {
  if (index != kUpdateCheckTimer) return;
  const ServicesState& st = services_state();
  if (!st.priority) return;
  // The test above asks whether a priority is present, this one what it is. An immediate prompt is
  // withheld once immediate_start is 1; a flexible one follows the wait and the limit.
  if (*st.priority) {
    const int immediate = JsonReader(st.updMap, "upd.map").get("immediate_start", 0);
    log::line("imde start = " + std::to_string(immediate));
    if (immediate != 1) show_update_prompt(kImmediate);
  } else if (flexible_update_due(runtime::date_current_datetime())) {
    show_update_prompt(kFlexible);
  }
}

void app_store_reports::on_user_event(int n) {
  if (n != kNoNetworkMessageEvent) return;
  if (sdk::Prompts* prompts = app::platform().services.prompts) prompts->show_message("no_inet_window");
}

void app_store_reports::on_async_social(const nlohmann::json& report) {
  if (!report.is_object()) return;
  const std::string id = id_of(report);
  ServicesState& st = services_state();
  if (id == sdk::kResumeReportId) {
    log::line("resume social");
  } else if (id == sdk::kUpdateReportId && st.updMap.is_object()) {
    const std::string event = JsonReader(report, "update report").get("event", "");
    if (event == "Immediate_close") {
      st.updMap["immediate_start"] = 1;  // reaches the file with the record's next save
    } else if (event == "Flexible_close") {
      flexible_closed();
    } else if (event == "Last_ver") {
      log::line("last version!");
      // Replaces the whole record, so immediate_start returns to 0 as well and an immediate prompt
      // may be offered again.
      st.updMap = fresh_update_record();
      save_update_record();
    }
  } else if (id == sdk::kRemoteConfigReportId && fetched(report)) {
    // The flag is raised here too, so it does not depend on remote_values being alive; the keys
    // are read only there.
    runtime::runtime_state().remote_init = true;
  }
}

void update_prompt::on_create() { load_update_record(); }

void update_prompt::on_alarm(int index) {
  if (index == kFlexibleCheckTimer && flexible_update_due(runtime::date_current_datetime()))
    show_update_prompt(kFlexible);
}

void update_prompt::on_scene_start() {
  // The check waits 10 frames after the menu starts, then on_alarm applies the rule.
  if (runtime().scene_name() == "rm_menu") alarms[kFlexibleCheckTimer] = kFlexibleCheckFrames;
}

void update_prompt::on_async_social(const nlohmann::json& report) {
  ServicesState& st = services_state();
  if (!report.is_object() || id_of(report) != sdk::kUpdateReportId || !st.updMap.is_object()) return;
  const std::string event = JsonReader(report, "update report").get("event", "");
  if (event == "Flexible_close") {
    flexible_closed();
  } else if (event == "Last_ver") {
    log::line("UPDATE: last version!");
    // Only the flexible fields are reset; immediate_start keeps its value, unlike in
    // app_store_reports.
    st.updMap["flexible_start"] = 0;
    st.updMap["last_showFlex"] = kUpdateEpochDays;
    save_update_record();
  }
}

void load_update_record() {
  ServicesState& st = services_state();
  const storage::ProtectedLoad loaded = storage::load_protected(kUpdateRecordFile);
  // Dereferences loaded.map, so it may be called only after the check that the map exists, as the
  // order of the && chain ensures.
  const auto number_at = [&](const char* key) {
    const auto it = loaded.map->find(key);
    return it != loaded.map->end() && it->is_number();
  };
  const bool usable = loaded.map && loaded.map->is_object() && number_at("flexible_start") &&
                      number_at("immediate_start") && number_at("last_showFlex");
  if (usable) {
    st.updMap = *loaded.map;
  } else {
    // A missing file is normal on a first start and passes silently; only a file that was read but
    // lacks a numeric field is logged.
    if (loaded.map) log::line("upd.map: not an update record; starting a fresh one");
    st.updMap = fresh_update_record();
  }
  save_update_record();
}

bool flexible_update_due(double now_days) {
  const nlohmann::json& rec = services_state().updMap;
  if (!rec.is_object()) return false;
  const JsonReader in(rec, "upd.map");
  // Both tests are needed. Closed at day 20000, a prompt is not due at 20001.5 but is at 20002.5,
  // provided fewer than two were closed. The comparison is strict, so exactly two days is still
  // too early.
  return in.get("last_showFlex", kUpdateEpochDays) + kFlexibleWaitDays < now_days &&
         in.get("flexible_start", 0) < kFlexiblePromptsAtMost;
}

}  // namespace br::services
