/*
 * Keeps one pending video in the session state: a tap uses up the ready flag and records the
 * requester, and later reports are matched against that record. The caller does the paying and
 * acts on the returned outcome. A "pay" outcome leaves the wait standing, so the caller ends it
 * with finish_rewarded_video; until then another "congrat" would answer "pay" again.
 */
#include "runtime/rewarded_video.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "runtime/runtime_state.h"

namespace br::runtime {

bool tap_rewarded_video(engine::Handle<engine::Entity> requester, const std::function<void()>& show,
                        const std::function<void()>& pay) {
  RuntimeState& st = runtime_state();
  if (app::platform().os == sdk::Os::desktop) {
    st.video_requester = {};
    if (pay) pay();
    return true;
  }
  if (!st.reward_is_loaded) return false;
  // Recorded before show runs, so a report arriving during that call already finds its requester.
  st.video_requester = requester;
  // Spent: the next poll tells when another one is ready.
  st.reward_is_loaded = false;
  if (show) show();
  return true;
}

bool waits_for_video(engine::Handle<engine::Entity> who) {
  // Without the null test, an empty handle would match the empty requester and count as waiting.
  return who.get() != nullptr && runtime_state().video_requester.get() == who.get();
}

void finish_rewarded_video(engine::Handle<engine::Entity> requester) {
  // A call from an element that isn't waiting leaves another's wait untouched.
  if (waits_for_video(requester)) runtime_state().video_requester = {};
}

reward_outcome hear_reward_report(const nlohmann::json& report, engine::Handle<engine::Entity> listener) {
  if (!report.is_object()) return reward_outcome::ignore;
  const JsonReader in(report, "advert report");
  if (in.get("type", "") != "reward") return reward_outcome::ignore;
  const std::string action = in.get("action", "");
  const bool mine = waits_for_video(listener);
  if (action == "load") {
    br::log::line("reward load = " + to_text(in.get("sta", 0.0)));
  } else if (action == "show") {
    // A missing "sta" reads as 0 and so counts as a failed show.
    const bool shown = eq(in.get("sta", 0.0), 1);
    br::log::line(shown ? "reward show success" : "reward show fail");
    if (!shown && mine) {
      finish_rewarded_video(listener);
      return reward_outcome::failed;
    }
  } else if (action == "click") {
    br::log::line("reward click");
  } else if (action == "congrat") {
    br::log::line("congrat after reward");
    if (mine) return reward_outcome::pay;
  } else if (action == "close" && mine) {
    finish_rewarded_video(listener);
    return reward_outcome::closed;
  }
  return reward_outcome::ignore;
}

}  // namespace br::runtime
