/*
 * Checks that a folder has one lock holder at a time, both within a process and between processes,
 * and that the lock goes when its holder is destroyed or killed.
 */
#include "platform/storage/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/temp_roots.h"

namespace br::storage {
namespace {

using FolderLockTest = testing::TempRoots;

TEST_F(FolderLockTest, ASecondHolderIsRefusedUntilTheFirstEnds) {
  {
    FolderLock first(save_dir());
    EXPECT_TRUE(first.held());
    FolderLock second(save_dir());
    EXPECT_FALSE(second.held());
    FolderLock other_folder(data_dir());
    EXPECT_TRUE(other_folder.held());
  }
  FolderLock after(save_dir());
  EXPECT_TRUE(after.held());
}

TEST_F(FolderLockTest, AnotherProcessIsRefusedAndAKilledHolderLeavesNoStaleLock) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    FolderLock lock(save_dir());
    char byte = lock.held() ? 1 : 0;
    (void)!::write(ready[1], &byte, 1);
    ::pause();  // until killed
    ::_exit(0);
  }
  char byte = 0;
  // This read blocks until the child has tried its lock and reported, so the check below cannot
  // run ahead of it.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_EQ(byte, 1);
  EXPECT_FALSE(FolderLock(save_dir()).held());
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_TRUE(FolderLock(save_dir()).held());
  ::close(ready[0]);
  ::close(ready[1]);
}

// Where no lock can be taken at all, held() still answers true, so a caller cannot read true as
// proof of exclusive use.
TEST_F(FolderLockTest, AFolderThatCannotBeLockedCountsAsHeld) {
  EXPECT_TRUE(FolderLock(save_dir() / "no such folder").held());
}

}  // namespace
}  // namespace br::storage
