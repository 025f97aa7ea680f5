#pragma once

#include "base/Scope.h"
#include "base/Signal.h"

#include <filesystem>
#include <string>

namespace ombrix {

/// What a phone says about itself.
struct DeviceFacts {
    /// Contains "iOS" or "Android".
    std::string manufacturer;
    bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
    bool isiOS() const { return manufacturer.find("iOS") != std::string::npos; }
    std::string os;
    std::string model;

    /// In pixels, upright.
    int screenWidth = 0;
    int screenHeight = 0;
    int screenDpi = 0;

    /// "en", "zh-CN".
    std::string language;

    /// "en-US".
    std::string locale;

    /// How many pixels of the screen the soft keyboard covers.
    int keyboardHeight = 432;
};

/// The phone that the app runs on. Its host installs it before anything else.
class Device : public Singleton<Device> {
public:
    Device(DeviceFacts facts, std::filesystem::path profileDirectory)
        : _facts(std::move(facts))
        , _profileDirectory(std::move(profileDirectory))
    {
    }

    const DeviceFacts& facts() const { return _facts; }

    /// Holds the two folders below, and what the phone itself keeps for this player.
    const std::filesystem::path& profileDirectory() const { return _profileDirectory; }
    std::filesystem::path storageDirectory() const { return _profileDirectory / "storage"; }
    std::filesystem::path cacheDirectory() const { return _profileDirectory / "cache"; }

    /// False in flight mode. It says nothing about whether a server can be reached.
    bool isOnline() const { return _isOnline; }
    void setOnline(bool isOnline)
    {
        if (std::exchange(_isOnline, isOnline) != isOnline)
            onlineChanged.dispatch();
    }

    Signal<> onlineChanged;

private:
    DeviceFacts _facts;
    std::filesystem::path _profileDirectory;
    bool _isOnline = true;
};

}
