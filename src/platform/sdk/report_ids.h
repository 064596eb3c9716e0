#pragma once
// The "id" values of the reports the services push.

namespace br::sdk {

/// Adverts: {"id", "type": "reward"|"inter"|"banner", "action": "load"|"show"|"close"|"click"|"congrat", "sta": 1|0}.
inline constexpr const char* kAdvertReportId = "AdvertSdk";
/// Cloud store: {"id", "type": "write"|"read"|"clear", "status", "result"}.
inline constexpr const char* kCloudReportId = "CloudDocument";
/// Sign-in: {"id", "type": "initialize"|"StatusLogin"|"ShowDialog"|"UserID", "status"/"result"}.
inline constexpr const char* kSignInReportId = "UserLogin";
/// Remote configuration: {"id", "fetch": 1|0}.
inline constexpr const char* kRemoteConfigReportId = "remote_config";
/// In-app update: {"id", "event": "Immediate_close"|"Flexible_close"|"Last_ver"}.
inline constexpr const char* kUpdateReportId = "Update";
/// The app came back to the foreground: {"id"}.
inline constexpr const char* kResumeReportId = "afterResume";

}  // namespace br::sdk
