/*
 * Assembles a phone from its options and then passes on what happens to it: launch, suspension,
 * return, keys and the badge. init installs the services that the host has not installed before
 * it, in an order that matters, since settings are read from the profile's folder and are complete
 * before the HttpTransport is put in. The static questions read the Device, the Settings and the
 * Application, so those must exist when they are asked.
 */
#include "phone/Phone.h"

#include "base/Installation.h"
#include "base/Text.h"
#include "phone/KeyboardView.h"
#include "phone/extensions/PhoneExtensions.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/QtHttpTransport.h"
#include "platform/Settings.h"
#include "platform/Timer.h"
#include "platform/display/Stage.h"
#include "platform/symbols/SymbolLibrary.h"

#include <iostream>

namespace ombrix {

namespace {

/// The first screen is up well within this: it reads its own symbols, and those of the screens after it are read
/// beside it.
constexpr double READ_AHEAD_DELAY = 1000;

// Such a name can be joined to a path: without dots and slashes it cannot lead out of its folder.
// The parameter is an unsigned char because std::isalnum is undefined for negative values.
bool isPlainName(std::string_view name)
{
    return !name.empty()
        && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

/// A phone names its language without a region, except for the two ways of writing Chinese.
std::string languageOf(const std::string& locale)
{
    // "pt-BR" gives "pt", while "zh-TW" stays whole.
    return locale.starts_with("zh") ? locale : split(locale, "-").front();
}

}

Phone::Phone(PhoneOptions options)
    : _options(std::move(options))
{
}

void Phone::init()
{
    auto& scope = Scope::current();
    // A service that is already there stays, which is how a host puts in a virtual clock. With a
    // Device of the host's own, installDevice and its checks are skipped.
    if (!Clock::hasInstance())
        scope.install<SystemClock>();
    if (!Device::hasInstance())
        installDevice();
    if (!Application::hasInstance())
        scope.install<Application>(AppDescriptor::of(_options.edition, _options.build));
    applySettings();
    if (!HttpTransport::hasInstance())
        scope.install<QtHttpTransport>();

    if (_options.printsLog)
        DebugOutput::instance().lineWritten.add(this, [](const std::string& line) { std::cerr << line << '\n'; });
    Stage::instance().nativeLayer().add<KeyboardView>();
    providePhoneExtensions();
}

DeviceFacts Phone::describeDevice(const std::string& name, const std::string& locale)
{
    const auto file = configDirectory() / "devices" / (name + ".json");
    // A name that is not plain is not looked up at all, and ends in the same error as a missing
    // file.
    const auto text = isPlainName(name) ? files::read(file) : std::nullopt;
    if (!text)
        throw std::runtime_error("there is no device \"" + name + "\" in config/devices");

    const Json device = parseJson(*text).value_or(Json());
    const DeviceFacts facts {
        .manufacturer = textAt(device, "manufacturer"),
        .os = textAt(device, "os"),
        .model = textAt(device, "model"),
        .screenWidth = intAt(device, "screenWidth"),
        .screenHeight = intAt(device, "screenHeight"),
        .screenDpi = intAt(device, "screenDpi"),
        .language = languageOf(locale),
        .locale = locale,
        .keyboardHeight = intAt(device, "keyboardHeight"),
    };
    // The smallest of the four stands for them all: one measure of 0 or less is enough to refuse
    // the device.
    if (std::min({ facts.screenWidth, facts.screenHeight, facts.screenDpi, facts.keyboardHeight }) <= 0)
        throw std::runtime_error(file.string() + ": a device needs the measures of its screen and keyboard");
    return facts;
}

// The device and the profile's name are checked before the folder is made, so bad options leave no
// folder behind.
void Phone::installDevice()
{
    const auto facts = describeDevice(_options.device, _options.locale);
    if (!isPlainName(_options.profile))
        throw std::runtime_error("a profile's name holds only letters, digits, \"-\" and \"_\"");
    if (!files::makeFolder(_options.profileDirectory()))
        throw std::runtime_error("cannot create " + _options.profileDirectory().string());
    Scope::current().install<Device>(facts, _options.profileDirectory());
}

// Later steps win over earlier ones: the settings file, the server option, the profile's own
// settings, then the device's services.
void Phone::applySettings()
{
    auto& settings = Settings::instance();
    if (!_options.settingsFile.empty())
        settings.load(_options.settingsFile);
    if (!_options.server.empty())
        settings.set("server", _options.server);

    // A player's own switches, beside the deployment's.
    if (const auto ownSettings = _options.profileDirectory() / "settings.json"; files::exists(ownSettings))
        settings.load(ownSettings);
    const Json device = parseJson(files::read(configDirectory() / "devices" / (_options.device + ".json")).value_or(""))
                            .value_or(Json());
    // The device's file can only switch a service off. Coming after the profile's settings, it
    // does so even where they have it on; a member that is true changes nothing.
    for (const auto& [service, isOn] : entries(member(device, "services"))) {
        if (!isTruthy(isOn))
            settings.set("services." + service, false);
    }

    const auto localCertificate = _options.serverDirectory() / "certificate.pem";
    // The local server's certificate is a fallback, taken only when no setting names another.
    if (settings.text("trustedCertificate").empty() && files::exists(localCertificate))
        settings.set("trustedCertificate", localCertificate.string());
}

void Phone::launch(const AppMain& appMain)
{
    // The app's first turn is run before the invocation, so that what it sets up there is in place
    // when the arguments arrive.
    EventLoop::instance().runTurn(appMain);
    Application::instance().invoke(_options.launchArguments);
    if (_options.readsSymbolsAhead)
        callLater(this, READ_AHEAD_DELAY, [] { SymbolLibrary::instance().readAhead(); });
}

void Phone::suspend()
{
    Application::instance().setActive(false);
}

void Phone::resume()
{
    Application::instance().setActive(true);
    Application::instance().invoke();
}

// A service without a setting counts as on.
bool Phone::offers(std::string_view service)
{
    const Json& value = Settings::instance().value("services." + std::string(service));
    return value.is_null() || isTruthy(value);
}

// Without a Phone there is no window to ask about, and being active is enough.
bool Phone::isWatched()
{
    return Application::instance().isActive() && (!hasInstance() || instance()._isWindowFocused);
}

void Phone::setBadge(int badge)
{
    // The new number is stored before the signal, so listeners read it from badge(). Setting the
    // same number again sends nothing.
    if (std::exchange(_badge, badge) != badge)
        badgeChanged.dispatch();
}

bool Phone::isAndroid()
{
    return contains(Device::instance().facts().manufacturer, "Android");
}

void Phone::pressKey(Key key)
{
    if (key != Key::Back || hasBackKey())
        Stage::instance().keyDown(key);
}

}
