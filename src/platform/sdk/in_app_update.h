#pragma once
// The app store's in-app update prompt. Outcomes are social reports {"id": "Update",
// "event": "Immediate_close" | "Flexible_close" | "Last_ver"}.
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/report_scheduler.h"

namespace br::sdk {

class InAppUpdate {
 public:
  virtual ~InAppUpdate() = default;
  /// Shows the update prompt: kind 0 flexible, 1 immediate.
  virtual void show(int kind) = 0;
};

/// The stand-in has no store: it answers only what the script says.
class StandInInAppUpdate : public InAppUpdate {
 public:
  struct Script {
    /// "event" answered to the next prompt ("Flexible_close", ...); nothing: no answer.
    std::optional<std::string> next_event;
    int delay_frames = 5;
  };

  explicit StandInInAppUpdate(ReportScheduler& reports) : reports_(reports) {}

  void show(int kind) override;

  Script& script() { return script_; }
  /// The kinds of every prompt shown, in order.
  const std::vector<int>& shown() const { return shown_; }

 private:
  ReportScheduler& reports_;
  Script script_;
  std::vector<int> shown_;
};

}  // namespace br::sdk
