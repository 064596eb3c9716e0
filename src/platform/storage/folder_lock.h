#pragma once
// An exclusive lock on a folder, so that two runs of the game never share one save folder. The
// kernel drops the lock when its holder ends, however it ends: a kill leaves no stale lock.
#include <filesystem>

namespace br::storage {

class FolderLock {
 public:
  /// Locks `folder` without waiting. `held()` is false when another holder has it; a folder
  /// that cannot be locked at all (no such folder, a file system without locks) counts as held,
  /// with one log line, since refusing to start there would help nobody.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// False when another process (or another lock of this one) holds the folder.
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = true;
};

}  // namespace br::storage
