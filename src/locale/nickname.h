#pragma once
// The nickname's length rule: at most 7 characters while the locale is "ar" or "fa" (their
// letters are wide), else 15. Characters are Unicode code points, never bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace br::locale {

/// The longest nickname the locale allows, in code points.
std::size_t nickname_limit(std::string_view locale);

/// The first `count` code points of a UTF-8 text (the whole text when it is shorter).
std::string first_code_points(std::string_view text, std::size_t count);

/// The nickname cut to the locale's limit.
std::string cut_nickname(std::string_view nickname, std::string_view locale);

}  // namespace br::locale
