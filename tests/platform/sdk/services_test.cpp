// The smaller stand-ins: analytics, remote configuration, sign-in, update, prompts, network,
// web pages and the bundle.
#include <filesystem>
#include <fstream>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/sdk/report_ids.h"
#include "platform/sdk/services.h"
#include "report_log.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace br::sdk {
namespace {

namespace fs = std::filesystem;

// A folder named after the process and the running test, removed again at the end of the scope. It
// must be created inside a test, because current_test_info() is null outside one. Two of them
// alive at once in the same test would share one folder, and the second would wipe the first; in a
// loop each is gone before the next is made.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("br_sdk_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

struct Fixture : ::testing::Test {
  br::ReportQueue queue;
  ReportScheduler scheduler{queue};
  // Drops the frame and kind of each report, for tests where only the contents and their order
  // matter.
  std::vector<nlohmann::json> reports(int frames) {
    std::vector<nlohmann::json> out;
    for (auto& r : testing::run_frames(scheduler, frames)) out.push_back(r.data);
    return out;
  }
};

using AnalyticsTest = Fixture;
TEST_F(AnalyticsTest, KeepsEventsAndAppendsJsonLines) {
  TempDir dir;
  StandInAnalytics a(dir.path / "analytics.jsonl");
  a.report("session");
  a.report("funnel", R"({"garage":{"enter":"3"}})");
  using E = StandInAnalytics::Event;
  EXPECT_EQ(a.events(), (std::vector<E>{{"session", std::nullopt}, {"funnel", R"({"garage":{"enter":"3"}})"}}));
  // The analytics object is still alive here, so a line has to reach the file during report() and
  // not only on destruction.
  std::ifstream in(dir.path / "analytics.jsonl");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // The comparison is with the whole object: an event without a parameter has no "parameter" key
  // at all, not one set to null.
  EXPECT_EQ(nlohmann::json::parse(first), (nlohmann::json{{"name", "session"}}));
  EXPECT_EQ(nlohmann::json::parse(second)["parameter"], R"({"garage":{"enter":"3"}})");
}

TEST_F(AnalyticsTest, UnwritableLogIsOneLineAndEventsAreStillKept) {
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  StandInAnalytics a("/nonexistent-folder/analytics.jsonl");
  // Both reports meet the same unwritable path, but only one log line may result, so a lasting
  // failure does not flood the log.
  a.report("one");
  a.report("two");
  EXPECT_EQ(a.events().size(), 2u);
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(AnalyticsTest, MemoryKeepsOnlyTheRecentEventsWhileTheFileKeepsEveryOne) {
  TempDir dir;
  StandInAnalytics a(dir.path / "analytics.jsonl");
  const std::size_t reported = 3 * StandInAnalytics::kKeptEvents + 7;
  for (std::size_t i = 0; i < reported; ++i) a.report("event", std::to_string(i));
  ASSERT_LE(a.events().size(), StandInAnalytics::kKeptEvents);
  EXPECT_GE(a.events().size(), StandInAnalytics::kKeptEvents / 2);
  EXPECT_EQ(a.events().back().parameter, std::to_string(reported - 1));
  // The parameter of an event is its index, so the number dropped is also the parameter of the
  // oldest one kept. With 10 reported and 6 kept, the front must be "4" and the back "9".
  const std::size_t first = reported - a.events().size();
  EXPECT_EQ(a.events().front().parameter, std::to_string(first)) << "the kept ones are the latest, in order";
  std::ifstream in(dir.path / "analytics.jsonl");
  std::size_t lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  EXPECT_EQ(lines, reported);
}

TEST_F(AnalyticsTest, TheRecordIsSetAsideAtItsSizeLimitSoItNeverGrowsPastTwice) {
  TempDir dir;
  StandInAnalytics a(dir.path / "analytics.jsonl");
  const std::string parameter(100, 'p');
  // The 1 is the newline. This event takes 132 bytes; with a limit of 1000, seven lines make 924
  // and an eighth would pass it, so the file is set aside at 924, which lies above 1000 - 132 =
  // 868. Writing about three times the limit sets the record aside more than once, so the older
  // file has to be replaced, too.
  const std::size_t per_line = nlohmann::json{{"name", "event"}, {"parameter", parameter}}.dump().size() + 1;
  const std::size_t events = 3 * StandInAnalytics::kMaxLogBytes / per_line;
  for (std::size_t i = 0; i < events; ++i) a.report("event", parameter);
  const auto current = std::filesystem::file_size(dir.path / "analytics.jsonl");
  const auto older = std::filesystem::file_size(dir.path / "analytics.jsonl.1");
  EXPECT_LE(current, StandInAnalytics::kMaxLogBytes);
  EXPECT_LE(older, StandInAnalytics::kMaxLogBytes);
  EXPECT_GT(older, StandInAnalytics::kMaxLogBytes - per_line);
  EXPECT_EQ(current % per_line, 0u) << "only whole lines";
}

TEST_F(AnalyticsTest, NoFileUnderTheRecordNameIsWrittenThroughOrWaitedOn) {
  TempDir dir;
  br::test::TempDir outside{"bumpyroad-outside"};
  const auto record = dir.path / "analytics.jsonl";
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    // Clears the regular file left by the previous pass, since mkfifo and create_symlink fail on a
    // name already in use.
    std::filesystem::remove_all(record);
    if (kind == 0) {
      ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    }
    if (kind == 1) std::filesystem::create_symlink(outside.path() / "target", record);
    if (kind == 2) std::filesystem::create_symlink("/dev/zero", record);
    StandInAnalytics a(record);
    a.report("session");
    // symlink_status does not follow links, so this holds only if the planted pipe or link was
    // itself replaced by a real file. A blocking open of the pipe for writing would wait for a
    // reader and hang the test instead.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(record)));
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
  }
}

using RemoteConfigTest = Fixture;
TEST_F(RemoteConfigTest, FetchAnswersAfterItsDelay) {
  StandInRemoteConfig rc(scheduler);
  rc.script().delay_frames = 3;
  rc.script().fetch_result = 0;
  rc.start("", false);
  const auto got = testing::run_frames(scheduler, 3);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].frame, 3);
  EXPECT_EQ(got[0].data, (nlohmann::json{{"id", "remote_config"}, {"fetch", 0}}));
}

