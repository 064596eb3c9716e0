#pragma once
// The remote configuration and the readiness flag it raises (start-up leaves the logo early
// once the values are in), the app store's report listener and the update record with the
// rule for offering a flexible update prompt.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/controllers.h"

namespace br::services {

/// The remote keys the game reads (none in this build).
inline const std::vector<std::string> kRemoteKeys{};
/// The update record's "never" date: 12 June 2001 10:49:15, days since 1970.
inline constexpr double kUpdateEpochDays = 11485 + (10 * 3600 + 49 * 60 + 15) / 86400.0;

class remote_values : public runtime::remote_vars {
  BR_ENTITY_TYPE(remote_values, runtime::remote_vars)
  static constexpr double kDefaultsReportSeconds = 100;

  nlohmann::json map_remote_variables_value;  ///< remote key to the number read for it
  bool default_values_sent = false;           ///< the defaults report after a failed fetch went out
  bool start_fetch_counter = false;           ///< a fetch failed: the countdown runs
  long long counter_fetch = 0;                ///< frames left before the defaults report

  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_async_social(const nlohmann::json& report) override;
};

class app_store_reports : public runtime::app_store_controller {
  BR_ENTITY_TYPE(app_store_reports, runtime::app_store_controller)
  void on_create() override;
  void on_alarm(int index) override;
  void on_user_event(int n) override;
  void on_async_social(const nlohmann::json& report) override;
};

/// The flexible-update rule as its own entity (nothing makes one in this build).
class update_prompt : public engine::Entity {
  BR_ENTITY_TYPE(update_prompt, engine::Entity)
  void on_create() override;
  void on_alarm(int index) override;
  void on_scene_start() override;
  void on_async_social(const nlohmann::json& report) override;
};

/// Loads the update record from "upd.map"; a missing or bad one is replaced by a fresh record.
/// The record is saved either way.
void load_update_record();
/// True when a flexible prompt is due now: fewer than two closed since the last "Last_ver"
/// and the last close more than 2 days ago.
bool flexible_update_due(double now_days);

}  // namespace br::services
