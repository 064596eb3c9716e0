#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sdk/cloud_store.h"
#include "report_log.h"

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

TEST(CloudFileName, UserIdIsHexEncodedSoItCannotLeaveTheFolder) {
  EXPECT_EQ(StandInCloudStore::file_name_for("../a"), "2e2e2f61.json");
  EXPECT_EQ(StandInCloudStore::file_name_for("99999999999"), "3939393939393939393939.json");
  EXPECT_EQ(StandInCloudStore::file_name_for(""), "default.json");
}

}  // namespace
}  // namespace br::sdk
