#pragma once
// Remote configuration: a fetch answered by a "remote_config" report, then numbers by key.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/report_scheduler.h"

namespace br::sdk {

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  /// Starts fetching; answered by {"id": "remote_config", "fetch": 1 or 0}.
  virtual void start(const std::string& defaults_name, bool developer_mode) = 0;
  /// The fetched number of a key; nothing when the service has none.
  virtual std::optional<double> read_number(const std::string& key) = 0;
};

/// The stand-in answers from a JSON object of numbers (a file, or set by tests).
class StandInRemoteConfig : public RemoteConfig {
 public:
  struct Script {
    int fetch_result = 1;   ///< "fetch" of the next answer
    int delay_frames = 10;  ///< frames from start to the answer
  };

  explicit StandInRemoteConfig(ReportScheduler& reports) : reports_(reports) {}

  void start(const std::string& defaults_name, bool developer_mode) override;
  std::optional<double> read_number(const std::string& key) override;

  /// Reads the numbers from a JSON object file; a missing or bad file leaves no numbers (one
  /// log line for a bad one). Entries that are not numbers are skipped.
  void load_file(const std::filesystem::path& file);
  /// The same from the file's text; `source` names it in the log line.
  void load_text(std::string_view text, std::string_view source);
  void set_number(const std::string& key, double value) { numbers_[key] = value; }
  Script& script() { return script_; }
  int starts() const { return starts_; }

 private:
  ReportScheduler& reports_;
  Script script_;
  std::map<std::string, double> numbers_;
  int starts_ = 0;
};

}  // namespace br::sdk