TEST_F(RemoteConfigTest, NumbersFromFile) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    std::optional<double> coins;
  };
  const Case cases[] = {
      {"numbers", R"({"coins": 5, "name": "x"})", 5},
      {"not a number", R"({"coins": "5"})", std::nullopt},
      {"not an object", "[1, 2]", std::nullopt},
      {"corrupt", "{\"coins\": ", std::nullopt},
      {"missing", nullptr, std::nullopt},
  };
  br::test::LogCapture quiet;  // bad files log; the lines are not what this checks
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path / "remote.json";
    // The temporary stream is closed at the end of this statement, so the text is complete before
    // load_file() reads it.
    if (c.text) std::ofstream(file) << c.text;
    StandInRemoteConfig rc(scheduler);
    // Planted before the load to show that a corrupt or missing file clears the earlier numbers as
    // well, and does not leave them in force.
    rc.set_number("old", 1);
    rc.load_file(file);
    EXPECT_EQ(rc.read_number("coins"), c.coins);
    EXPECT_EQ(rc.read_number("old"), std::nullopt) << "a load replaces the numbers";
    EXPECT_EQ(rc.read_number("name"), std::nullopt);
  }
}

using SignInTest = Fixture;
TEST_F(SignInTest, StatusAndPromptAnswers) {
  StandInSignIn s(scheduler);
  s.script().delay_frames = 0;
  s.start();
  s.query_status();
  s.script().accept_prompt = false;
  // A refused prompt sends nothing: three calls come before the check below, but only the start
  // and the status query are answered. It still counts in prompts_shown().
  s.show_prompt();
  EXPECT_EQ(reports(0), (std::vector<nlohmann::json>{{{"id", "UserLogin"}, {"type", "initialize"}},
                                                     {{"id", "UserLogin"}, {"type", "StatusLogin"}, {"status", 0}}}));
  s.script().accept_prompt = true;
  s.script().user_id = "42";
  s.show_prompt();
  s.query_status();
  const nlohmann::json signed_in = {{"id", "UserLogin"}, {"type", "StatusLogin"}, {"status", 1}};
  const nlohmann::json user = {{"id", "UserLogin"}, {"type", "UserID"}, {"result", "42"}};
  // Accepting the prompt and asking for the status while signed in give the same pair, the status
  // first and the user id after it.
  EXPECT_EQ(reports(0), (std::vector<nlohmann::json>{signed_in, user, signed_in, user}));
  EXPECT_EQ(s.prompts_shown(), 2);
}

using UpdateTest = Fixture;
TEST_F(UpdateTest, AnswersOnlyWhatIsScripted) {
  StandInInAppUpdate u(scheduler);
  u.show(0);
  // Used up by one show(): the second show(1) gets no answer even after ten frames, though shown()
  // records it.
  u.script().next_event = "Last_ver";
  u.show(1);
  u.show(1);
  EXPECT_EQ(reports(10), (std::vector<nlohmann::json>{{{"id", "Update"}, {"event", "Last_ver"}}}));
  EXPECT_EQ(u.shown(), (std::vector<int>{0, 1, 1}));
}

