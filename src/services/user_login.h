#pragma once
// Sign-in with the platform account and the cloud copy of the progress map: one document per
// player holding the JSON of the whole map. The local progress is written to the cloud only
// while the loaded copy belongs to the same line of progress (the same cloud_save_id); a copy
// of another line opens the old-save dialog in the main menu.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "runtime/controllers.h"

namespace br::services {

/// The key that names a line of progress.
inline constexpr const char* kCloudSaveIdKey = "cloud_save_id";
/// The document text of a cleared cloud copy.
inline constexpr const char* kClearedDocument = "clearData";

class user_login_cloud : public runtime::User_Login_ {
  BR_ENTITY_TYPE(user_login_cloud, runtime::User_Login_)

  enum Event { kSignInRequest = 0, kOldSaveCheck = 1 };
  static constexpr int kRetryTimer = 0;

  bool autorization_check = false;                  ///< the sign-in service answered the status query
  std::string userID;                               ///< the player's user id (the first "UserID")
  std::string saving_map_key_id = kCloudSaveIdKey;  ///< the key that names a line of progress

  void on_create() override;
  void on_alarm(int index) override;
  void on_user_event(int n) override;
  void on_scene_start() override;
  void on_async_social(const nlohmann::json& report) override;

 private:
  void sign_in_report(const nlohmann::json& report);
  void cloud_report(const nlohmann::json& report);
  void read_document();
};

/// Writes the progress map as the player's cloud document when `force`, or when the loaded
/// copy belongs to the same line of progress; stamps cloud_last_save_date (saved later).
void cloud_save_data(bool force = false);
/// True when the loaded copy's cloud_save_id equals the progress map's (none never equals).
bool save_id_is_equal();
/// The copy's save date as "hh:mm, dd.mm.yyyy"; none (with a log line) when it has none.
std::optional<std::string> get_last_save_formatted_date();
/// A date-time (days since 1970, UTC) as "hh:mm, dd.mm.yyyy" in the device's local time.
std::string format_save_date(double days);
/// Decodes a cloud document: the map it holds, else none (with a log line).
std::optional<nlohmann::json> read_cloud_document(std::string_view text);
/// Takes the loaded cloud copy as the progress (a deep copy, every key checked against its
/// default's type, completed and saved); false when there is no copy to take.
bool adopt_cloud_copy();

/// The one sign-in controller, or null before start-up made it.
user_login_cloud* user_login_controller();

}  // namespace br::services
