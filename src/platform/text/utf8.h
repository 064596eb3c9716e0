#pragma once
// UTF-8 to code points and back, for text measured and drawn by code point.
#include <cstddef>
#include <string>
#include <string_view>

namespace br::text {

/// Decodes UTF-8 into code points. Malformed bytes, overlong forms, surrogates and values past
/// U+10FFFF are dropped, so outside text never yields a code point that no font could hold.
std::u32string decode_utf8(std::string_view text);

/// The number of characters (code points) of a UTF-8 text: every byte that does not continue
/// a character starts one.
std::size_t code_point_count(std::string_view text);

/// Encodes code points as UTF-8; values that are no code point are dropped.
std::string encode_utf8(std::u32string_view text);

}  // namespace br::text
