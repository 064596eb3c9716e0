#pragma once
// Collects log lines for the lifetime of the object.
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace br::anim::testing {

struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    br::log::set_sink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { br::log::set_sink({}); }
};

}  // namespace br::anim::testing