using PromptsTest = Fixture;
TEST_F(PromptsTest, AnswersComeAsDialogReports) {
  StandInPrompts p(scheduler);
  p.answer_next({true, "250"});
  // Answers are used up in the order they were given. This one is accepted by the player but is
  // not a whole number, so it comes back as status 0 with the default 100, just like a cancelled
  // prompt, while "250" arrives as the number 250.
  p.answer_next({true, "12abc"});
  p.answer_next({false, ""});
  p.answer_next({true, "Speedy"});
  const int a = p.ask_integer("COINS", 100);
  const int b = p.ask_integer("CUP", 100);
  const int c = p.ask_text("name", "Racer");
  const int d = p.ask_text("name", "Racer");
  const int e = p.ask_text("name", "Racer");  // nothing scripted: cancelled
  const int m = p.show_message("no_inet_window");
  const auto got = testing::run_frames(scheduler, 1);
  ASSERT_EQ(got.size(), 6u);
  for (const auto& r : got) EXPECT_EQ(r.kind, br::ReportKind::dialog);
  const nlohmann::json expected[] = {
      {{"id", a}, {"status", 1}, {"result", 250}},     {{"id", b}, {"status", 0}, {"result", 100}},
      {{"id", c}, {"status", 0}, {"result", "Racer"}}, {{"id", d}, {"status", 1}, {"result", "Speedy"}},
      {{"id", e}, {"status", 0}, {"result", "Racer"}}, {{"id", m}, {"status", 1}, {"result", ""}},
  };
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].data, expected[i]) << i;
  EXPECT_EQ(p.asked()[0].caption, "COINS");
  EXPECT_EQ(p.asked()[0].default_text, "100");
  EXPECT_EQ(std::set<int>({a, b, c, d, e, m}).size(), 6u) << "every prompt has its own id";
}

TEST_F(PromptsTest, BlockingTextPromptAnswersAtOnce) {
  StandInPrompts p(scheduler);
  p.answer_next({true, "-12.5"});
  EXPECT_EQ(p.ask_text_now("Enter password", ""), "-12.5");
  // The scripted answer is used up, so this prompt counts as cancelled. That gives nullopt, which
  // differs from an accepted empty text.
  EXPECT_EQ(p.ask_text_now("Enter password", ""), std::nullopt);
  EXPECT_TRUE(queue.empty());
}

TEST(StandIns, BundleWiresEveryServiceToOneQueue) {
  TempDir dir;
  br::ReportQueue queue;
  StandIns s(queue, {Os::desktop, dir.path, {}, false});
  // These pointers lead to the members of s, as the network check below shows, so s has to outlive
  // them.
  Services api = s.services();
  for (void* p :
       {static_cast<void*>(api.adverts), static_cast<void*>(api.analytics), static_cast<void*>(api.remote_config),
        static_cast<void*>(api.sign_in), static_cast<void*>(api.cloud_store), static_cast<void*>(api.in_app_update),
        static_cast<void*>(api.prompts), static_cast<void*>(api.network), static_cast<void*>(api.web_page)})
    EXPECT_NE(p, nullptr);
  api.analytics->report("session");
  EXPECT_TRUE(fs::exists(dir.path / "analytics.jsonl"));
  EXPECT_TRUE(api.network->connected());
  s.network.set_connected(false);
  EXPECT_FALSE(api.network->connected());
  s.report_resume();
  s.cloud_store.script().delay_frames = 1;
  api.cloud_store->write("{}");  // desktop: the default document
  // Only the resume report is queued by now; the cloud answer waits one frame. That fixes the
  // order of the two reports checked after the step.
  EXPECT_EQ(queue.size(), 1u);
  s.advance_frame();
  const auto got = queue.take_all();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].data, (nlohmann::json{{"id", "afterResume"}}));
  EXPECT_EQ(got[1].data["status"], 1);
  EXPECT_TRUE(fs::exists(dir.path / "cloud" / "default.json"));
}

TEST(WebPage, KeepsAndLogsEveryAddress) {
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  StandInWebPage w;
  w.open("https://example.org/privacy");
  EXPECT_EQ(w.opened(), (std::vector<std::string>{"https://example.org/privacy"}));
  EXPECT_EQ(lines, (std::vector<std::string>{"open web page: https://example.org/privacy"}));
}

}  // namespace
}  // namespace br::sdk
