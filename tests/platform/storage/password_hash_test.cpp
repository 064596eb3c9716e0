/*
 * Checks that password hashes made by the game verify, and that a hash with other costs is refused
 * before any work is spent on it. Foreign hashes come straight from libsodium or from editing the
 * text of a real one. The cost check and the match are tested side by side, because
 * password_matches must refuse whatever hash_has_the_game_costs turns down.
 */
#include "platform/storage/password_hash.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>

namespace br::storage {
namespace {

constexpr std::string_view kPassword = "abcd12EFGH";

// A hash of the right password made with other costs than the game's, as a tampered file holds.
std::string hash_with_costs(unsigned long long ops, std::size_t mem, int alg = crypto_pwhash_ALG_ARGON2ID13) {
  // libsodium writes a zero-terminated string into this buffer, which is why it can be returned as
  // a std::string.
  char out[crypto_pwhash_STRBYTES];
  EXPECT_EQ(crypto_pwhash_str_alg(out, kPassword.data(), kPassword.size(), ops, mem, alg), 0);
  return out;
}

TEST(PasswordHash, TheRightPasswordMatchesItsHashAndNoOtherDoes) {
  const auto hash = hash_password(kPassword);
  ASSERT_TRUE(hash);
  EXPECT_TRUE(hash_has_the_game_costs(*hash));
  EXPECT_TRUE(password_matches(*hash, kPassword));
  // Only the case of the last letter differs.
  EXPECT_FALSE(password_matches(*hash, "abcd12EFGh"));
  EXPECT_FALSE(hash_password(""));
}

TEST(PasswordHash, HashWithCostsTheGameNeverWritesIsRefusedUncheckedEvenForTheRightPassword) {
  // hash_with_costs calls libsodium directly, so the library must be initialised first;
  // sodium_init gives 0 or 1 on success and a negative value on failure.
  ASSERT_GE(sodium_init(), 0);
  const struct {
    const char* name;
    std::string hash;
  } cases[] = {
      {"more passes", hash_with_costs(crypto_pwhash_OPSLIMIT_INTERACTIVE + 1, crypto_pwhash_MEMLIMIT_INTERACTIVE)},
      {"more memory", hash_with_costs(crypto_pwhash_OPSLIMIT_INTERACTIVE, 2 * crypto_pwhash_MEMLIMIT_INTERACTIVE)},
      {"the least costs", hash_with_costs(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN)},
      {"argon2i", hash_with_costs(crypto_pwhash_argon2i_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                  crypto_pwhash_ALG_ARGON2I13)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(hash_has_the_game_costs(c.hash)) << c.name << ": " << c.hash;
    // Each of these hashes was made from this very password, so a full check would succeed and
    // only the costs can cause the refusal.
    EXPECT_FALSE(password_matches(c.hash, kPassword)) << c.name;
  }
}

TEST(PasswordHash, HashAskingForAGibibyteAndTwelvePassesIsRefusedWithoutBeingComputed) {
  // Made by editing the costs of a real hash: checking it would take seconds and a gibibyte.
  std::string hash = *hash_password(kPassword);
  // m counts KiB and t counts passes: 65536 KiB is 64 MiB, and the 1048576 KiB put in below is 1
  // GiB.
  const std::string costs = "m=65536,t=2,";
  ASSERT_NE(hash.find(costs), std::string::npos) << hash;
  hash.replace(hash.find(costs), costs.size(), "m=1048576,t=12,");
  EXPECT_FALSE(hash_has_the_game_costs(hash));
  EXPECT_FALSE(password_matches(hash, kPassword));
  EXPECT_FALSE(password_matches("", kPassword));
  EXPECT_FALSE(password_matches("$argon2id$v=19$m=65536,t=2,p=1$broken", kPassword));
}

}  // namespace
}  // namespace br::storage
