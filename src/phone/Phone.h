#pragma once

#include "base/Scope.h"
#include "phone/PhoneOptions.h"
#include "platform/Device.h"
#include "platform/display/Event.h"

namespace ombrix {

/// Puts an app on the stage of a phone that is ready for it.
using AppMain = std::function<void()>;

/// A whole phone, for the window, the driver and the tests alike:
///
///     Scope scope;
///     scope.install<VirtualClock>(startTime);
///     scope.install<Phone>(options).launch(startApp);
///
/// It installs the Clock, the Device, the Application and the HttpTransport, each unless the host has put in its own,
/// applies the settings, and adds the keyboard and the native extensions. Options that cannot be used make it throw one
/// line.
class Phone : public Singleton<Phone> {
public:
    explicit Phone(PhoneOptions options);

    const PhoneOptions& options() const { return _options; }

    /// The facts of one of config/devices, set to a locale such as "pt-BR".
    static DeviceFacts describeDevice(const std::string& name, const std::string& locale);

    /// Starts the app, and invokes it with the launch arguments.
    void launch(const AppMain& appMain);

    /// Sends the app to the background.
    void suspend();

    /// The player turns to the app again: it comes to the foreground if it was not there, and is invoked.
    void resume();

    /// Any other phone is an iOS one.
    static bool isAndroid();
    bool hasBackKey() const { return isAndroid(); }

    /// Drops Key::Back on a phone that has none.
    void pressKey(Key key);

    /// Whether the device leaves a service of the phone on: "social", "notifications". The setting
    /// "services.NAME" false switches it off, and so does the same member of the device's file.
    static bool offers(std::string_view service);

    /// Whether the player has the app before their eyes: it is active, and no other window has the focus.
    static bool isWatched();
    void setWindowFocused(bool isFocused) { _isWindowFocused = isFocused; }

    /// The number on the app's icon.
    int badge() const { return _badge; }
    void setBadge(int badge);
    Signal<> badgeChanged;

private:
    void init() override;
    void installDevice();
    void applySettings();

    PhoneOptions _options;
    bool _isWindowFocused = true;
    int _badge = 0;
};

}
