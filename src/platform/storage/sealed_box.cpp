/*
 * Seals and opens byte strings with libsodium's secretbox and converts the maps stored in them to
 * and from JSON text. The magic lies at bytes 0 to 3, the version at 4, the nonce at 5, and the
 * tag with the cipher text from header_size on. seal writes this layout, and unseal does its size
 * arithmetic only after looks_sealed has checked the start and the minimum length.
 */
#include "platform/storage/sealed_box.h"

#include <sodium.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/json_read.h"
#include "platform/core/log.h"

namespace br::storage {
namespace {

constexpr std::string_view magic = "BRSV";
constexpr char format_version = 1;
constexpr std::size_t header_size = 4 + 1 + crypto_secretbox_NONCEBYTES;

void ensure_sodium() {
  // sodium_init returns 1 when the library is already running, so only a negative result counts as
  // failure.
  static const bool ready = sodium_init() >= 0;
  if (!ready) {
    // Without libsodium no save can be protected or read; there is no safe way to go on.
    log::line("storage: libsodium failed to start");
    std::abort();
  }
}

}  // namespace

SealKey random_seal_key() {
  ensure_sodium();
  SealKey key;
  crypto_secretbox_keygen(key.data());
  return key;
}

std::string seal(std::string_view plain, const SealKey& key) {
  ensure_sodium();
  std::string out(header_size + crypto_secretbox_MACBYTES + plain.size(), '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(out.data());
  std::memcpy(bytes, magic.data(), magic.size());
  bytes[4] = format_version;
  unsigned char* nonce = bytes + 5;
  // Drawn anew for each call, because two texts under one key must not share a nonce; it is stored
  // in clear since unseal needs it.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(bytes + header_size, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                        key.data());
  return out;
}

bool looks_sealed(std::string_view bytes) {
  return bytes.size() >= header_size + crypto_secretbox_MACBYTES && bytes.substr(0, 4) == magic &&
         bytes[4] == format_version;
}

std::optional<std::string> unseal(std::string_view sealed, const SealKey& key) {
  ensure_sodium();
  if (!looks_sealed(sealed)) return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
  const std::size_t cipher_size = sealed.size() - header_size;
  // Cannot wrap below zero after looks_sealed: the shortest accepted input leaves cipher_size
  // equal to the tag, which gives an empty text.
  std::string plain(cipher_size - crypto_secretbox_MACBYTES, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), bytes + header_size, cipher_size,
                                 bytes + 5, key.data()) != 0)
    return std::nullopt;
  return plain;
}

std::optional<nlohmann::json> parse_map(std::string_view text, std::string_view context) {
  auto value = parse_json(text, context);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

std::string map_text(const nlohmann::json& map) {
  return map.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace br::storage
