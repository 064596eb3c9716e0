/*
 * Turns a name and a list of values into one analytics report and, on desktop, one log line.
 * send_event checks the number of values, then uses event_parameter for the service and
 * event_log_line for the log; both helpers are pure and return nothing for a list they can't
 * express.
 */
#include "services/events.h"

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/core/log.h"

namespace br::services {

std::optional<std::string> event_parameter(const std::vector<std::string>& values) {
  if (values.empty() || values.size() > kMaxEventValues) return std::nullopt;
  nlohmann::json parameter =
      values.size() == 1 ? nlohmann::json::object({{values.front(), ""}}) : nlohmann::json(values.back());
  if (values.size() > 1) {
    // Wraps from the inside out: for a, b, c the text "c" becomes {"b":"c"} and then
    // {"a":{"b":"c"}}.
    for (auto it = values.rbegin() + 1; it != values.rend(); ++it) parameter = nlohmann::json{{*it, parameter}};
  }
  // Text that is not UTF-8 gets replacement characters instead of failing the whole event.
  return parameter.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> event_log_line(const std::string& name, const std::vector<std::string>& values) {
  const std::size_t n = values.size();
  if (n > kMaxEventValues) return std::nullopt;
  if (n == 0) return "$$" + name;
  std::string line = "$$ " + name;
  // The last value is left for after the colon: a, b, c give "->a->b" here and then ":  c".
  for (std::size_t i = 0; i + 1 < n; ++i) line += "->" + values[i];
  // With three values the colon is followed by two blanks.
  line += n == 3 ? ":  " : ": ";
  line += values.back();
  return line;
}

void send_event(const std::string& name, const std::vector<std::string>& values) {
  // Needed although the helpers check too: event_parameter also returns nothing for an empty list,
  // so without this an oversized event would be reported by its bare name.
  if (values.size() > kMaxEventValues) return;
  app::Platform& p = app::platform();
  if (sdk::Analytics* analytics = p.services.analytics) {
    if (const auto parameter = event_parameter(values))
      analytics->report(name, *parameter);
    else
      analytics->report(name);
  }
  if (p.os == sdk::Os::desktop) {
    if (const auto line = event_log_line(name, values)) log::line(*line);
  }
}

}  // namespace br::services
