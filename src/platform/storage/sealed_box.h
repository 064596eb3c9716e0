#pragma once
// The byte format of a protected save file: a short header, a random nonce and the
// libsodium secretbox (XSalsa20-Poly1305) of the content. Pure functions, no files.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace br::storage {

/// A secretbox key (32 bytes).
using SealKey = std::array<std::uint8_t, 32>;

/// A fresh random key.
SealKey random_seal_key();

/// The protected bytes of `plain`: magic "BRSV", version 1, nonce, then the authenticated cipher text.
std::string seal(std::string_view plain, const SealKey& key);

/// True when `bytes` start with the header of protected bytes (say nothing of their key).
bool looks_sealed(std::string_view bytes);

/// The content of protected bytes; nothing when they are short, of another format, or fail
/// authentication (tampered, truncated or sealed with another key).
std::optional<std::string> unseal(std::string_view sealed, const SealKey& key);

/// The key-value map of a JSON text; nothing when the text is not JSON, not an object or nested
/// too deep (logged naming `context`).
std::optional<nlohmann::json> parse_map(std::string_view text, std::string_view context = "save file");

/// The JSON text of a map as it is stored (compact; invalid UTF-8 replaced, never thrown).
std::string map_text(const nlohmann::json& map);

}  // namespace br::storage
