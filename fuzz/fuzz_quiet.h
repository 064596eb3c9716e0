#pragma once
// Every fuzz target silences the game's log once: a bad input is expected to log, and printing
// each line would slow the fuzzer to a crawl.
#include <string_view>

#include "platform/core/log.h"

namespace br::fuzz {

inline void quiet_log() {
  static const bool quiet = (br::log::set_sink([](std::string_view) {}), true);
  (void)quiet;
}

}  // namespace br::fuzz
