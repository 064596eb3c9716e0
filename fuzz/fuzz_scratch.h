#pragma once
// A scratch folder for targets whose reader takes a file: it belongs to this process (named by
// its id), lies in memory (/dev/shm) where the system has such a folder, so writing an input
// and syncing a save cost no disk, and goes when the process exits.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/storage/files.h"

namespace br::fuzz {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view name) {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
    dir_ = base / ("br-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_, ec);
    std::filesystem::create_directories(dir_, ec);
  }
  ~ScratchFolder() {
    // remove_all removes links themselves, never what they point to.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return dir_; }

  /// Empties the folder (it stays).
  void clear() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) std::filesystem::remove_all(entry, ec);
  }

  /// Writes `bytes` to `name` in the folder and returns its path.
  std::filesystem::path put(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = dir_ / name;
    br::storage::write_synced(file, bytes);
    return file;
  }

 private:
  std::filesystem::path dir_;
};

/// The input's bytes as text.
inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace br::fuzz
