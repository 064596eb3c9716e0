// The remote configuration and start-up: a fetched configuration lets start-up leave the logo
// early, a failed one makes it wait its full time; the update record and its flexible rule.
#include <gtest/gtest.h>

#include "platform/storage/protected_file.h"
#include "runtime/boot.h"
#include "runtime/controllers.h"
#include "runtime/runtime_state.h"
#include "runtime/startup_splash.h"
#include "runtime/temp_roots.h"
#include "services/remote_config.h"
#include "services/services_state.h"
#include "services_fixture.h"

namespace br::services {
namespace {

// Has to match the length of the logo clip written in frames_to_main_menu(), since the expected
// frame counts are built on it.
constexpr int kLogoFrames = 30;

// Frames from boot to the main menu on a first start on Android, with the remote configuration
// answering `first_fetch` and, when given, a successful fetch report at frame `late_success`.
int frames_to_main_menu(int first_fetch, int late_success = 0) {
  // Each call has its own run and its own temporary folders, so no save from an earlier call can
  // turn this into a second start.
  br::test::Headless h(testing::flavour(sdk::Os::android));
  br::runtime::test::TempRoots roots;
  roots.write_data(std::string("skeletons/") + runtime::kStartLogo + ".json",
                   R"({"bones":[{"name":"logo"}],"clips":{"play":{"length":30,"loop":false}}})");
  app::platform().os = sdk::Os::android;
  install();
  // Scripted before boot, so that the answer is already settled whenever start-up asks for the
  // configuration.
  h.session().stand_ins().remote_config.script().fetch_result = first_fetch;
  // Boot is told not to report the copied assets; the loop pushes that report itself at frame 5,
  // which keeps the count repeatable.
  runtime::boot(h.runtime(), runtime::BootOptions{.report_assets_copy = false});
  for (int frame = 1; frame <= 1000; ++frame) {
    if (frame == 5) h.push_social({{"id", "assets_copy"}});
    // Frames count from 1, so the default of 0 never matches and no late report is sent.
    if (frame == late_success) h.push_social({{"id", sdk::kRemoteConfigReportId}, {"fetch", 1}});
    h.step();
    if (h.runtime().scene_name() == "rm_main_menu") return frame;
  }
  // The menu was not reached in 1000 frames. No expectation accepts -1, so the test fails instead
  // of hanging.
  return -1;
}

TEST(RemoteConfigWaits, FetchedEarlyFetchedLateOrNeverFetched) {
  const int L = kLogoFrames;
  EXPECT_EQ(frames_to_main_menu(1), L + 182) << "fetched before the first wait ends: the second is cut";
  EXPECT_EQ(frames_to_main_menu(0), L + 361) << "never fetched: both first-start waits in full";
  // With a 30-frame logo the menu comes at frame 212 or 391. A report at frame 280 falls into the
  // second wait, so the menu has to come between 280 and 391.
  const int late = frames_to_main_menu(0, L + 250);
  EXPECT_GT(late, L + 250);
  EXPECT_LT(late, L + 361) << "a fetch during the second wait cuts it";
}

class RemoteConfigTest : public testing::ServicesTest {};

TEST_F(RemoteConfigTest, AFetchRaisesTheFlagAndSavesTheProgressAFrameLater) {
  auto rv = runtime().create<remote_values>(0, 0, 0);
  runtime().create<app_store_reports>(0, 0, 0);
  EXPECT_EQ(sdk().remote_config.starts(), 1);
  // 6000 frames are 100 seconds, the time a missing fetch is given before the defaults are
  // reported.
  EXPECT_EQ(rv.get()->counter_fetch, 6000);
  step(11);
  EXPECT_TRUE(runtime::runtime_state().remote_init);
  EXPECT_TRUE(storage::save_file_exists("game.data"));
}

TEST_F(RemoteConfigTest, AFailedFetchCountsDownToTheDefaultsReportOnce) {
  // Must come before remote_values is created, because its creation already starts the fetch.
  sdk().remote_config.script().fetch_result = 0;
  auto rv = runtime().create<remote_values>(0, 0, 0);
  step(11);
  EXPECT_FALSE(runtime::runtime_state().remote_init);
  EXPECT_TRUE(rv.get()->start_fetch_counter);
  const std::size_t before = events().size();
  step(6000);
  // The flag is the only sign of the report here, since a report without keys sends no event.
  EXPECT_TRUE(rv.get()->default_values_sent);
  EXPECT_TRUE(events_since(before).empty()) << "no keys are configured: the report is empty";
}

TEST_F(RemoteConfigTest, ASuccessAfterAFailureStopsTheDefaultsReport) {
  sdk().remote_config.script().fetch_result = 0;
  auto rv = runtime().create<remote_values>(0, 0, 0);
  step(11);
  // Half of the 6000 frames pass before the success arrives. The 4000 after it would run well past
  // the end of the count if it had not been stopped.
  step(3000);
  push_social({{"id", sdk::kRemoteConfigReportId}, {"fetch", 1}});
  step(4000);
  EXPECT_TRUE(runtime::runtime_state().remote_init);
  EXPECT_FALSE(rv.get()->default_values_sent);
}

TEST_F(RemoteConfigTest, UpdateReportsKeepTheRecordAndTheFlexibleRule) {
  auto store = runtime().create<app_store_reports>(0, 0, 0);
  // Pushed before any record is loaded, to show that the report does not create one.
  push_social({{"id", sdk::kUpdateReportId}, {"event", "Flexible_close"}});
  step();
  EXPECT_TRUE(services_state().updMap.is_null()) << "no record: update reports change nothing";
  load_update_record();
  EXPECT_TRUE(storage::save_file_exists(kUpdateRecordFile));
  const double now = kUpdateEpochDays + 10;
  EXPECT_TRUE(flexible_update_due(now));
  // The handler takes the time of a close from this hook, so the 2-day rule can be checked against
  // a fixed day.
  runtime::runtime_state().hooks.now_days = [now] { return now; };
  push_social({{"id", sdk::kUpdateReportId}, {"event", "Flexible_close"}});
  step();
  EXPECT_EQ(services_state().updMap["flexible_start"], 1);
  // 1 / 86400 of a day is one second. The checks stand a second either side of the limit and so do
  // not depend on rounding exactly at it.
  EXPECT_FALSE(flexible_update_due(now + 2 - 1.0 / 86400)) << "within 2 days of the last close";
  EXPECT_TRUE(flexible_update_due(now + 2 + 1.0 / 86400));
  push_social({{"id", sdk::kUpdateReportId}, {"event", "Flexible_close"}});
  step();
  // After the second close the number of prompts decides, not the time: even 100 days later none
  // is due.
  EXPECT_FALSE(flexible_update_due(now + 100)) << "two prompts closed: no more";
  push_social({{"id", sdk::kUpdateReportId}, {"event", "Last_ver"}});
  step();
  // Asked for the very day of the last close, so the report must have lifted both the 2-day wait
  // and the limit of two.
  EXPECT_TRUE(flexible_update_due(now)) << "the latest version makes the next prompt due at once";
  EXPECT_EQ(store.get()->depth, -200);
}

TEST_F(RemoteConfigTest, ABadUpdateFileIsReplacedByAFreshRecord) {
  // Text where a number belongs: the file itself can be read, but its content is no valid record.
  storage::save_protected(kUpdateRecordFile, {{"flexible_start", "two"}});
  load_update_record();
  EXPECT_EQ(services_state().updMap["flexible_start"], 0);
  // Read back from the file, which shows that the fresh record was saved and not only put in
  // memory.
  EXPECT_EQ(storage::load_protected(kUpdateRecordFile).map->at("flexible_start"), 0);
}

}  // namespace
}  // namespace br::services
