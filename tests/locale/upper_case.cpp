/*
 * Turns UTF-8 into code points, maps each one through a fixed table of ranges and writes the
 * result back as UTF-8. Working on code points matters because a capital may take a different
 * number of bytes: "i" has one, "İ" two. The same mapping also tells the case of a letter: one
 * that it changes is lower case, and one that it produces is a capital.
 */
#include "locale/upper_case.h"

#include <vector>

namespace br::locale::testing {
namespace {

std::optional<std::vector<char32_t>> decode(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // For a sequence of several bytes, i + extra is the index of its last byte and must lie inside
    // the text: a lone 0xC3 gives 0 + 1 >= 1 and is refused. For ASCII the added 1 keeps the test
    // from ever firing.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      return std::nullopt;  // not a lead byte, or the sequence runs past the end
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. "é" is
    // C3 A9, so 3 << 6 | 0x29 gives 0xE9.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool in(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

// The capital of a lower-case letter; the letter itself when it has none or is not lower case.
char32_t upper_of(char32_t cp, bool turkish) {
  if (turkish && cp == U'i') return 0x130;
  // Must come before the 0x100 to 0x137 range, which would turn 0x131 into 0x130, the dotted
  // capital.
  if (cp == 0x131) return U'I';
  if (in(cp, U'a', U'z')) return cp - 0x20;
  if (in(cp, 0xE0, 0xFE) && cp != 0xF7) return cp - 0x20;
  if (cp == 0xFF) return 0x178;
  if (in(cp, 0x100, 0x137) || in(cp, 0x14A, 0x177)) return (cp & 1) ? cp - 1 : cp;
  // In these two ranges the capitals are the odd code points, unlike in the one above: ł 0x142
  // becomes Ł 0x141.
  if (in(cp, 0x139, 0x148) || in(cp, 0x179, 0x17E)) return (cp & 1) ? cp : cp - 1;
  if (cp == 0x17F) return U'S';
  if (cp == 0x1A1 || cp == 0x1B0) return cp - 1;            // Vietnamese ơ ư
  if (in(cp, 0x218, 0x21B)) return (cp & 1) ? cp - 1 : cp;  // comma-below s and t
  if (in(cp, 0x1EA0, 0x1EF9)) return (cp & 1) ? cp - 1 : cp;
  // Final sigma needs its own line, as subtracting 0x20 would give 0x3A2, which is no letter.
  if (cp == 0x3C2) return 0x3A3;
  if (in(cp, 0x3B1, 0x3C9)) return cp - 0x20;
  if (cp == 0x3AC) return 0x386;
  if (in(cp, 0x3AD, 0x3AF)) return cp - 0x25;
  if (cp == 0x3CC) return 0x38C;
  if (in(cp, 0x3CD, 0x3CE)) return cp - 0x3F;
  if (in(cp, 0x430, 0x44F)) return cp - 0x20;
  if (in(cp, 0x450, 0x45F)) return cp - 0x50;
  if (in(cp, 0x460, 0x481) || in(cp, 0x48A, 0x4BF)) return (cp & 1) ? cp - 1 : cp;
  return cp;
}

}  // namespace

std::optional<std::string> to_upper(std::string_view utf8, std::string_view locale) {
  auto cps = decode(utf8);
  if (!cps) return std::nullopt;
  const bool turkish = locale == "tr";
  std::string out;
  for (char32_t cp : *cps) {
    // ß becomes two letters, while upper_of() can return only one.
    if (cp == 0xDF) {
      out += "SS";
      continue;
    }
    encode(upper_of(cp, turkish), out);
  }
  return out;
}

bool starts_lower(std::string_view utf8) {
  // Capitals are exactly the images of the lower-case letters below U+2000.
  static const std::vector<bool> is_capital = [] {
    std::vector<bool> capital(0x2000, false);
    for (char32_t cp = 0; cp < 0x2000; ++cp) {
      for (bool turkish : {false, true}) {
        const char32_t up = upper_of(cp, turkish);
        if (up != cp && up < 0x2000) capital[up] = true;
      }
    }
    return capital;
  }();
  auto cps = decode(utf8);
  // Bad UTF-8 gives the same answer as a capital start, so callers must check validity separately.
  if (!cps) return false;
  for (char32_t cp : *cps) {
    // ß is named because upper_of() leaves it unchanged. Characters that are neither lower case
    // nor capital fall through both tests, so in "2 ёлки" the "ё" decides.
    if (cp == 0xDF || upper_of(cp, false) != cp) return true;
    if (cp < 0x2000 && is_capital[cp]) return false;
  }
  return false;
}

}  // namespace br::locale::testing
