/*
 * Stores values as JSON objects, text and raw bytes, then reads them back after a restart, a
 * damaged file or a failed write. The fixture is PlatformTest under another name, which supplies
 * restart, settle, the device and the log. Failed stores and unreadable files raise no exception
 * here, so the tests pair a read with a count of log lines.
 */
#include "managers/StorageManager.h"

#include "platform/Files.h"
#include "support/PlatformTest.h"

namespace ombrix {

using GameStorage = PlatformTest;

TEST_F(GameStorage, KeepsEachFormAcrossRuns)
{
    const Json object = { { "lang", "fr" }, { "ids", { 1, 2.5 } } };
    const std::string text(300, 'x');
    StorageManager().storeObject("object", object);
    StorageManager().storeText("text", text);
    StorageManager().storeText("empty", "");
    restart();

    StorageManager storage;
    EXPECT_EQ(storage.loadObject("object"), object);
    EXPECT_EQ(storage.loadText("text"), text);
    // Text is stored behind a two-byte length, high byte first: 0x01 and 0x2C give 1 * 256 + 44 =
    // 300.
    EXPECT_EQ(storage.loadBytes("text"), "\x01\x2C" + text);
    EXPECT_EQ(storage.loadText("empty"), "");
}

TEST_F(GameStorage, TellsAMissingFileFromAnUnreadableOne)
{
    StorageManager storage;
    EXPECT_EQ(storage.loadObject("key"), Json());
    EXPECT_EQ(storage.loadText("key"), std::nullopt);
    EXPECT_THAT(log, testing::IsEmpty());

    // Read as text, "ga" is a length of 26465 with five bytes behind it. The result is nullopt, as
    // for a missing file, so only the log tells the two apart.
    storage.storeBytes("key", "garbage");
    EXPECT_EQ(storage.loadObject("key"), Json::object());
    EXPECT_EQ(storage.loadText("key"), std::nullopt);
    EXPECT_EQ(countLogged("[Error] - Cannot parse the file key - file wa"), 2);
}

TEST_F(GameStorage, KeepsTheOldValueWhenAStoreFails)
{
    StorageManager storage;
    storage.storeText("key", "old");
    // One character more than a two-byte length can express, whose limit is 65,535.
    storage.storeText("key", std::string(65'536, 'x'));

    EXPECT_EQ(storage.loadText("key"), "old");
    EXPECT_EQ(countLogged("[Error] - Not enough Space key - Cannot store data"), 1);
}

TEST_F(GameStorage, SaysThatItStoredOnlyOnceTheFileIsWritten)
{
    StorageManager storage;
    storage.storeText("kept", "value");
    EXPECT_EQ(countLogged("Store"), 0);
    settle();
    EXPECT_EQ(countLogged("[Info] - Store - kept"), 1);

    // A file where the folder should be: no write can succeed.
    const auto folder = storage.resolvePath("kept").parent_path();
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(files::write(folder, "a file, not a folder"));
    storage.storeText("lost", "value");
    settle();
    EXPECT_EQ(countLogged("Store - lost"), 0);
    EXPECT_EQ(countLogged("[Error] - Not enough Space lost - Cannot store data"), 1);
}

TEST_F(GameStorage, StaysInThePlatformsFolderWhateverTheKey)
{
    for (const auto& [facts, folder] : { std::pair(iphone(), "Ombrix"), { android(), "Ombrix-simulator" } }) {
        device = facts;
        restart();
        // With std::filesystem an absolute right-hand side replaces the left when paths are
        // joined, so "/etc/passwd" would leave the folder if it were simply appended.
        for (const auto* key : { "user.txt", "../user.txt", "/etc/passwd" })
            EXPECT_EQ(StorageManager().resolvePath(key).parent_path(), Device::instance().cacheDirectory() / folder);
    }
}

}
