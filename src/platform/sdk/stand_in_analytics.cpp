#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/sdk/analytics.h"
#include "platform/storage/files.h"

namespace br::sdk {

void StandInAnalytics::add(Event e) {
  if (!log_file_.empty()) {
    nlohmann::json line = {{"name", e.name}};
    if (e.parameter) line["parameter"] = *e.parameter;
    // Invalid UTF-8 in a name is replaced rather than thrown on.
    const bool written =
        storage::append_line_inside(log_file_.parent_path(), log_file_.filename().string(),
                                    line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kMaxLogBytes);
    if (!written && !write_failing_) br::log::line("analytics: cannot append to " + log_file_.string());
    write_failing_ = !written;  // one line when appending starts failing, not one per event
  }
  if (events_.size() >= kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents / 2);
  events_.push_back(std::move(e));
}

}  // namespace br::sdk
