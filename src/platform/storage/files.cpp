/*
 * Reads and writes whole files on POSIX descriptors, with checks on what holds a name. Path reads
 * share one opener that refuses anything but a regular file within the size limit. Names inside a
 * folder are first resolved and checked for links that lead out, then passed to the path
 * functions. Atomic writes go through a temporary: clear, write, flush, rename, flush the folder,
 * in that order. Failures come back as an empty result or false, not as exceptions made here.
 */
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

// A rename changes the folder's entries, so the folder itself needs a flush. An empty path, the
// parent of a bare file name, means the current folder.
bool sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// A descriptor of `path` when it is a regular file of at most `max_bytes`; -1 otherwise. Opened
// without waiting, so a FIFO under the name cannot stall the game; fstat then refuses it.
int open_regular(const std::filesystem::path& path, std::uint64_t max_bytes, struct stat& info) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  // Checked on the open descriptor, not on the name, so the file that passes is the one that gets
  // read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<std::uint64_t>(info.st_size) > max_bytes) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// True when `path`, every link on the way followed, lies inside `folder` (links inside it are fine).
bool inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  std::error_code ec;
  // The weak form accepts a path whose last parts do not exist yet, so a file about to be created
  // can be checked too.
  auto real_folder = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  // A trailing slash can leave an empty last part, which would match no part of the path.
  if (real_folder.filename().empty()) real_folder = real_folder.parent_path();
  const auto real = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  auto part = real.begin();
  // Compared part by part, since a text prefix is not enough: /save against /save2/a matches "/"
  // and then fails on "save" and "save2". The folder itself counts as inside.
  for (const auto& folder_part : real_folder) {
    if (part == real.end() || *part != folder_part) return false;
    ++part;
  }
  return true;
}

// A name of a root as a path: the save root, where hostile folders are met, refuses links that
// lead out of it; the shipped data root may be assembled from links.
std::optional<std::filesystem::path> root_path(Root root, std::string_view name) {
  return root == Root::save ? resolve_inside(root_folder(root), name) : resolve(root, name);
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
    // A taken name is skipped because a rename would replace the file there. With ".unreadable-1"
    // present, the next try is ".unreadable-2".
    if (present(target)) continue;
    std::filesystem::rename(path, target, ec);
    if (!ec) {
      log::line("storage: " + path.filename().string() + " " + std::string(why) + ", moved aside to " +
                target.filename().string());
      return;
    }
    // A failed rename ends the search at once and falls to the log line below, as does running out
    // of the 999 names.
    break;
  }
  log::line("storage: " + path.filename().string() + " " + std::string(why) + " and could not be moved aside");
}

std::optional<std::string> read_text(const std::filesystem::path& path) { return read_text(path, kMaxReadBytes); }

std::FILE* open_for_reading(const std::filesystem::path& path, std::uint64_t max_bytes) {
  struct stat info {};
  const int fd = open_regular(path, max_bytes, info);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "rb");
  // On success the stream owns the descriptor and closes it; only a failed fdopen leaves it to be
  // closed here.
  if (!file) ::close(fd);
  return file;
}

