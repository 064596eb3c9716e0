#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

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

std::optional<std::string> read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

std::optional<std::vector<std::uint8_t>> read_binary(const std::filesystem::path& path) {
  auto text = read_text(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> read_first_line(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  for (char c; in.get(c) && c != '\n' && c != '\r';) line += c;
  return line;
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

bool write_atomic(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  auto temp = path;
  temp += ".tmp";
  return write_synced(temp, bytes) && rename_synced(temp, path);
}

}  // namespace br::storage
