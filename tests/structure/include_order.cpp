/*
 * Finds includes that go against the module order listed in a CMake file. module_order reads that
 * list, read_sources loads the sources, and upward_includes places each file and each quoted
 * header in a module and reports headers whose module stands later in the list than the file's
 * own.
 */
#include "structure/include_order.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace br::structure {

std::vector<std::string> module_order(std::string_view cmake_lists) {
  const std::string text(cmake_lists);
  // The capture may span lines and ends at the first closing bracket; with no such list the result
  // is empty.
  const std::regex list(R"(set\(BR_MODULES\s+([^)]*)\))");
  std::smatch match;
  if (!std::regex_search(text, match, list)) return {};
  std::istringstream lines(match[1].str());
  std::vector<std::string> modules;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find('#')));  // comments end the line
    for (std::string word; words >> word;) modules.push_back(word);
  }
  return modules;
}

std::string module_of(const std::vector<std::string>& modules, std::string_view path) {
  std::string best;
  for (const std::string& m : modules) {
    // The slash check keeps "uix/a.h" out of a module "ui", and the size check before it keeps the
    // index in range.
    const bool inside = path.size() > m.size() && path.substr(0, m.size()) == m && path[m.size()] == '/';
    // The longest match wins, so with modules "a" and "a/b" the path "a/b/c.h" belongs to "a/b".
    if (inside && m.size() > best.size()) best = m;
  }
  return best;
}

std::vector<std::string> upward_includes(const std::vector<std::string>& modules,
                                         const std::vector<SourceFile>& files) {
  auto rank = [&](const std::string& m) {
    return static_cast<int>(std::find(modules.begin(), modules.end(), m) - modules.begin());
  };
  const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::vector<std::string> found;
  for (const SourceFile& file : files) {
    const std::string own = module_of(modules, file.path);
    if (own.empty()) continue;
    std::istringstream lines(file.text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string header = match[1].str();
      const std::string target = module_of(modules, header);
      // Equal ranks pass, so a module may include itself; headers that match no module are
      // ignored.
      if (target.empty() || rank(target) <= rank(own)) continue;
      found.push_back(file.path + ":" + std::to_string(number) + " includes " + header + " (module " + target +
                      " comes after " + own + ")");
    }
  }
  return found;
}

std::vector<SourceFile> read_sources(const std::filesystem::path& src) {
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Paths are made relative with forward slashes, the form module_of compares against.
    files.push_back({entry.path().lexically_relative(src).generic_string(), text.str()});
  }
  // Directory iteration has no fixed order; sorting keeps the reports the same from run to run.
  std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace br::structure
