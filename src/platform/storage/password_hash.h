#pragma once
// Salted password hashes (Argon2id through libsodium): a password is stored only as its hash
// text and checked against it; the password itself is never kept.
#include <optional>
#include <string>
#include <string_view>

namespace br::storage {

/// The hash text of a password (salt and parameters included); nothing when hashing fails
/// (out of memory) or the password is empty.
std::optional<std::string> hash_password(std::string_view password);
/// True when `password` is the one `hash` was made from; false for any malformed hash.
bool password_matches(std::string_view hash, std::string_view password);

}  // namespace br::storage
