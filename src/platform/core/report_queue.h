#pragma once
// The one queue through which every platform service reports. Services push reports; the
// engine delivers them between frames to every entity with an asynchronous handler, never
// inside the call that caused them.
#include <deque>
#include <nlohmann/json.hpp>
#include <utility>

namespace br {

/// Which asynchronous handler a report goes to.
enum class ReportKind { social, dialog };

/// One report: a key-value map whose "id" names its source ("remote_config", "UserLogin", ...).
struct Report {
  ReportKind kind = ReportKind::social;
  nlohmann::json data = nlohmann::json::object();
};

/// FIFO of pending reports. Single-threaded: pushes during delivery wait for the next frame.
class ReportQueue {
 public:
  void push(ReportKind kind, nlohmann::json data) { pending_.push_back({kind, std::move(data)}); }
  /// Takes every report queued so far; reports pushed while they are handled stay queued.
  std::deque<Report> take_all() { return std::exchange(pending_, {}); }
  bool empty() const { return pending_.empty(); }
  size_t size() const { return pending_.size(); }

 private:
  std::deque<Report> pending_;
};

}  // namespace br
