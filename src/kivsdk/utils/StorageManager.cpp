/*
 * Puts one byte for the kind in front of each stored value, and checks and strips it on loading.
 * Objects travel as JSON text and are parsed after that check. Missing, mismatched and damaged
 * entries all come back empty; only damage is logged.
 */
#include "kivsdk/utils/StorageManager.h"

#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivTools.h"
#include "platform/Device.h"

#include <fmt/format.h>

namespace ombrix::kivsdk {

namespace {

void logCorrupted(std::string_view key)
{
    KivLogger::error(
        "Failed to load local data", fmt::format("Cannot parse local file for key \"{}\" (file corrupted).", key));
}

}

StorageManager::StorageManager()
    : Singleton("StorageManager is a singleton")
    , FileStorage(KivTools::isiOS() ? Device::instance().cacheDirectory() : Device::instance().storageDirectory())
{
}

Json StorageManager::loadObject(std::string_view key)
{
    const auto text = load(key, Kind::Object);
    if (!text)
        return {};
    if (auto object = parseJson(*text))
        return std::move(*object);
    logCorrupted(key);
    return {};
}

void StorageManager::store(std::string_view key, Kind kind, std::string_view content)
{
    // The callback owns a copy of the key, since a view could dangle if it ran after this call had
    // returned.
    saveFile(key, static_cast<char>(kind) + std::string(content), [key = std::string(key)] {
        KivLogger::error(
            "Failed to store local data", fmt::format("Not enough space to store local file for key \"{}\"", key));
    });
}

std::optional<std::string> StorageManager::load(std::string_view key, Kind kind) const
{
    if (!exists(key))
        return std::nullopt;

    // A file that is empty or cannot be read gets kind 0, which lies outside the valid range and
    // is logged below.
    const auto content = readFile(key).value_or("");
    const auto storedKind = content.empty() ? Kind {} : static_cast<Kind>(content.front());
    if (storedKind == kind)
        return content.substr(1);
    // A valid byte of another kind is no damage: a text, byte 2, requested as an object, byte 3,
    // gives nothing and logs nothing.
    if (storedKind < Kind::Bytes || storedKind > Kind::Object)
        logCorrupted(key);
    return std::nullopt;
}

}
