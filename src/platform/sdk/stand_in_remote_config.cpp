
/*
 * Plays the remote config service from a local JSON file and a script. Loading fills a table of
 * numbers that later reads look up, while starting only schedules a report with the scripted fetch
 * result. The two are independent, so a scripted result never changes the loaded numbers.
 */
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/sdk/remote_config.h"
#include "platform/sdk/report_ids.h"
#include "platform/storage/files.h"

namespace br::sdk {

void StandInRemoteConfig::start(const std::string&, bool) {
  ++starts_;
  const int fetch = script_.fetch_result;
  reports_.after(script_.delay_frames, br::ReportKind::social, {{"id", kRemoteConfigReportId}, {"fetch", fetch}});
}

std::optional<double> StandInRemoteConfig::read_number(const std::string& key) {
  const auto it = numbers_.find(key);
  if (it == numbers_.end()) return std::nullopt;
  return it->second;
}

void StandInRemoteConfig::load_file(const std::filesystem::path& file) {
  // Cleared before the read, so a missing file also drops the numbers of an earlier load.
  numbers_.clear();
  const std::optional<std::string> text = storage::read_text(file);
  if (!text) return;  // no file: the service has no numbers
  load_text(*text, file.string());
}

void StandInRemoteConfig::load_text(std::string_view text, std::string_view source) {
  numbers_.clear();
  const nlohmann::json doc = parse_json(text, source);
  if (!doc.is_object()) {
    br::log::line("remote config: " + std::string(source) + " is not a JSON object; no values");
    return;
  }
  // Integers become doubles; text such as "5" and true are skipped, so reading such a key gives
  // nothing.
  for (const auto& [key, value] : doc.items())
    if (value.is_number()) numbers_[key] = value.get<double>();
}

}  // namespace br::sdk
