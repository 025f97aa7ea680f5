#pragma once

#include "base/Geometry.h"
#include "base/Json.h"
#include "base/Owner.h"

namespace ombrix {

class KivNativeServices;
class Stage;

/// Facts about the device, worded as the back-ends expect them.
class KivTools {
public:
    explicit KivTools(Ref<KivNativeServices> natives);

    static bool isAndroid();
    static bool isiOS();
    static bool isiOS6();
    static bool isiOS7();

    /// An iOS screen of 2048 by 1536.
    static bool isNewIPad();
    bool isAmazon() const;

    static std::string getManufacturer();

    /// The manufacturer, then the model.
    std::string deviceType() const;
    std::string deviceModel() const;

    /// "iOS 8.1.2", "Android API 19".
    std::string os() const;

    static bool isLandscape(const Stage& stage);

    /// Where the soft keyboard lies on that stage. Throws for a screen that no iOS device has.
    static Rect getiOSKeyboardRect(const Stage& stage);

    /// The same for the whole run.
    const std::string& getDeviceLocale();

    /// The device's own id, or one that is made up once and stored when that is unusable.
    const std::string& getDeviceID();

    /// Adds the "deviceIds" member to a request's data.
    void applyDeviceIDs(Json& data);

    /// Adds "deviceIds", "deviceType" and "deviceOSVersion".
    void describeDevice(Json& data);

    /// Logs how much memory the process uses.
    static void memLog();

private:
    std::string findDeviceID() const;

    Ref<KivNativeServices> _natives;
    std::string _deviceId;
    std::string _locale;
};

}
