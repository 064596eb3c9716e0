#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"

namespace br::storage {
namespace {

void log_failure(std::string_view what, const std::filesystem::path& path) {
  log::line("storage: " + std::string(what) + " " + path.string() + " failed: " + std::strerror(errno));
}

bool sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool present(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

void move_aside(const std::filesystem::path& path, std::string_view why) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    auto target = path;
    target += ".unreadable-" + std::to_string(n);
    if (present(target)) continue;
    std::filesystem::rename(path, target, ec);
    if (!ec) {
      log::line("storage: " + path.filename().string() + " " + std::string(why) + ", moved aside to " +
                target.filename().string());
      return;
    }
    break;
  }
  log::line("storage: " + path.filename().string() + " " + std::string(why) + " and could not be moved aside");
}

std::optional<std::string> read_text(const std::filesystem::path& path) {
  // Non-blocking, so a FIFO under the name cannot stall start-up; fstat then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<std::uint64_t>(info.st_size) > kMaxReadBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || text.size() + static_cast<std::size_t>(n) > kMaxReadBytes) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

std::optional<std::vector<std::uint8_t>> read_binary(const std::filesystem::path& path) {
  auto text = read_text(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> read_first_line(const std::filesystem::path& path) {
  auto text = read_text(path);
  if (!text) return std::nullopt;
  if (const auto end = text->find_first_of("\r\n"); end != std::string::npos) text->resize(end);
  return text;
}

std::optional<std::string> read_text(Root root, std::string_view name) {
  auto path = resolve(root, name);
  return path ? read_text(*path) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> read_binary(Root root, std::string_view name) {
  auto path = resolve(root, name);
  return path ? read_binary(*path) : std::nullopt;
}

std::optional<std::string> read_first_line(Root root, std::string_view name) {
  auto path = resolve(root, name);
  return path ? read_first_line(*path) : std::nullopt;
}

bool write_synced(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    log_failure("opening", path);
    return false;
  }
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      log_failure("writing", path);
      ::close(fd);
      return false;
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    log_failure("flushing", path);
    ::close(fd);
    return false;
  }
  return ::close(fd) == 0;
}

bool rename_synced(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    log_failure("renaming to " + to.string() + ":", from);
    return false;
  }
  if (!sync_folder(to.parent_path())) log_failure("flushing the folder of", to);
  return true;
}

void clear_temporary(const std::filesystem::path& temp) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(temp, ec))) return;
  // A link is removed, never followed, so the write cannot land outside the save folder.
  std::filesystem::remove_all(temp, ec);
  if (ec) log::line("storage: clearing the stale " + temp.string() + " failed: " + ec.message());
}

bool write_atomic(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  auto temp = path;
  temp += ".tmp";
  clear_temporary(temp);
  // A folder or device under the name could never be replaced; it is kept, but out of the way.
  if (present(path) && !std::filesystem::is_regular_file(path, ec)) move_aside(path, "is no file");
  if (!write_synced(temp, bytes)) return false;
  if (rename_synced(temp, path)) return true;
  std::filesystem::remove(temp, ec);  // a failed replace leaves nothing behind
  return false;
}

}  // namespace br::storage
