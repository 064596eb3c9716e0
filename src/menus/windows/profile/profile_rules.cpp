/*
 * Holds the profile window's rules as functions of their arguments, with no shared state.
 * Nicknames are checked as UTF-8, stripped and cut to length; distances and championship places
 * come from JSON whose unusable entries are skipped, and are reduced to a title or a medal index.
 */
#include "menus/windows/profile/profile_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "locale/nickname.h"
#include "platform/core/numbers.h"

namespace br::menus {
namespace {

// Decodes one code point at `at` strictly (no overlong forms, no surrogates, nothing past
// U+10FFFF); its byte length, or 0 for a bad sequence.
std::size_t decode(std::string_view s, std::size_t at, std::uint32_t& cp) {
  // char may be signed, so bytes from 0x80 up are made unsigned before the comparisons and shifts.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  std::size_t len = 0;
  std::uint32_t least = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  // The lead byte's top bits give the length and its low bits start the value; each following byte
  // adds six more. For C3 A9 the lead leaves 3, and 3 * 64 + 0x29 gives U+00E9.
  if ((lead & 0xE0) == 0xC0) {
    len = 2, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4, cp = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes would be read.
  if (at + len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  // The least value catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool control(std::uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

}  // namespace

std::optional<std::string> clean_nickname(std::string_view typed, std::string_view locale) {
  std::string kept;
  for (std::size_t at = 0; at < typed.size();) {
    std::uint32_t cp = 0;
    const std::size_t len = decode(typed, at, cp);
    // One broken sequence refuses the whole name, while a control character is merely dropped.
    if (len == 0) return std::nullopt;
    if (!control(cp)) kept.append(typed.substr(at, len));
    at += len;
  }
  // Trimming follows the removal of controls, so blanks that stood behind a leading tab go too. A
  // name with nothing but blanks left is refused.
  const std::size_t first = kept.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t last = kept.find_last_not_of(' ');
  // The closing blank is added after the cut, so it is not counted in the cut length.
  return locale::cut_nickname(std::string_view(kept).substr(first, last - first + 1), locale) + " ";
}

std::optional<racer_title_info> racer_title(double best) {
  // Checked from the highest limit down, so the first match is the best title: 6000 fails 10000
  // and gives racer. Below 1000, or for NaN, there is no title.
  if (best >= 10000) return racer_title_info{"pro", 3};
  if (best >= 5000) return racer_title_info{"racer", 2};
  if (best >= 2000) return racer_title_info{"amateur", 1};
  if (best >= 1000) return racer_title_info{"newbie", 0};
  return std::nullopt;
}

double best_distance(const nlohmann::json& distances) {
  double best = 0;
  if (!distances.is_array()) return best;
  for (const nlohmann::json& d : distances)
    if (d.is_number() && std::isfinite(d.get<double>())) best = std::max(best, d.get<double>());
  return best;
}

std::optional<int> championship_place_index(const nlohmann::json& places, int tournaments) {
  if (tournaments <= 0 || !places.is_array()) return std::nullopt;
  double sum = 0;
  int counted = 0;
  for (int i = 0; i < tournaments && i < static_cast<int>(places.size()); ++i) {
    const nlohmann::json& p = places[static_cast<std::size_t>(i)];
    // An entry that is not a number from 1 to 4 counts in neither the sum nor the divisor, so it
    // does not shift the average.
    if (!p.is_number() || p.get<double>() < 1 || p.get<double>() > 4) continue;
    sum += p.get<double>();
    ++counted;
  }
  if (counted == 0) return std::nullopt;
  // The average place is rounded to a whole one, with halves going to the even side, then made
  // zero-based. Places 1, 2 and 2 average 1.67, round to 2 and give index 1; places 2 and 3
  // average 2.5 and also give index 1.
  return std::clamp(static_cast<int>(br::round_half_even(sum / counted)) - 1, 0, 3);
}

const char* place_text_key(int index) {
  static constexpr const char* kKeys[] = {"gold_CAPS", "silver_CAPS", "bronze_1_CAPS", "tree_profile_info_CAPS"};
  // The clamp keeps an index outside 0 to 3 within the table, so -1 gives the first key and 9 the
  // last.
  return kKeys[std::clamp(index, 0, 3)];
}

}  // namespace br::menus
