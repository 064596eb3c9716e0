// The shipped program started as a developer or a second window starts it: the debug password
// read from the standard input, and a second run on a save folder that is in use.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "runtime/dev/debug_mode_settings.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs the built program with `arguments`, `input` on its standard input.
Outcome run_game(const std::string& arguments, const std::string& input, const br::test::TempDir& scratch) {
  const fs::path input_file = scratch.path() / "input";
  std::FILE* in = std::fopen(input_file.c_str(), "wb");
  std::fwrite(input.data(), 1, input.size(), in);
  std::fclose(in);
  const std::string command = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null " BR_BINARY_DIR "/bumpyroad " + arguments +
                              " < " + input_file.string() + " 2>&1";
  Outcome run;
  std::FILE* out = ::popen(command.c_str(), "r");
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, out)) > 0;) run.output.append(chunk, n);
  const int status = ::pclose(out);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string stored_hash(const fs::path& save) {
  const auto text = br::storage::read_text(save / br::runtime::kDebugModeFile);
  if (!text) return "";
  const auto at = text->find("$argon2id$");
  return at == std::string::npos ? "" : text->substr(at, text->find('"', at) - at);
}

TEST(CommandLine, TheDebugPasswordIsStoredRemovedOrLeftAsTheInputSays) {
  br::test::TempDir scratch("bumpyroad-main");
  const fs::path save = scratch.path() / "save";
  const std::string set = "--set-debug-password --save-dir " + save.string();

  Outcome first = run_game(set, "abcd12EFGH\n", scratch);
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("stored"), std::string::npos);
  const std::string hash = stored_hash(save);
  ASSERT_FALSE(hash.empty());

  Outcome ended = run_game(set, "", scratch);  // end of input before any line
  EXPECT_NE(ended.status, 0);
  EXPECT_NE(ended.output.find("nothing changed"), std::string::npos) << ended.output;
  EXPECT_EQ(ended.output.find("stored"), std::string::npos) << ended.output;
  EXPECT_EQ(stored_hash(save), hash);

  Outcome emptied = run_game(set, "\n", scratch);  // an empty line switches the mode off
  EXPECT_EQ(emptied.status, 0) << emptied.output;
  EXPECT_EQ(stored_hash(save), "");
}

TEST(CommandLine, ASecondRunOnASaveFolderInUseSaysSoAndLeavesItUntouched) {
  br::test::TempDir scratch("bumpyroad-main");
  const fs::path save = scratch.path() / "save";
  fs::create_directories(save);
  br::storage::FolderLock first_run(save);
  ASSERT_TRUE(first_run.held());
  Outcome second = run_game("--save-dir " + save.string() + " --frames 30", "", scratch);
  EXPECT_NE(second.status, 0);
  EXPECT_NE(second.output.find("is in use by another run of the game"), std::string::npos) << second.output;
  EXPECT_TRUE(fs::is_empty(save)) << "the second run touched the save folder";
}

}  // namespace
