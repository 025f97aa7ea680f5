/*
 * Encrypts texts with a 32-byte key kept in the profile directory, and turns them back. The
 * constructor must start libsodium and settle `_key` before seal() or unseal() can use it. Both
 * share one box layout, written as URL-safe base64 without padding.
 */
#include "platform/Secrets.h"

#include "platform/DebugOutput.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <sodium.h>

#include <algorithm>
#include <vector>

namespace ombrix {

namespace {

constexpr auto KEY_FILE = "secrets.key";
constexpr int ENCODING = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

// A box is the nonce, then the authenticator, then the cipher text.
constexpr std::size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
// 24 + 16 = 40 bytes, so a text of 10 bytes makes a box of 50.
constexpr std::size_t BOX_OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

}

Secrets::Secrets()
{
    static_assert(sizeof _key == crypto_secretbox_KEYBYTES);
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library cannot start");

    // A stored key of the wrong length counts as missing: a new one takes its place, and texts
    // sealed under the old one no longer open.
    const auto keyFile = Device::instance().profileDirectory() / KEY_FILE;
    if (const auto stored = files::read(keyFile); stored && stored->size() == _key.size()) {
        std::ranges::copy(*stored, _key.begin());
        return;
    }
    crypto_secretbox_keygen(_key.data());
    if (!files::write(keyFile, { reinterpret_cast<const char*>(_key.data()), _key.size() }))
        DebugOutput::write("Cannot save " + keyFile.string());
}

Secrets::~Secrets()
{
    // Unlike a plain fill, this is not optimised away for memory about to die.
    sodium_memzero(_key.data(), _key.size());
}

std::string Secrets::seal(std::string_view text) const
{
    std::vector<unsigned char> box(BOX_OVERHEAD + text.size());
    // The text starts where its cipher text will lie, so it is encrypted in place; the
    // authenticator fills the gap after the nonce.
    std::ranges::copy(text, box.begin() + BOX_OVERHEAD);
    randombytes_buf(box.data(), NONCE_SIZE);
    crypto_secretbox_easy(box.data() + NONCE_SIZE, box.data() + BOX_OVERHEAD, text.size(), box.data(), _key.data());

    std::vector<char> sealed(sodium_base64_encoded_len(box.size(), ENCODING));
    return sodium_bin2base64(sealed.data(), sealed.size(), box.data(), box.size(), ENCODING);
}

std::string Secrets::newKey() const
{
    std::array<unsigned char, 32> key {};
    randombytes_buf(key.data(), key.size());
    std::vector<char> text(sodium_base64_encoded_len(key.size(), ENCODING));
    return sodium_bin2base64(text.data(), text.size(), key.data(), key.size(), ENCODING);
}

std::optional<std::string> Secrets::unseal(std::string_view sealed) const
{
    if (sealed.size() < BOX_OVERHEAD)
        return std::nullopt;

    std::vector<unsigned char> box(sealed.size());
    std::size_t size = 0;
    // With no characters to ignore and no end pointer, a single foreign character fails the whole
    // text.
    if (sodium_base642bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, &size, nullptr, ENCODING) != 0
        || size < BOX_OVERHEAD)
        return std::nullopt;

    std::string text(size - BOX_OVERHEAD, '\0');
    auto* plain = reinterpret_cast<unsigned char*>(text.data());
    if (crypto_secretbox_open_easy(plain, box.data() + NONCE_SIZE, size - NONCE_SIZE, box.data(), _key.data()) != 0)
        return std::nullopt;
    return text;
}

}
