#include "base/Installation.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "platform/symbols/EmbeddedFonts.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/PlatformTest.h"

namespace ombrix {

using ShippedTexts = PlatformTest;

TEST_F(ShippedTexts, AreWellFormedAndDefineNoIdTwice)
{
    for (const auto locale : TranslationManager::SUPPORTED_LOCALE)
        TranslationManager::importTextForLocale(locale);
    EXPECT_THAT(log, testing::IsEmpty());
}

class Texts : public PlatformTest {
protected:
    void installServices(Scope& scope) override
    {
        PlatformTest::installServices(scope);
        scope.install<TranslationManager>(installationDirectory() / "fixtures/lang");
        embedFonts();
        TranslationManager::initialize();
    }

    static Ref<TextField> field(std::string font, double width = 600)
    {
        return make<TextField>(
            TextFormat { .font = std::move(font), .size = 30, .color = 0x123456 }, Size { width, 40 });
    }
};

TEST_F(Texts, StartInTheLanguageThatServesTheDevice)
{
    for (const auto& [language, hello] : { std::pair("fr", "Bonjour"), { "pl", "Hello" }, { "zh-TW", "你好" } }) {
        device.language = language;
        restart();
        EXPECT_EQ(TranslationManager::getText("HELLO"), hello);
        EXPECT_EQ(SymbolLibrary::instance().translate("HELLO"), hello);
    }
    EXPECT_EQ(countLogged("[Error] - TranslationManager - zh/quiz.xml: HELLO is defined twice"), 1);
}

TEST_F(Texts, FallBackToEnglishAndThenToTheId)
{
    TranslationManager::importTextForLocale("fr");

    EXPECT_EQ(TranslationManager::getText("BYE"), "Bye");
    EXPECT_EQ(TranslationManager::getText("NOPE"), "NOPE");
    EXPECT_THAT(log,
        testing::ElementsAre(
            "[Warn] - TranslationManager - no entry for key: BYE, locale: fr, looking up in the default locale",
            "[Warn] - TranslationManager - no entry for key: NOPE, locale: fr, looking up in the default locale",
            "[Warn] - TranslationManager - no entry for key: NOPE, default locale: en, returning the key"));
}

TEST_F(Texts, FillEveryPlaceholderThatHasAValueAndTakeValuesLiterally)
{
    EXPECT_EQ(
        TranslationManager::getText("ROUND", { { "name", "{nb}" }, { "nb", 3.0 } }), "Round 3 of {total}: {nb}, 3!");
}

TEST_F(Texts, ShrinkOnceWhenTheyOverflowASingleLine)
{
    const auto narrow = field("FreightSans Bold", 80);
    TranslationManager::setText(narrow, "ROUND");
    TranslationManager::setText(narrow, "ROUND");
    EXPECT_EQ(narrow->formatAt(0).size, 26);

    TranslationManager::setText(narrow, "BYE");
    EXPECT_EQ(narrow->formatAt(0).size, 30);

    narrow->setMultiline(true);
    TranslationManager::setText(narrow, "ROUND");
    EXPECT_EQ(narrow->formatAt(0).size, 30);
}

TEST_F(Texts, LeaveAFontForGoodWhenItLacksACharacter)
{
    const auto name = field("FreightSans Bold");
    FontManager::setFormatedText(name, "Zoé\nMüller");
    EXPECT_EQ(name->formatAt(0).font, "FreightSans Bold");

    const TextFormat deviceBold = { .size = 30, .color = 0x123456, .bold = true };
    FontManager::setFormatedText(name, "さくら");
    EXPECT_EQ(name->formatAt(0), deviceBold);
    FontManager::setFormatedText(name, "Zoé");
    EXPECT_EQ(name->formatAt(0), deviceBold);
}

}
