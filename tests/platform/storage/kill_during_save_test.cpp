// A child process saves over and over and is killed at random moments; every time, the file
// must load as one complete version, never older than what was there before the kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/storage/protected_file.h"
#include "platform/storage/temp_roots.h"

namespace br::storage {
namespace {

using nlohmann::json;
using KillDuringSave = testing::TempRoots;

// Version n: its number, and a payload whose size and content depend on n, so a mix of two
// versions or a cut file cannot pass as either.
json version(int n) {
  return {{"seq", n}, {"payload", std::string(n % 2 ? 20000 : 200, static_cast<char>('a' + n % 26))}};
}

bool is_whole_version(const json& map) {
  if (!map.contains("seq") || !map["seq"].is_number_integer()) return false;
  return map == version(map["seq"].get<int>());
}

[[noreturn]] void save_forever(int from) {
  for (int n = from;; ++n) save_protected("game.data", version(n));
}

TEST_F(KillDuringSave, FileAlwaysLoadsAsOldOrNewVersion) {
  // Kill moments spread over a few saves, measured here so the test suits any machine and build.
  const auto start = std::chrono::steady_clock::now();
  for (int n = 3; n >= 0; --n) ASSERT_TRUE(save_protected("game.data", version(n)));
  const auto two_saves =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 2;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delay_us(0, 1000 + 2 * two_saves.count());
  int last_seq = 0;
  int advanced = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) save_forever(last_seq + 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto loaded = load_protected("game.data");
    ASSERT_TRUE(loaded.map) << "round " << round;
    EXPECT_EQ(loaded.source, LoadSource::file) << "round " << round;
    ASSERT_TRUE(is_whole_version(*loaded.map)) << "round " << round;
    const int seq = (*loaded.map)["seq"].get<int>();
    ASSERT_GE(seq, last_seq) << "a version was lost in round " << round;
    advanced += seq > last_seq;
    last_seq = seq;
  }
  EXPECT_FALSE(save_file_exists("game.data.unreadable-1"));
  EXPECT_GT(advanced, 20) << "the child should get some saves done between kills";
}

}  // namespace
}  // namespace br::storage
