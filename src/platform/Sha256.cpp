/*
 * Hashes a text in one call to libsodium and writes each byte as two digits, so 10 gives "0a".
 */
#include "platform/Sha256.h"

#include <array>
#include <fmt/format.h>
#include <sodium.h>

namespace ombrix {

std::string sha256(std::string_view bytes)
{
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest {};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}
