/*
 * Renders JSON values as text and writes them to the log. sd, ssd and dlog_one take their text
 * from value_text, apart from sd's JSON mode, which dumps the value itself.
 */
#include "runtime/debug_log.h"

#include <cstdio>
#include <ctime>

#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/engine/runtime.h"
#include "runtime/boot.h"

namespace br::runtime {

std::string value_text(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return to_text(value.get<double>());
  // Applies to a top-level null only; one inside an array or map goes through dump and prints as
  // null.
  if (value.is_null()) return "undefined";
  return value.dump();
}

std::string log_stamp(const std::tm& local, std::int64_t microseconds_since_start) {
  char text[64];
  // tm_mon counts from 0, hence the + 1. The last field is the whole run time, not a fraction of
  // the second: 2.5 s after the start it is ".2500000".
  std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d:%02d.%lld: ", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                local.tm_min, local.tm_sec, static_cast<long long>(microseconds_since_start));
  return text;
}

void sd(const nlohmann::json& value, bool as_json) {
  if (as_json) {
    // A JSON text is parsed first so that it prints as indented JSON, not as a quoted string.
    nlohmann::json data = value;
    if (value.is_string()) {
      data = parse_json(value.get<std::string>(), "debug log text");
      // Text that does not parse is printed as the quoted string it came as.
      if (data.is_discarded()) data = value;
    }
    log::line(data.dump(4));
    return;
  }
  if (app::platform().os != sdk::Os::desktop) {
    log::line(value_text(value));
    return;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const engine::Runtime* rt = engine::Runtime::current();
  log::line(log_stamp(local, rt ? rt->now_us() : 0) + value_text(value));
}

int ssd(const nlohmann::json& value, int level) {
  std::string line;
  for (int i = 0; i < level; ++i) line += "====";
  log::line(line + value_text(value));
  return 1;
}

namespace detail {
void dlog_one(const nlohmann::json& value) { log::line(value_text(value)); }
}  // namespace detail

}  // namespace br::runtime
