/*
 * Gives the game's values their form on disk and logs each load and store. Bytes are written as
 * they are, texts behind a length, and objects as Json text; all go through save to FileStorage.
 * Loading first checks that the key exists, then reads, decodes and reports a file that cannot be
 * decoded.
 */
#include "managers/StorageManager.h"

#include "logic/DeviceUtil.h"
#include "logic/Logger.h"
#include "platform/Device.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

// A text lies behind its length in two bytes, the high one first.
constexpr std::size_t LENGTH_BYTES = 2;
constexpr std::size_t LONGEST_TEXT = 0xFFFF;

// A text of 300 bytes starts with the bytes 1 and 44, since 300 = 1 * 256 + 44. The caller must
// keep to LONGEST_TEXT, or the high part of the length is lost.
std::string packText(std::string_view text)
{
    return std::string { static_cast<char>(text.size() >> 8), static_cast<char>(text.size()) }.append(text);
}

std::optional<std::string> unpackText(const std::string& content)
{
    if (content.size() < LENGTH_BYTES)
        return std::nullopt;
    // Without the casts a byte above 127 would turn negative where char is signed: 200 would be
    // read as -56 and spoil the length.
    const std::size_t length = static_cast<unsigned char>(content[0]) << 8 | static_cast<unsigned char>(content[1]);
    // A file cut short is refused, while bytes beyond the length are ignored. An empty text is two
    // zero bytes and comes back as an empty text, not as nullopt.
    if (content.size() < LENGTH_BYTES + length)
        return std::nullopt;
    return content.substr(LENGTH_BYTES, length);
}

void logFailedStore(std::string_view key, bool failureNamesKey = true)
{
    Logger::error(failureNamesKey ? fmt::format("Not enough Space {}", key) : "Not enough Space", "Cannot store data");
}

template<class T>
std::optional<T> logLoad(std::optional<T> value, std::string_view key, std::string_view failure = "file was corrupted")
{
    Logger::info("Load", key);
    if (!value)
        Logger::error(fmt::format("Cannot parse the file {}", key), failure);
    return value;
}

}

StorageManager::StorageManager()
    : FileStorage(Device::instance().cacheDirectory() / (DeviceUtil::isiOS() ? "Ombrix" : "Ombrix-simulator"))
{
}

void StorageManager::storeBytes(std::string_view key, std::string_view bytes)
{
    save(key, std::string(bytes), false);
}

void StorageManager::storeText(std::string_view key, std::string_view text)
{
    // A text that is too long is reported like a failed store and nothing is written, so an
    // earlier value stays.
    if (text.size() > LONGEST_TEXT)
        logFailedStore(key);
    else
        save(key, packText(text));
}

void StorageManager::storeObject(std::string_view key, const Json& object)
{
    save(key, toJsonText(object));
}

void StorageManager::save(std::string_view key, std::string content, bool failureNamesKey)
{
    // Both callbacks own a copy of the key, because the view may be gone by the time a background
    // save ends.
    saveFile(
        key, std::move(content), [key = std::string(key), failureNamesKey] { logFailedStore(key, failureNamesKey); },
        [key = std::string(key)] { Logger::info("Store", key); });
}

std::optional<std::string> StorageManager::loadBytes(std::string_view key)
{
    return exists(key) ? logLoad(readFile(key), key) : std::nullopt;
}

std::optional<std::string> StorageManager::loadText(std::string_view key)
{
    // A missing key gives nullopt without a log line. A file that cannot be read becomes "", which
    // is too short to unpack and so is logged as corrupted.
    return exists(key) ? logLoad(unpackText(readFile(key).value_or("")), key) : std::nullopt;
}

Json StorageManager::loadObject(std::string_view key)
{
    // A missing key gives a default Json, not the empty object that stands for an unreadable file.
    if (!exists(key))
        return {};
    return logLoad(parseJson(readFile(key).value_or("")), key, "file waas corrupted").value_or(Json::object());
}

}
