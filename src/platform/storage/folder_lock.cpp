/*
 * Holds a folder through an flock on its open descriptor, from construction to destruction. Only a
 * lock held elsewhere counts as not held; other errors are logged and let the game go on.
 */
#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/log.h"

namespace br::storage {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  // Saved at once, since later calls may change errno.
  const int error = errno;
  if (fd_ >= 0 && error == EWOULDBLOCK) {
    held_ = false;
  } else {
    log::line("storage: the folder " + folder.string() + " cannot be locked (" + std::strerror(error) +
              "); going on without the lock");
  }
  // Both failure paths give up the descriptor, and -1 tells the destructor there is nothing to
  // close.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace br::storage
