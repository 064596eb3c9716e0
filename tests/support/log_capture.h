#pragma once
// Collects the log lines written while the object lives (and restores the default sink
// after). Header-only, so a test folder can use it without the headless harness.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace br::test {

class LogCapture {
 public:
  LogCapture() {
    br::log::set_sink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCapture() { br::log::set_sink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Every line so far, oldest first.
  const std::vector<std::string>& lines() const { return lines_; }
  /// True when some line contains `text`.
  bool contains(std::string_view text) const {
    for (const auto& line : lines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  /// Forgets the lines so far.
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace br::test
