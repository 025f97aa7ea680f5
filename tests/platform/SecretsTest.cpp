/*
 * Covers what keeps private data private: files that only their owner can open, values sealed for
 * one profile, and texts masked by the names of their fields. Sealing is tested across a restart
 * and a change of profile, as the ability to unseal must last through the first and end with the
 * second. Masking needs no services, so it has no fixture.
 */
#include "platform/Secrets.h"

#include "platform/Files.h"
#include "platform/SecretMasking.h"
#include "support/PlatformTest.h"

namespace ombrix {
namespace {

namespace fs = std::filesystem;

using FilesTest = PlatformTest;
using SecretsTest = PlatformTest;

TEST_F(FilesTest, AreReplacedWholeAndClosedToOtherUsers)
{
    const auto file = directory.path() / "outer/inner/file";
    ASSERT_TRUE(files::write(file, "a longer first value"));
    // The second value is shorter, so a remainder of the first would show. Its length is given
    // because the literal would otherwise end at the null character.
    ASSERT_TRUE(files::write(file, std::string("a\0b", 3)));

    EXPECT_EQ(files::read(file), std::string("a\0b", 3));
    // Neither folder existed before, so the write also had to create both with rights for the
    // owner alone.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(directory.path() / "outer").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
}

TEST_F(FilesTest, AFailedWriteSaysSoAndLeavesNoDraft)
{
    const auto folder = directory.path() / "outer/taken";
    ASSERT_TRUE(files::makeFolder(folder));

    // The target is a folder, which a file cannot replace.
    EXPECT_FALSE(files::write(folder, "value"));
    EXPECT_FALSE(files::read(folder));
    // Only the folder itself is left; a draft beside it would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.parent_path()), {}), 1);
}

TEST_F(SecretsTest, OnlyTheSameProfileUnsealsAndOnlyWhatIsUnaltered)
{
    const auto sealed = Secrets::instance().seal("my token");
    // These characters can stand in an address or a file name without being escaped.
    EXPECT_THAT(sealed, testing::MatchesRegex("[-_0-9A-Za-z]+"));
    // Sealing the same text twice gives different results, so equal secrets cannot be recognised
    // by their seals.
    EXPECT_NE(sealed, Secrets::instance().seal("my token"));
    EXPECT_EQ(Secrets::instance().unseal(Secrets::instance().seal("")), "");

    restart();
    EXPECT_EQ(Secrets::instance().unseal(sealed), "my token");
    auto altered = sealed;
    // The new character is again a valid one and sure to differ, so the refusal comes from the
    // check of the content and not from the spelling.
    altered[60] = altered[60] == 'A' ? 'B' : 'A';
    // One changed character, a seal cut short, nothing at all, and characters that no seal
    // contains.
    for (const auto& bad : { altered, sealed.substr(0, 44), std::string(), std::string(80, '!') })
        EXPECT_FALSE(Secrets::instance().unseal(bad)) << bad;

    switchProfile("other");
    EXPECT_FALSE(Secrets::instance().unseal(sealed));
}

TEST(SecretMasking, HidesSecretsWhereverTheyStand)
{
    // A number is masked as well, but a null stays, as it gives nothing away. A list is replaced
    // whole, and JSON within a JSON string is searched with its escapes kept. The word in an
    // ordinary sentence is left alone. In the last case the text breaks off within a secret, so
    // everything from there to the end is masked.
    const std::pair<const char*, const char*> cases[] = {
        { R"({"authToken":"s","n":1,"fbToken":null})", R"({"authToken":"***","n":1,"fbToken":null})" },
        { R"({"apps":[{"token" : "a\"b"}],"subscribeKey":12})", R"({"apps":[{"token":"***"}],"subscribeKey":"***"})" },
        { R"({"text":"{\"emailToken\":\"s\"}"})", R"({"text":"{\"emailToken\":\"***\"}"})" },
        { R"({"text":"a token of thanks"})", R"({"text":"a token of thanks"})" },
        { R"({"channel":{"channelNames":["c1","c2"]}})", R"({"channel":{"channelNames":"***"}})" },
        { "https://host/list?authToken=s&v=1&deviceToken=s", "https://host/list?authToken=***&v=1&deviceToken=***" },
        { R"({"id":1,"passwordHash":"cut sho)", R"({"id":1,"passwordHash***)" },
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(maskSecrets(text), masked);

    // A field is masked whole if its name calls for it; otherwise its value is searched like any
    // other text.
    EXPECT_EQ(maskSecretFields({ { "newPasswordHash", "s" }, { "data", R"({"token":"s"})" } }),
        (FormFields { { "newPasswordHash", "***" }, { "data", R"({"token":"***"})" } }));
}

}
}
