#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/UserService.h"
#include "platform/Files.h"
#include "support/LibraryTest.h"

namespace ombrix {
namespace {

using UnconfiguredTest = PlatformTest;

TEST_F(UnconfiguredTest, OnlyWhatNeedsNoConfigurationWorks)
{
    EXPECT_THAT(Kiv::me, testing::ThrowsMessage<std::logic_error>("call .config before using any services."));
    EXPECT_EQ(Kiv::authToken() + Kiv::clientVersion() + Kiv::environment(), "");
    EXPECT_TRUE(Kiv::configured().hasFailed());
}

using StartUpTest = LibraryTest;

TEST_F(StartUpTest, AFreshInstallHasNobodyAndIsConfiguredOnce)
{
    EXPECT_EQ(await(Kiv::configured()), nullptr);
    EXPECT_FALSE(Kiv::initialize().isComplete());
    EXPECT_THAT([this] { Kiv::config(libraryOptions()); },
        testing::ThrowsMessage<std::logic_error>("Kiv should be accessed only in a static way."));
}

TEST_F(StartUpTest, RestoresThePlayerAndTheirRecordsWithoutAServer)
{
    const auto player = signUpHere("ada");
    const auto host = Kiv::app()->host();
    backend.setReachable(false);
    Kiv::storage().remove("kivMyUserData.amf");
    restart();

    const auto me = await(Kiv::configured());
    ASSERT_TRUE(me);
    EXPECT_EQ(me, Kiv::me());
    EXPECT_EQ(me->profile()->userName(), "ada");
    EXPECT_EQ(intAt(me->purchasedItems(), "coins"), 100);
    EXPECT_EQ(Kiv::authToken(), player.token);
    EXPECT_EQ(Kiv::app()->host(), host);
    EXPECT_TRUE(Kiv::initialize().hasSucceeded());
}

TEST_F(StartUpTest, ARestoredProfileThatTheServerSendsAgainUnchangedIsNotWrittenAgain)
{
    signUpHere("ada");
    const auto record = Json::parse(R"({"userId": "7", "username": "bo", "lastConnection": {"Ombrix": 1781092800}})");
    Kiv::userService().processProfileData(record);
    settle();
    restart();

    int updates = 0;
    Kiv::store().updated<KivProfile>().add(this, [&](const Ref<KivProfile>&) { ++updates; });
    const auto profile = Kiv::userService().processProfileData(record);
    Kiv::signalQueue().releaseSignalDispatchQueue();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(profile->lastTimeHasUsedApp("Ombrix"), 1781092800);

    Kiv::userService().processProfileData(Json::parse(R"({"userId": "7", "lastConnection": {"Ombrix": 1781096400}})"));
    Kiv::signalQueue().releaseSignalDispatchQueue();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(profile->lastTimeHasUsedApp("Ombrix"), 1781096400);
}

TEST_F(StartUpTest, ADamagedDatabaseGivesAnEmptyCacheAndThePlayerOfTheUserFile)
{
    const auto file = Kiv::storage().resolvePath("data.db");
    const std::pair<const char*, std::function<void()>> damages[] = {
        { "wrong version", [] { Kiv::storage().storeText("dataVersion.txt", "5"); } },
        { "unknown kind",
            [this] {
                await(LocalDatabase::instance().executeStatement("UPDATE table_KivApp SET fullTypeName = 'Gone'"));
            } },
        { "truncated", [&] { resize_file(file, file_size(file) / 2); } },
        { "garbage", [&] { ASSERT_TRUE(files::write(file, std::string(9000, 'x'))); } },
        { "cannot be opened", [&] { remove(file), create_directory(file); } },
    };
    const auto player = signUpHere("ada");
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage();
        restart();

        EXPECT_EQ(Kiv::authToken(), player.token);
        EXPECT_EQ(Kiv::app()->host(), "");
        EXPECT_FALSE(Kiv::initialize().isComplete());
        initClient();
        EXPECT_TRUE(Kiv::initialize().hasSucceeded());
    }
}

}
}
