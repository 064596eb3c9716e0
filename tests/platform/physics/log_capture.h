#pragma once
// Collects log lines for the length of a test.
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace br::phys::testing {

struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    br::log::set_sink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~LogCapture() { br::log::set_sink({}); }
};

}  // namespace br::phys::testing
