/*
 * Records each prompt and uses up the scripted event as its answer; further prompts stay
 * unanswered until another is set.
 */
#include <utility>

#include "platform/sdk/in_app_update.h"
#include "platform/sdk/report_ids.h"

namespace br::sdk {

void StandInInAppUpdate::show(int kind) {
  shown_.push_back(kind);
  if (auto event = std::exchange(script_.next_event, std::nullopt))
    reports_.after(script_.delay_frames, br::ReportKind::social, {{"id", kUpdateReportId}, {"event", *event}});
}

}  // namespace br::sdk
