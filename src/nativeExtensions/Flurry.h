#pragma once

#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// The analytics extension, within the service's limits: a name, key or value has 1 to 254 units. What breaks a limit
/// is dropped, and only the log tells.
class Flurry : public Singleton<Flurry> {
public:
    static constexpr auto MALE_GENDER = "m";
    static constexpr auto FEMALE_GENDER = "f";

    Flurry();

    /// Looks for the extension again for as long as it is missing.
    static Flurry& getInstance();
    static bool isSupported() { return NativeExtension::isPhonePlatform(); }

    bool logEnabled() const { return _logEnabled; }
    void setLogEnabled(bool isEnabled) { _logEnabled = isEnabled; }

    bool iOSCrashReportingEnabled() const { return _iOSCrashReportingEnabled; }
    void setIOSCrashReportingEnabled(bool isEnabled);

    void setIOSAPIKey(std::string apiKey) { _iOSAPIKey = std::move(apiKey); }
    void setAndroidAPIKey(std::string apiKey) { _androidAPIKey = std::move(apiKey); }
    void setAppVersion(const std::string& versionName);
    void setSendEventsOnPause(bool shouldSend);

    /// Does nothing without a key for this platform.
    void startSession();
    void stopSession();

    void setUserId(const std::string& userId);
    void setUserInfo(int age, const std::string& gender);

    /// Looks at the first 11 properties only.
    void logEvent(const std::string& eventName, const Json& properties = {});
    void startTimedEvent(const std::string& eventName);
    void stopTimedEvent(const std::string& eventName);

    /// Both texts are cut to 255 units.
    void logError(const std::string& errorId, const std::string& message = {});

private:
    bool acceptName(const std::string& eventName, std::string_view refusal) const;
    void log(const std::string& message) const;

    NativeExtension _extension;
    bool _logEnabled = false;
    bool _iOSCrashReportingEnabled = false;
    std::string _iOSAPIKey;
    std::string _androidAPIKey;
};

}
