/*
 * Hands each log line to the installed sink, or to stderr while none is set.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace br::log {
namespace {
// Built on first call, so logging during static initialisation finds it ready.
std::function<void(std::string_view)>& sink_fn() {
  static std::function<void(std::string_view)> fn;
  return fn;
}
}  // namespace

void line(std::string_view text) {
  if (auto& fn = sink_fn()) {
    fn(text);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void set_sink(std::function<void(std::string_view)> sink) { sink_fn() = std::move(sink); }

}  // namespace br::log
