#pragma once
// Reads the string literals out of C++ sources, so the data tests can list the picture,
// animation and sound names the game's code asks for.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace br::datatest {

/// A string literal and the file it was found in.
struct SourceLiteral {
  std::string text;  ///< the literal's characters as written between the quotes
  std::string file;  ///< path of the source file, for messages
};

/// The string literals of one C++ source text in order. Comments, character literals and
/// raw-string delimiters are skipped; escapes are kept as written.
std::vector<std::string> string_literals(std::string_view source);

/// Every string literal of the .cpp and .h files below `root`.
std::vector<SourceLiteral> literals_below(const std::filesystem::path& root);

}  // namespace br::datatest
