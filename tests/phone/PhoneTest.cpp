/*
 * Installs a Phone with chosen options into a fresh scope and reads back what the game's queries,
 * the device, the descriptor and the settings then answer. The services are reached through their
 * instance() calls, so the scope must live while they are asked. The data directory is declared
 * before it and so outlives it.
 */
#include "phone/Phone.h"

#include "kivsdk/utils/KivTools.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeTextInput.h"
#include "platform/native/SoftKeyboard.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace ombrix {

TEST(Phone, EachDeviceIsWhatTheGameTakesItFor)
{
    const TemporaryDirectory data;
    for (const std::string device : { "iphone", "android", "ipad" }) {
        // A scope for each round, so that one phone is gone before the next is installed.
        Scope scope;
        scope.install<Phone>(PhoneOptions { .dataDirectory = data.path(), .device = device });
        const auto input = make<NativeTextInput>();
        input->attach();
        input->assignFocus();

        EXPECT_EQ(KivTools::isAndroid(), device == "android");
        // The iPhone and the iPad both count as iOS; the system's name in the device facts tells
        // the two apart.
        EXPECT_EQ(KivTools::isiOS(), device != "android");
        EXPECT_EQ(Device::instance().facts().os.find("iPad") != std::string::npos, device == "ipad");
        EXPECT_FALSE(KivTools::isLandscape(Stage::instance()));
        if (KivTools::isiOS()) {
            EXPECT_EQ(KivTools::getiOSKeyboardRect(Stage::instance()), SoftKeyboard::instance().rect());
        }
    }
}

TEST(Phone, OptionsReachTheDeviceTheDescriptorAndTheSettings)
{
    const TemporaryDirectory data;
    const auto certificate = data.path() / "server/certificate.pem";
    ASSERT_TRUE(files::write(certificate, ""));
    ASSERT_TRUE(files::write(data.path() / "own.json", R"({"server": "https://overridden", "passwordSuffix": "own"})"));

    Scope scope;
    // The settings file and the options both name a server, and the option wins. The password
    // suffix stands in the file alone and comes through from there.
    scope.install<Phone>(PhoneOptions {
        .dataDirectory = data.path(),
        .profile = "server",
        .edition = "premium",
        .locale = "pt-BR",
        .settingsFile = data.path() / "own.json",
        .server = "https://elsewhere:1",
    });

    EXPECT_EQ(Device::instance().profileDirectory(), data.path() / "profiles/server");
    EXPECT_EQ(Device::instance().facts().language, "pt");
    EXPECT_EQ(Application::instance().descriptor().filename, "OmbrixPlus");
    EXPECT_EQ(Settings::instance().text("backEnds.prod"), "https://elsewhere:1");
    EXPECT_EQ(Settings::instance().text("passwordSuffix"), "own");
    // No option names the certificate: it is taken from its place in the data directory, where it
    // was put before the phone was installed.
    EXPECT_EQ(Settings::instance().text("trustedCertificate"), certificate);
}

}
