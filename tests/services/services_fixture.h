#pragma once
// A headless run with the services installed and a loaded progress map, for the controllers'
// tests: the stand-ins answer as scripted, events are read back from the analytics stand-in.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/sdk/report_ids.h"
#include "runtime/runtime_state.h"
#include "runtime/tweens.h"
#include "services/install.h"
#include "support/headless.h"

namespace br::services::testing {

inline br::test::HeadlessOptions flavour(sdk::Os os) {
  br::test::HeadlessOptions o;
  o.os = os;
  return o;
}

/// The state a run has once start-up loaded the progress, with the services installed.
inline void prepare(sdk::Os os) {
  app::platform().os = os;
  runtime::RuntimeState& st = runtime::runtime_state();
  st.gameProgress = {{"run_count", 1}, {"cloud_save_id", 12345}, {"coins", 10}};
  st.progress_loaded = true;
  st.network_exists = true;
  install();
}

class ServicesTest : public br::test::HeadlessTest {
 protected:
  explicit ServicesTest(sdk::Os os = sdk::Os::android) : HeadlessTest(flavour(os)) {
    prepare(os);
    // Tasks and tweens run through it, as in the game.
    runtime().create<runtime::tween_manager>(0, 0, 0).get()->persistent = true;
  }

  sdk::StandIns& sdk() { return session().stand_ins(); }
  /// Every analytics event so far as "name parameter" (or "name" alone).
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& e : const_cast<ServicesTest*>(this)->sdk().analytics.events())
      out.push_back(e.parameter ? e.name + " " + *e.parameter : e.name);
    return out;
  }
  /// The events that came after the first `from`.
  std::vector<std::string> events_since(std::size_t from) const {
    const auto all = events();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }
  void advert_report(const char* type, const char* action, int sta) {
    push_social({{"id", sdk::kAdvertReportId}, {"type", type}, {"action", action}, {"sta", sta}});
  }
};

}  // namespace br::services::testing
