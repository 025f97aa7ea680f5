/*
 * Wraps libsodium for random tokens and digits, SHA-256 digests and password hashes. The functions
 * that draw random numbers or handle passwords first go through startSodium, so callers need no
 * set-up of their own. Failure to start the library or to hash a password is thrown, while a wrong
 * password is just a false result.
 */
#include "server/core/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace ombrix::server {

namespace {

constexpr std::size_t TOKEN_BYTES = 32;
constexpr int TOKEN_ALPHABET = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

void startSodium()
{
    // The static runs sodium_init once, even with several threads. It returns 1 when the library
    // was already started, so only a negative result is a failure.
    static const bool isReady = sodium_init() >= 0;
    if (!isReady)
        throw std::runtime_error("libsodium could not start");
}

}

std::string randomToken()
{
    startSodium();
    std::array<unsigned char, TOKEN_BYTES> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    // The encoded length counts the closing NUL: 32 bytes make 43 characters, so the array holds
    // 44.
    std::array<char, sodium_base64_ENCODED_LEN(TOKEN_BYTES, TOKEN_ALPHABET)> text;
    return sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), TOKEN_ALPHABET);
}

std::string randomDigits(int count)
{
    startSodium();
    std::string digits;
    // Digits are drawn one by one, so leading zeros stay and the text has exactly count
    // characters; a count of 0 gives an empty text.
    for (int i = 0; i < count; ++i)
        digits += std::to_string(randombytes_uniform(10));
    return digits;
}

std::string sha256(std::string_view text)
{
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // Padding each byte to two digits keeps the result at 64 characters; a byte of 10 becomes
    // "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string hashPassword(std::string_view password, PasswordCost cost)
{
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), cost.passes, cost.memoryBytes) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return hash.data();
}

bool passwordMatches(std::string_view password, const std::string& hash)
{
    startSodium();
    // Salt and cost are read from the hash itself, so hashes made with another PasswordCost still
    // verify.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}