std::optional<std::string> read_text(const std::filesystem::path& path, std::uint64_t max_bytes) {
  struct stat info {};
  const int fd = open_regular(path, max_bytes, info);
  if (fd < 0) return std::nullopt;
  std::string text;
  // The size only saves reallocations; the loop reads to the real end of the file.
  text.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // The limit is checked again on the bytes read, because the file can grow after its size was
    // taken. Going over it refuses the whole file rather than cutting it short.
    if (n < 0 || text.size() + static_cast<std::size_t>(n) > max_bytes) {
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
  // Cutting at the first CR or LF covers CRLF too. An empty file gives empty text, not nothing.
  if (const auto end = text->find_first_of("\r\n"); end != std::string::npos) text->resize(end);
  return text;
}

std::optional<std::filesystem::path> resolve_inside(const std::filesystem::path& folder, std::string_view name,
                                                    bool through_the_file) {
  auto path = resolve_in(folder, name);
  if (!path) return std::nullopt;
  const auto checked = through_the_file ? *path : path->parent_path();
  if (inside(folder, checked)) return path;
  log::line("storage: refused " + path->string() + ": a link leads out of " + folder.string());
  return std::nullopt;
}

std::optional<std::string> read_text_inside(const std::filesystem::path& folder, std::string_view name,
                                            std::uint64_t max_bytes) {
  auto path = resolve_inside(folder, name);
  return path ? read_text(*path, max_bytes) : std::nullopt;
}

bool write_atomic_inside(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
  auto path = resolve_inside(folder, name, false);
  return path && write_atomic(*path, bytes);
}

bool append_line_inside(const std::filesystem::path& folder, std::string_view name, std::string_view line,
                        std::uint64_t max_bytes) {
  auto path = resolve_inside(folder, name, false);
  if (!path) return false;
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(*path, ec);
  // The status does not follow links, so a link under the name counts as no file and is moved
  // aside as well.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) move_aside(*path, "is no file");
  // O_NONBLOCK makes opening a FIFO without a reader fail at once instead of waiting.
  const int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  struct stat info {};
  // The name may have changed hands since the status check, so the descriptor is checked as well.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string text(line);
  text += '\n';
  // With max_bytes 100, a 90-byte file and a 12-byte line, 90 + 13 = 103 starts a new file. An
  // empty file is never rotated, so a line longer than the limit is still written whole.
  if (static_cast<std::uint64_t>(info.st_size) + text.size() > max_bytes && info.st_size > 0) {
    ::close(fd);
    auto older = *path;
    older += ".1";
    // A rename cannot put a file over a folder, so one under the older name is moved away first.
    if (present(older) && !std::filesystem::is_regular_file(std::filesystem::symlink_status(older, ec)))
      move_aside(older, "is no file");
    if (!rename_synced(*path, older)) return false;
    // The rename freed the name, so this call creates an empty file, which ends the recursion.
    return append_line_inside(folder, name, line, max_bytes);
  }
  // One write call keeps the line and its break together; a short write counts as failure and is
  // not continued.
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // The close stands first so that it also runs after a failed write.
  return ::close(fd) == 0 && written;
}

std::optional<std::string> read_text(Root root, std::string_view name) {
  auto path = root_path(root, name);
  return path ? read_text(*path) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> read_binary(Root root, std::string_view name) {
  auto path = root_path(root, name);
  return path ? read_binary(*path) : std::nullopt;
}

std::optional<std::string> read_first_line(Root root, std::string_view name) {
  auto path = root_path(root, name);
  return path ? read_first_line(*path) : std::nullopt;
}

bool write_synced(const std::filesystem::path& path, std::string_view bytes) {
  // Never through a link: a write lands where its name says, not where a link points.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    log_failure("opening", path);
    return false;
  }
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  // A write may take fewer bytes than asked, so the loop moves on by what was taken; a signal only
  // causes another try.
  while (left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Logged before the close, which could overwrite errno.
      log_failure("writing", path);
      ::close(fd);
      return false;
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  // Callers rename this file over the real one, so its content must reach the disk before the name
  // does.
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
  // The rename has already happened, so a failed folder flush is logged but still reported as
  // success.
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

bool write_temporary(const std::filesystem::path& temp, std::string_view bytes) {
  clear_temporary(temp);
  if (write_synced(temp, bytes)) return true;
  std::error_code ec;
  // Removes a partly written file; the failure is already decided, so an error here is ignored.
  std::filesystem::remove(temp, ec);
  return false;
}

bool replace_with_temporary(const std::filesystem::path& temp, const std::filesystem::path& path) {
  if (rename_synced(temp, path)) return true;
  std::error_code ec;
  std::filesystem::remove(temp, ec);
  return false;
}

bool write_atomic(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  // An error is not checked here: if the folder is still missing, opening the temporary fails and
  // logs it.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  auto temp = path;
  temp += ".tmp";
  // A folder or device under the name could never be replaced; it is kept, but out of the way.
  if (present(path) && !std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
    move_aside(path, "is no file");
  // The rename runs only after a complete, flushed write, so a failed write never replaces the old
  // file.
  return write_temporary(temp, bytes) && replace_with_temporary(temp, path);
}

}  // namespace br::storage
