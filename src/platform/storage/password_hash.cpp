#include "platform/storage/password_hash.h"

#include <sodium.h>

#include <array>

namespace br::storage {

namespace {

// The costs of every hash the game writes, the only ones it checks.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool sodium_ready() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// The hash as the zero-terminated text libsodium reads; nothing when it cannot be one.
std::optional<std::array<char, crypto_pwhash_STRBYTES>> hash_text(std::string_view hash) {
  if (!sodium_ready() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return std::nullopt;
  std::array<char, crypto_pwhash_STRBYTES> text{};
  hash.copy(text.data(), hash.size());
  return text;
}

}  // namespace

std::optional<std::string> hash_password(std::string_view password) {
  if (password.empty() || !sodium_ready()) return std::nullopt;
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, password.data(), password.size(), kOpsLimit, kMemLimit,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  return std::string(out);
}

bool hash_has_the_game_costs(std::string_view hash) {
  const auto text = hash_text(hash);
  // The prefix pins the algorithm: "needs rehash" alone would accept Argon2i with these costs.
  return text && hash.starts_with(crypto_pwhash_argon2id_STRPREFIX) &&
         crypto_pwhash_str_needs_rehash(text->data(), kOpsLimit, kMemLimit) == 0;
}

bool password_matches(std::string_view hash, std::string_view password) {
  if (!hash_has_the_game_costs(hash)) return false;
  return crypto_pwhash_str_verify(hash_text(hash)->data(), password.data(), password.size()) == 0;
}

}  // namespace br::storage
