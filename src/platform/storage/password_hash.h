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
/// True when `hash` is an Argon2id hash text with exactly the costs `hash_password` writes: a
/// tampered hash asking for more (a second-long check that freezes the game) or less is refused.
bool hash_has_the_game_costs(std::string_view hash);
/// True when `password` is the one `hash` was made from; false for any malformed hash or one
/// without the game's costs, which is never checked.
bool password_matches(std::string_view hash, std::string_view password);

}  // namespace br::storage
