/*
 * Pulls string literals out of C++ text with a single forward scan, without a real parser.
 * string_literals looks at the character under its index, and each branch moves the index past a
 * whole comment, literal or single character, so a quote inside one construct can't open another.
 * literals_below runs that scan over a source tree and tags each result with its file's path.
 */
#include "data/source_literals.h"

#include <fstream>
#include <sstream>

namespace br::datatest {

namespace {

// Index just past a quoted run that starts at `i` (on its opening quote); escapes skip a
// character. An unterminated run ends at the end of the line.
std::size_t skip_quoted(std::string_view s, std::size_t i, char quote, std::string* out) {
  ++i;
  while (i < s.size() && s[i] != quote && s[i] != '\n') {
    // Taking the backslash and its follower together keeps \" from ending the run: "a\"b" yields
    // a\"b, backslash included.
    if (s[i] == '\\' && i + 1 < s.size()) {
      if (out) out->append(s.substr(i, 2));
      i += 2;
      continue;
    }
    if (out) out->push_back(s[i]);
    ++i;
  }
  // At a line end the newline is left unread, so the caller resumes there.
  return i < s.size() && s[i] == quote ? i + 1 : i;
}

bool is_identifier_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::vector<std::string> string_literals(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      const std::size_t end = s.find('\n', i);
      i = end == std::string_view::npos ? s.size() : end;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const std::size_t end = s.find("*/", i + 2);
      i = end == std::string_view::npos ? s.size() : end + 2;
    } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
               (i == 0 || !is_identifier_char(s[i - 1]) || s[i - 1] == 'u' || s[i - 1] == 'U' || s[i - 1] == 'L' ||
                s[i - 1] == '8')) {
      // R"delim( ... )delim"
      const std::size_t open = s.find('(', i + 2);
      if (open == std::string_view::npos) break;
      // The delimiter is part of the closing mark: R"x(a)"b)x" looks for )x", so the )" in the
      // middle stays in the text.
      const std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t end = s.find(close, open + 1);
      const std::size_t stop = end == std::string_view::npos ? s.size() : end;
      out.emplace_back(s.substr(open + 1, stop - open - 1));
      i = end == std::string_view::npos ? s.size() : end + close.size();
    } else if (c == '"') {
      std::string text;
      i = skip_quoted(s, i, '"', &text);
      out.push_back(std::move(text));
    } else if (c == '\'' && !(i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9')) {
      // A character literal; a quote after a digit is a digit separator (1'000).
      i = skip_quoted(s, i, '\'', nullptr);
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<SourceLiteral> literals_below(const std::filesystem::path& root) {
  std::vector<SourceLiteral> out;
  std::error_code ec;
  // With an error code, a root that can't be opened gives an empty result, and a failed step ends
  // the walk with what was gathered so far.
  for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const auto ext = it->path().extension();
    if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (std::string& literal : string_literals(text.str())) out.push_back({std::move(literal), it->path().string()});
  }
  return out;
}

}  // namespace br::datatest
