#pragma once
// The layering rule of the source tree: modules in one order (the BR_MODULES list of the top
// CMakeLists.txt), and a file may include only its own module and the modules before it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace br::structure {

/// The module folders (relative to src/, such as "platform/core" or "race/track") in the
/// order of the `set(BR_MODULES ...)` list of a CMakeLists.txt text; empty when it has none.
std::vector<std::string> module_order(std::string_view cmake_lists);

/// The module of a path relative to src/ (a source file or an included header): the longest
/// module folder it lies in; empty when it lies in none (src/main.cpp, say).
std::string module_of(const std::vector<std::string>& modules, std::string_view path);

/// A source file as the check sees it: its path relative to src/ and its text.
struct SourceFile {
  std::string path;
  std::string text;
};

/// One include that points up the layers: "file:line includes header (module a before b)".
/// Files outside every module (the program's entry) may include anything.
std::vector<std::string> upward_includes(const std::vector<std::string>& modules, const std::vector<SourceFile>& files);

/// Every .h and .cpp below `src`, read.
std::vector<SourceFile> read_sources(const std::filesystem::path& src);

}  // namespace br::structure
