#pragma once
// The analytics service: fire-and-forget events, never answered.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace br::sdk {

class Analytics {
 public:
  virtual ~Analytics() = default;
  /// Reports an event by name.
  virtual void report(const std::string& name) = 0;
  /// Reports an event by name with one parameter text (a JSON object as text).
  virtual void report(const std::string& name, const std::string& parameter) = 0;
};

/// The stand-in: keeps the recent events in memory and, when given a file, appends each as one
/// JSON line {"name": ..., "parameter": ...} to it. Past kMaxLogBytes the file becomes
/// "<file>.1" and a new one starts, so the record holds the latest events in at most twice that.
class StandInAnalytics : public Analytics {
 public:
  struct Event {
    std::string name;
    std::optional<std::string> parameter;
    bool operator==(const Event&) const = default;
  };

  /// `log_file` empty: events are only kept in memory.
  explicit StandInAnalytics(std::filesystem::path log_file = {}) : log_file_(std::move(log_file)) {}

  void report(const std::string& name) override { add({name, std::nullopt}); }
  void report(const std::string& name, const std::string& parameter) override { add({name, parameter}); }
  /// The events in memory: once kKeptEvents are held, the older half is dropped, so a long
  /// session does not grow without bound.
  static constexpr std::size_t kKeptEvents = 2048;
  /// Size of the record file at which it is set aside and a new one started (about 20 000 events).
  static constexpr std::uint64_t kMaxLogBytes = 1024 * 1024;
  /// The recent events reported, in order.
  const std::vector<Event>& events() const { return events_; }

 private:
  void add(Event e);

  std::filesystem::path log_file_;
  std::vector<Event> events_;
  bool write_failing_ = false;
};

}  // namespace br::sdk
