#include "kivsdk/utils/KivTools.h"

#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivPasswordUtil.h"
#include "kivsdk/utils/KivUtils.h"
#include "platform/Settings.h"
#include "support/FakeNatives.h"
#include "support/PlatformTest.h"

namespace ombrix {
namespace {

class KivToolsTest : public PlatformTest {
protected:
    KivTools tools() const { return KivTools(fakes.services()); }

    std::string deviceIds() const
    {
        Json data;
        tools().applyDeviceIDs(data);
        return toJsonText(member(data, "deviceIds"));
    }

    FakeNatives fakes;
};

TEST_F(KivToolsTest, WordsTheSystemAndTheModelByPlatform)
{
    EXPECT_EQ(tools().os(), "iOS 8.1.2");
    EXPECT_EQ(tools().deviceModel(), "iPhone6,1");

    device.os = "iPhone OS 7.1";
    device.locale = "en-US-POSIX";
    restart();
    EXPECT_TRUE(KivTools::isiOS7());
    EXPECT_EQ(tools().os(), "iOS iPhone OS 7.1");
    EXPECT_EQ(tools().getDeviceLocale(), "en-US");

    device = android();
    restart();
    EXPECT_EQ(tools().os(), "Android API 19");
    EXPECT_EQ(tools().deviceType(), "Android Linux Ombrix Phone");
}

TEST_F(KivToolsTest, OnlyAMadeUpDeviceIdIsKeptForLaterRuns)
{
    fakes.deviceIds->id = "real";
    EXPECT_EQ(tools().getDeviceID(), "real");

    fakes.deviceIds->id = "00000000-0000-0000-0000-000000000000";
    const auto madeUp = tools().getDeviceID();
    EXPECT_THAT(madeUp, testing::AllOf(testing::SizeIs(36), testing::Ne(fakes.deviceIds->id)));

    restart();
    fakes.deviceIds->id = "real";
    EXPECT_EQ(tools().getDeviceID(), madeUp);
}

TEST_F(KivToolsTest, TheDeviceIdStandsInForAMissingVendorId)
{
    fakes.deviceIds->id = "D";
    EXPECT_EQ(deviceIds(), R"({"ID":"D"})");
    fakes.deviceIds->advertisingId = "A";
    EXPECT_EQ(deviceIds(), R"({"IDFA":"A","ID":"D"})");
    fakes.deviceIds->vendorId = "V";
    EXPECT_EQ(deviceIds(), R"({"IDFA":"A","IDFV":"V"})");
}

TEST_F(KivToolsTest, OnlyReplacingANativeServiceWarns)
{
    KivNativeServices natives;
    natives.setFacebook(fakes.facebook);
    natives.setFacebook(fakes.facebook);
    natives.setFacebook(std::make_shared<FakeFacebook>());

    EXPECT_NE(natives.facebook(), fakes.facebook);
    EXPECT_THAT(log, testing::ElementsAre("[Warn][KivSdk] - IFacebook has already been set! Overwriting..."));
}

TEST_F(KivToolsTest, ALogLineTakesDetailsOfAnyKind)
{
    KivLogger::info("Title", "text", 4.0, nullptr, true, Error("CODE"), std::string_view("view"), Json::array({ 1 }));
    EXPECT_EQ(log.back(), "[Info][KivSdk] - Title - text - 4 -  - true - CODE - view - [1]");
}

TEST_F(KivToolsTest, ThePasswordDigestCoversTheSuffixOfTheSettings)
{
    Settings::instance().set("passwordSuffix", "bc");
    EXPECT_EQ(KivPasswordUtil::hash("a"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(KivUtils, ChecksEmailAddressesAndPhoneNumbers)
{
    for (const auto* good : { "a@b.co", "1.x+y@mail.example.info", "a@_@b.c_9" })
        EXPECT_TRUE(KivUtils::isValidEmailAddress(good)) << good;
    for (const auto* bad : { "", "a@b.c", "_a@b.co", "a@b.museum", "a@.co", "a@-b.co", "a.co", "a\n@b.co", "a@b.co " })
        EXPECT_FALSE(KivUtils::isValidEmailAddress(bad)) << bad;

    for (const auto* good : { "123", "+33 (0)1-23" })
        EXPECT_TRUE(KivUtils::isValidPhoneNumber(good)) << good;
    for (const auto* bad : { "", "12", "+12", "1+23", "123a" })
        EXPECT_FALSE(KivUtils::isValidPhoneNumber(bad)) << bad;
}

}
}
