#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/sdk/analytics.h"

namespace br::sdk {

void StandInAnalytics::add(Event e) {
  if (!log_file_.empty() && !write_failed_) {
    nlohmann::json line = {{"name", e.name}};
    if (e.parameter) line["parameter"] = *e.parameter;
    std::ofstream out(log_file_, std::ios::app);
    // Invalid UTF-8 in a name is replaced rather than thrown on.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
      write_failed_ = true;  // one line, not one per event
      br::log::line("analytics: cannot append to " + log_file_.string());
    }
  }
  if (events_.size() >= kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents / 2);
  events_.push_back(std::move(e));
}

}  // namespace br::sdk
