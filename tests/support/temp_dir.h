#pragma once
// A fresh folder under the system's temporary folder, unique to this process and call (ctest
// runs the cases of one test binary in parallel processes, so fixed names or addresses collide),
// removed with everything in it when the object ends.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace br::test {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "bumpyroad") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (const char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /// The folder (empty when it could not be made).
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace br::test
