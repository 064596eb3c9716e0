#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sdk/cloud_store.h"
#include "report_log.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace br::sdk {
namespace {

namespace fs = std::filesystem;

// "type status [result]" of every report.
std::vector<std::string> answers(ReportScheduler& s) {
  std::vector<std::string> out;
  for (auto& r : testing::run_frames(s, 0)) {
    EXPECT_EQ(r.data["id"], "CloudDocument");
    std::string a = r.data["type"].get<std::string>() + " " + std::to_string(r.data["status"].get<int>());
    if (r.data.contains("result")) a += " " + r.data["result"].get<std::string>();
    out.push_back(a);
  }
  return out;
}

using Strings = std::vector<std::string>;

struct CloudTest : ::testing::TestWithParam<bool> {  // param: backed by a folder
  br::ReportQueue queue;
  ReportScheduler scheduler{queue};
  fs::path folder;
  void SetUp() override {
    if (GetParam()) {
      // The name repeats for tests in one process, so whatever an earlier one left is cleared
      // first. The memory variant keeps the path empty, and TearDown then has nothing to remove.
      folder = fs::temp_directory_path() / ("br_cloud_" + std::to_string(::getpid()));
      fs::remove_all(folder);
    }
  }
  void TearDown() override {
    if (!folder.empty()) fs::remove_all(folder);
  }
  StandInCloudStore make(bool default_document) {
    StandInCloudStore c(scheduler, folder, default_document);
    c.script().delay_frames = 0;
    return c;
  }
};

TEST_P(CloudTest, ReadWriteAndScriptedFailures) {
  StandInCloudStore c = make(false);
  c.read();  // no user yet on a phone
  c.write("x");
  c.open("user-1");
  c.read();
  c.write(R"({"coins":5})");
  c.read();
  // One read uses this up: the last read succeeds without a reset. It finds the coins because
  // "lost" became neither the document nor last_write().
  c.script().fail_next_read = true;
  c.read();
  c.script().fail_next_write = true;
  c.write("lost");
  c.read();
  EXPECT_EQ(answers(scheduler), (Strings{"read 0", "write 0", "read -1", "write 1", R"(read 1 {"coins":5})", "read 0",
                                         "write 0", R"(read 1 {"coins":5})"}));
  EXPECT_EQ(c.last_write(), R"({"coins":5})");
}

TEST_P(CloudTest, DocumentsAreKeptPerUser) {
  StandInCloudStore c = make(false);
  c.put_document("other", "theirs");
  c.open("mine");
  c.write("ours");
  c.open("other");
  c.read();
  EXPECT_EQ(answers(scheduler).back(), "read 1 theirs");
  EXPECT_EQ(c.document("mine"), "ours");
}

TEST_P(CloudTest, DesktopUsesOneDefaultDocument) {
  StandInCloudStore c = make(true);
  c.read();
  c.write("progress");
  c.read();
  EXPECT_EQ(answers(scheduler), (Strings{"read -1", "write 1", "read 1 progress"}));
}

INSTANTIATE_TEST_SUITE_P(MemoryAndFolder, CloudTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "folder" : "memory"); });

// Each byte becomes two hex digits: '.' is 2e, '/' is 2f and 'a' is 61, so no separator survives.
// No id can encode to "default", since u, l and t are not hex digits, which keeps the empty id's
// name apart from the others.
TEST(CloudFileName, UserIdIsHexEncodedSoItCannotLeaveTheFolder) {
  EXPECT_EQ(StandInCloudStore::file_name_for("../a"), "2e2e2f61.json");
  EXPECT_EQ(StandInCloudStore::file_name_for("99999999999"), "3939393939393939393939.json");
  EXPECT_EQ(StandInCloudStore::file_name_for(""), "default.json");
}

// A store whose documents live in "cloud" of a save folder, with a place outside it.
struct CloudFolder : ::testing::Test {
  br::ReportQueue queue;
  ReportScheduler scheduler{queue};
  br::test::TempDir save{"bumpyroad-cloud"};
  br::test::TempDir outside{"bumpyroad-outside"};
  // This and the store below read save.path() while being built, so save must be declared before
  // them.
  fs::path document = save.path() / "cloud" / StandInCloudStore::file_name_for("user");
  StandInCloudStore store{scheduler, save.path() / "cloud", false};
  void SetUp() override {
    store.script().delay_frames = 0;
    store.open("user");
    fs::create_directories(document.parent_path());
  }
};

TEST_F(CloudFolder, AFailedWriteAnswersFailureAndLeavesTheOldDocumentWhole) {
  store.write(R"({"coins":5})");
  {
    br::test::FullDisk full(4);
    store.write(R"({"coins":6,"and":"more than fits"})");
  }
  store.read();
  EXPECT_EQ(answers(scheduler), (Strings{"write 1", "write 0", R"(read 1 {"coins":5})"}));
  EXPECT_FALSE(fs::exists(fs::symlink_status(document.string() + ".tmp")));
}

TEST_F(CloudFolder, SomethingUnreadableUnderTheDocumentFailsTheReadWithoutWaitingOrFollowingIt) {
  const auto huge = [&] {
    std::ofstream(outside.path() / "huge") << "x";
    // The temporary stream closes at the end of its statement, so the byte is in the file before
    // it is stretched to one byte over the limit.
    fs::resize_file(outside.path() / "huge", StandInCloudStore::kMaxDocumentBytes + 1);
    fs::create_symlink(outside.path() / "huge", document);
  };
  const struct {
    const char* name;
    std::function<void()> make;
  } squatters[] = {
      {"pipe", [&] { ASSERT_EQ(::mkfifo(document.c_str(), 0600), 0); }},
      {"folder", [&] { fs::create_directories(document / "inside"); }},
      {"endless device", [&] { fs::create_symlink("/dev/zero", document); }},
      {"link to a file outside",
       [&] {
         std::ofstream(outside.path() / "theirs") << R"({"coins":1})";
         fs::create_symlink(outside.path() / "theirs", document);
       }},
      {"oversized",
       [&] {
         std::ofstream(document) << "x";
         fs::resize_file(document, StandInCloudStore::kMaxDocumentBytes + 1);
       }},
      {"link to an oversized file", huge},
  };
  for (const auto& s : squatters) {
    SCOPED_TRACE(s.name);
    // remove_all deletes a link and not its target, so the oversized file outside needs its own
    // removal.
    fs::remove_all(document);
    fs::remove_all(outside.path() / "huge");
    s.make();
    store.read();
    // A plain blocking open of a pipe with no writer would hang, and reading /dev/zero to its end
    // would never finish. The answer must be 0 and not -1, which means that no document exists.
    EXPECT_EQ(answers(scheduler), Strings{"read 0"});
  }
}

TEST_F(CloudFolder, AWriteNeverGoesThroughALinkOutOfTheSaveFolder) {
  // The link has no target yet. The write succeeds while outside stays empty, so the link is
  // replaced and not followed; once the cloud folder itself is a link, the write is refused.
  fs::create_symlink(outside.path() / "target", document);
  store.write("mine");
  fs::remove_all(save.path() / "cloud");
  fs::create_directory_symlink(outside.path(), save.path() / "cloud");
  store.write("mine again");
  EXPECT_EQ(answers(scheduler), (Strings{"write 1", "write 0"}));
  EXPECT_TRUE(fs::is_empty(outside.path()));
}

}  // namespace
}  // namespace br::sdk
