/*
 * Answers sign-in calls from a script, through social reports sent after the scripted delay.
 * Accepting the prompt changes that shared script, so later status queries also find the account
 * signed in.
 */
#include "platform/sdk/report_ids.h"
#include "platform/sdk/sign_in.h"

namespace br::sdk {

void StandInSignIn::report(nlohmann::json data) {
  data["id"] = kSignInReportId;
  reports_.after(script_.delay_frames, br::ReportKind::social, std::move(data));
}

void StandInSignIn::start() { report({{"type", "initialize"}}); }

void StandInSignIn::query_status() {
  report({{"type", "StatusLogin"}, {"status", script_.status}});
  // A signed-in account also tells who it is.
  if (script_.status == 1) report({{"type", "UserID"}, {"result", script_.user_id}});
}

void StandInSignIn::show_prompt() {
  ++prompts_;
  // A declined prompt sends no report and leaves the status as it was.
  if (!script_.accept_prompt) return;
  script_.status = 1;
  report({{"type", "StatusLogin"}, {"status", 1}});
  report({{"type", "UserID"}, {"result", script_.user_id}});
}

}  // namespace br::sdk
