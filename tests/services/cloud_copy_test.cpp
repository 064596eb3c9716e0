// Sign-in and the cloud copy: what each read finds (same line of progress, another, no id,
// a cleared document, bad JSON, a failed read, no document yet), the save id's round trip,
// the save date, and taking the cloud copy with every key checked.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "services/cloud_windows.h"
#include "services/services_state.h"
#include "services/user_login.h"
#include "services_fixture.h"
#include "support/time_zone.h"

namespace br::services {
namespace {

constexpr const char* kUser = "100000000001";

// A signed-in start on a phone whose account holds `document` (none: no document yet).
struct SignedIn {
  // The account, the document and any extra script are set before the login controller is created,
  // because it starts signing in and reading by itself. The 40 steps leave time for sign-in, the
  // read and, where one is due, the write and the read after it.
  explicit SignedIn(std::optional<std::string> document, const std::function<void(sdk::StandIns&)>& script = {}) {
    testing::prepare(sdk::Os::android);
    h.runtime().add_scene("rm_main_menu", 1024, 575, {});
    h.runtime().start_scene("rm_main_menu");
    sdk::StandIns& s = h.session().stand_ins();
    s.sign_in.script().status = 1;
    s.sign_in.script().user_id = kUser;
    if (document) s.cloud_store.put_document(kUser, *document);
    if (script) script(s);
    h.runtime().create<user_login_cloud>(0, 0, 0).get()->persistent = true;
    h.step(40);
  }
  sdk::StandIns& sdk() { return h.session().stand_ins(); }
  // Its initialiser runs before the constructor body, so the session already exists when the body
  // prepares it.
  br::test::Headless h{testing::flavour(sdk::Os::android)};
};

// This device's save id is 12345. A copy with another id, or with none, belongs to another line of
// progress, so it is loaded but the player is asked. Only a cleared or absent document is filled
// from this device. Unreadable JSON and a failed read load nothing and write nothing, so the
// document in the cloud stays as it is.
TEST(CloudRead, WhatEachReadFindsDecidesTheCopyTheDialogAndTheWrites) {
  struct Case {
    const char* name;
    std::optional<std::string> document;
    bool fail_read;
    bool loaded;         // a copy is loaded afterwards
    bool old_save;       // the old-save dialog is due (and open: the scene is the main menu)
    bool local_written;  // this device's progress went to the cloud
  };
  const Case cases[] = {
      {"same id", R"({"cloud_save_id":12345,"coins":99})", false, true, false, false},
      {"another id", R"({"cloud_save_id":777,"coins":99})", false, true, true, false},
      {"no id", R"({"coins":99})", false, true, true, false},
      {"cleared document", "clearData", false, true, false, true},
      {"bad JSON", "{\"coins\":", false, false, false, false},
      {"not a map", "[1,2,3]", false, false, false, false},
      {"read fails (status 0)", R"({"cloud_save_id":777})", true, false, false, false},
      {"no document yet (status -1)", std::nullopt, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The failure has to be scripted here, before the controller makes its first read.
    SignedIn run(c.document, [&](sdk::StandIns& s) { s.cloud_store.script().fail_next_read = c.fail_read; });
    const ServicesState& st = services_state();
    EXPECT_TRUE(st.user_authorized);
    EXPECT_EQ(st.cloud_loaded_data.is_object(), c.loaded);
    EXPECT_EQ(st.main_menu_show_old_save, c.old_save);
    EXPECT_EQ(run.h.count<old_save_exists_window>(), c.old_save ? 1 : 0);
    const auto& written = run.sdk().cloud_store.last_write();
    EXPECT_EQ(written.has_value(), c.local_written);
    if (c.local_written) {
      EXPECT_EQ(nlohmann::json::parse(*written)["cloud_save_id"], 12345);
      EXPECT_TRUE(save_id_is_equal()) << "the read after the write loads it as the same line";
    }
    if (!c.loaded) {
      // With no copy loaded, the retry alarm must be running, or one failed read would leave the
      // session without its cloud copy.
      user_login_cloud* login = user_login_controller();
      ASSERT_NE(login, nullptr);
      EXPECT_GT(login->alarms[user_login_cloud::kRetryTimer], 0) << "reads are retried while no copy is loaded";
    }
  }
}

// The document has no id, so it counts as another line. A plain save leaves it alone, even after
// ten steps in which a late write could have shown up; only the forced save replaces it.
TEST(CloudRead, ACopyOfAnotherLineIsNeverOverwrittenWithoutTheForce) {
  SignedIn run(std::string(R"({"coins":5})"));
  cloud_save_data();
  run.h.step(10);
  EXPECT_FALSE(run.sdk().cloud_store.last_write());
  cloud_save_data(true);
  EXPECT_TRUE(run.sdk().cloud_store.last_write());
}

// The first report has already opened the document. Taking a later id would tie the progress
// loaded for one account to another.
TEST(CloudRead, ASecondUserIdDoesNotOpenTheDocumentAgain) {
  SignedIn run(std::string(R"({"cloud_save_id":12345})"));
  run.h.push_social({{"id", sdk::kSignInReportId}, {"type", "UserID"}, {"result", "someone_else"}});
  run.h.step(20);
  EXPECT_EQ(user_login_controller()->userID, kUser);
}

// The id is too large for 32 bits but is held exactly by a double, so nothing is lost when it is
// written as text and read back.
TEST(CloudSaveId, TheLargestIdSurvivesTheRoundTripAndComparesEqual) {
  SignedIn run(std::nullopt);
  runtime::runtime_state().gameProgress["cloud_save_id"] = 99999999999.0;
  // The force is needed because the new id no longer matches the copy loaded at sign-in.
  cloud_save_data(true);
  run.h.step(20);
  const auto copy = read_cloud_document(*run.sdk().cloud_store.last_write());
  ASSERT_TRUE(copy);
  EXPECT_EQ((*copy)["cloud_save_id"].get<double>(), 99999999999.0);
  EXPECT_TRUE(save_id_is_equal());
  // A whole-number id read as an integer still equals the same id held as a float.
  services_state().cloud_loaded_data = nlohmann::json::parse(R"({"cloud_save_id":99999999999})");
  EXPECT_TRUE(save_id_is_equal());
  services_state().cloud_loaded_data = nlohmann::json::parse(R"({"cloud_save_id":"99999999999"})");
  EXPECT_FALSE(save_id_is_equal()) << "a text is another line";
}

// The save date is in days, with the time of day as a fraction: 10:49 is 649 of 1440 minutes. It
// is kept in UTC and only moved to the device's zone for display.
TEST(CloudSaveDate, FormattedAsHoursMinutesDayMonthYearOnTheDevicesClock) {
  // 10:49 UTC on 12 June 2001, and 02:30 UTC the same day (still the 11th west of Greenwich).
  const double morning = 11485 + (10 * 60 + 49) / 1440.0;
  const double small_hours = 11485 + (2 * 60 + 30) / 1440.0;
  struct Case {
    const char* tz;
    double when;
    const char* shown;
  };
  // In these zone names the sign is the offset west of Greenwich. JST-9 is nine hours ahead, so
  // 10:49 shows as 19:49; EST5 is five behind, so 02:30 falls on the evening before.
  for (const Case& c : {Case{"UTC0", morning, "10:49, 12.06.2001"}, Case{"JST-9", morning, "19:49, 12.06.2001"},
                        Case{"EST5", small_hours, "21:30, 11.06.2001"}}) {
    SCOPED_TRACE(c.tz);
    br::test::ScopedTimeZone zone(c.tz);
    EXPECT_EQ(format_save_date(c.when), c.shown);
  }
  // Without a usable date there is no text to show. That holds for a date that is not a number and
  // for no copy at all.
  br::test::Headless h;
  services_state().cloud_loaded_data = {{"cloud_last_save_date", "yesterday"}};
  EXPECT_FALSE(get_last_save_formatted_date());
  services_state().cloud_loaded_data = nullptr;
  EXPECT_FALSE(get_last_save_formatted_date());
}

// Each key is checked by itself, so one bad value does not spoil the rest: the name and locale are
// taken while coins and the upgrade map fall back to their defaults. The five distances are cut to
// the first three.
TEST(CloudAdopt, EveryKeyIsCheckedAndTheCopyIsOurOwn) {
  SignedIn run(
      std::string(R"({"cloud_save_id":777,"coins":"lots","endless_race_progress":[5,6,7,8,9],"car_upgrade_map":[1],)"
                  R"("locale":"de","user_nickname":"Ann"})"));
  ASSERT_TRUE(services_state().main_menu_show_old_save);
  ASSERT_TRUE(adopt_cloud_copy());
  const nlohmann::json& p = runtime::runtime_state().gameProgress;
  // Adopting takes over the cloud's save id too. From then on both sides are the same line, and a
  // plain save is allowed to write.
  EXPECT_EQ(p["cloud_save_id"], 777);
  EXPECT_EQ(p["user_nickname"], "Ann");
  EXPECT_EQ(p["locale"], "de");
  EXPECT_EQ(p["coins"], 0) << "a value of the wrong type gets its default";
  EXPECT_TRUE(p["car_upgrade_map"].is_object());
  EXPECT_EQ(p["endless_race_progress"], nlohmann::json({5, 6, 7}));
  EXPECT_FALSE(services_state().main_menu_show_old_save);
  // Changing the loaded copy afterwards must not reach the progress, so the values were copied and
  // not shared.
  services_state().cloud_loaded_data["user_nickname"] = "Changed";
  EXPECT_EQ(runtime::runtime_state().gameProgress["user_nickname"], "Ann");
  // Later saves of this line write again.
  cloud_save_data();
  EXPECT_TRUE(run.sdk().cloud_store.last_write());
}

// The list must have three entries, so [12] is filled up with zeros. Without a copy the call
// returns false.
TEST(CloudAdopt, AShortDistanceListIsPaddedAndNoCopyTakesNothing) {
  SignedIn run(std::string(R"({"cloud_save_id":777,"endless_race_progress":[12]})"));
  ASSERT_TRUE(adopt_cloud_copy());
  EXPECT_EQ(runtime::runtime_state().gameProgress["endless_race_progress"], nlohmann::json({12, 0, 0}));
  services_state().cloud_loaded_data = nullptr;
  EXPECT_FALSE(adopt_cloud_copy());
}

// Numbers of the right type can still be out of range: coins above the limit drop to kMaxBalance,
// and negative diamonds rise to 0.
TEST(CloudAdopt, BalancesOfAnEditedCopyAreClampedToTheHighestBalance) {
  SignedIn run(std::string(R"({"cloud_save_id":777,"coins":999999999,"diamonds":-1e9})"));
  ASSERT_TRUE(adopt_cloud_copy());
  EXPECT_EQ(runtime::runtime_state().gameProgress["coins"], runtime::kMaxBalance);
  EXPECT_EQ(runtime::runtime_state().gameProgress["diamonds"], 0);
}

// Each byte of the id becomes two hex digits: a point is 2e, a slash 2f and x is 78. The id
// therefore cannot bring a path separator into the file name.
TEST(CloudFiles, DocumentsAreNamedByTheEncodedUserId) {
  EXPECT_EQ(sdk::StandInCloudStore::file_name_for("../x"), "2e2e2f78.json");
}

}  // namespace
}  // namespace br::services
