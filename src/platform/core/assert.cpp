/*
 * Logs a failed condition with its file and line, then aborts the process, so callers never
 * continue.
 */
#include "platform/core/assert.h"

#include <cstdlib>
#include <string>

#include "platform/core/log.h"

namespace br::detail {

void assert_failed(const char* condition, const char* file, int line) {
  log::line(std::string(file) + ":" + std::to_string(line) + ": assertion failed: " + condition);
  std::abort();
}

}  // namespace br::detail
