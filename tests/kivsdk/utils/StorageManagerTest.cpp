#include "kivsdk/utils/StorageManager.h"

#include "platform/Files.h"
#include "support/PlatformTest.h"

namespace ombrix {
namespace {

class DefaultStorageTest : public PlatformTest {
protected:
    static IStorageManager& storage() { return kivsdk::StorageManager::instance(); }
};

TEST_F(DefaultStorageTest, GivesValuesBackAfterARestartButOnlyAsTheirOwnKind)
{
    const Json object = { { "ids", { 1, 2 } } };
    storage().storeText("text", "");
    storage().storeBytes("bytes", "\xFF\xFE");
    storage().storeObject("object", object);
    restart();

    EXPECT_EQ(storage().loadText("text"), "");
    EXPECT_EQ(storage().loadBytes("bytes"), "\xFF\xFE");
    EXPECT_EQ(storage().loadObject("object"), object);
    EXPECT_FALSE(storage().loadText("object"));

    storage().remove("object");
    EXPECT_TRUE(storage().loadObject("object").is_null());
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(DefaultStorageTest, LogsWhatItCannotReadOrWrite)
{
    storage().storeObject("cut", { { "name", "value" } });
    std::filesystem::resize_file(storage().resolvePath("cut"), 6);
    ASSERT_TRUE(files::write(storage().resolvePath("garbage"), "garbage"));
    ASSERT_TRUE(files::makeFolder(storage().resolvePath("blocked")));

    EXPECT_TRUE(storage().loadObject("cut").is_null());
    EXPECT_FALSE(storage().loadText("garbage"));
    storage().storeText("blocked", "text");
    settle();

    EXPECT_EQ(countLogged("(file corrupted)."), 2);
    EXPECT_EQ(log.back(),
        R"([Error][KivSdk] - Failed to store local data - Not enough space to store local file for key "blocked")");
}

TEST_F(DefaultStorageTest, NoKeyLeavesTheFolder)
{
    for (const auto* key : { "../secrets.key", "/etc/passwd", "..", "" }) {
        storage().storeText(key, key);
        EXPECT_EQ(storage().loadText(key), key);
        EXPECT_EQ(canonical(storage().resolvePath(key)).parent_path(), canonical(Device::instance().cacheDirectory()));
    }
}

TEST_F(DefaultStorageTest, ASealedValueIsNotInItsFile)
{
    const Json me = { { "authToken", "top-secret" } };
    storage().storeSealed("me", me);
    storage().storeBytes("plain", toJsonText(me));
    restart();

    EXPECT_EQ(storage().loadSealed("me"), me);
    EXPECT_THAT(files::read(storage().resolvePath("me")).value(), testing::Not(testing::HasSubstr("top-secret")));
    EXPECT_TRUE(storage().loadSealed("plain").is_null());
    EXPECT_TRUE(storage().loadSealed("missing").is_null());
}

}
}
