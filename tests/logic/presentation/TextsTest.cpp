#include "base/Installation.h"
#include "logic/constant/SouvenirConstants.h"
#include "logic/controller/SettingsController.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/SouvenirViewModel.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "platform/symbols/EmbeddedFonts.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/PlatformTest.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <fstream>
#include <regex>
#include <set>

namespace ombrix {

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string id;
    std::string text;
};

/// A table's file, in document order.
std::vector<Entry> entriesOf(const fs::path& file)
{
    pugi::xml_document document;
    document.load_file(file.c_str());
    std::vector<Entry> entries;
    for (const auto& entry : document.child("xml").children("string"))
        entries.push_back({ entry.attribute("id").as_string(), entry.text().as_string() });
    return entries;
}

std::vector<fs::path> xmlFilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// What a translation must carry over from English: each {placeholder} and {marker}, each written line break, and
/// whether the text begins or ends with a blank, as "Next level: " does before its number.
std::multiset<std::string> marksOf(const std::string& text)
{
    static const std::regex MARK(R"(\{[^{}]*\}|\\+n)");
    std::multiset<std::string> marks(std::sregex_token_iterator(text.begin(), text.end(), MARK), {});
    if (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        marks.insert("a leading blank");
    if (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        marks.insert("a trailing blank");
    return marks;
}

std::string listed(const std::multiset<std::string>& marks)
{
    std::string list;
    for (const auto& mark : marks)
        list += (list.empty() ? "" : " ") + mark;
    return "[" + list + "]";
}

/// The build links the tables in from the checkout, so the code and the symbols lie beside them.
fs::path checkout()
{
    return fs::canonical(assetsDirectory() / "lang").parent_path().parent_path();
}

/// Every literal in the code that is shaped like an id: words in capitals joined by "_", of which the later ones may
/// be a souvenir's name, as in "SOUVENIR_worldMap_TITLE", and a blank at the end, as in "OK_LABEL ". Only the layers
/// that can reach the tables are read.
std::set<std::string> idsNamedByTheCode()
{
    static const std::regex LITERAL(R"re("([A-Z][A-Z0-9]*(?:_[A-Za-z0-9]+)* ?)")re");
    std::set<std::string> ids;
    for (const auto* layer : { "logic", "managers", "ui", "app" }) {
        for (const auto& entry : fs::recursive_directory_iterator(checkout() / "src" / layer)) {
            std::ifstream source(entry.path());
            for (std::string line; std::getline(source, line);) {
                if (const auto start = line.find_first_not_of(' ');
                    start != std::string::npos && line.compare(start, 2, "//") == 0)
                    continue;
                for (std::sregex_iterator match(line.begin(), line.end(), LITERAL), end; match != end; ++match) {
                    if (match->length(1) >= 3)
                        ids.insert(match->str(1));
                }
            }
        }
    }
    return ids;
}

std::set<std::string> idsNamedByTheSymbols()
{
    std::set<std::string> ids;
    for (const auto& file : xmlFilesIn(checkout() / "assets" / "symbols")) {
        pugi::xml_document document;
        document.load_file(file.c_str());
        for (const auto& node : document.select_nodes("//*[@say]")) {
            // A component's own default, or the id that its user gives it.
            const std::string id = node.node().attribute("say").as_string();
            if (!id.empty() && !id.starts_with('{'))
                ids.insert(id);
        }
    }
    return ids;
}

/// Literals of the code that are shaped like ids but are none.
const std::set<std::string> NOT_IDS = {
    // The looks of a match's row on the home screen.
    "BLOCKED_MODE",
    "DELETE_MODE",
    "GAME_OVER_MODE",
    // Error codes of the back-ends: their pop-ups take the texts of their own ids.
    "CANCELLED_BY_USER",
    "DEPRECATED_VERSIOn",
    "MATCHING_FAILED",
    "USER_NOT_FOUND",
    // Methods of the social network's requests, and where signing in once keeps its state.
    "DELETE",
    "GET",
    "POST",
    "SSO",
    // A smiley as players type it, and the destination that a profile shows before the catalogue has loaded.
    "T_T",
    "USA",
};

/// Ids that the code puts together at run time. The souvenirs' are checked through the souvenirs themselves.
const std::set<std::string> BUILT_IDS = {
    // The family's other apps in the settings: each app's name in capitals, then "_DESC".
    "CUBRANA_DESC",
    "GLIMMERAX_DESC",
    "MERROWIN_DESC",
    "PARLENDO_DESC",
};

}

using ShippedTexts = PlatformTest;

TEST_F(ShippedTexts, AreWellFormedAndDefineNoIdTwice)
{
    for (const auto locale : TranslationManager::SUPPORTED_LOCALE)
        TranslationManager::importTextForLocale(locale);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(ShippedTexts, HoldEveryEnglishIdInTheSameFileAndOrder)
{
    std::vector<std::string> faults;
    for (const auto& english : xmlFilesIn(assetsDirectory() / "lang" / "en")) {
        std::vector<std::string> ids;
        std::ranges::transform(entriesOf(english), std::back_inserter(ids), &Entry::id);
        for (const auto locale : TranslationManager::SUPPORTED_LOCALE) {
            const auto file = english.parent_path().parent_path() / locale / english.filename();
            std::vector<std::string> translated;
            std::ranges::transform(entriesOf(file), std::back_inserter(translated), &Entry::id);
            const auto where = fmt::format("{}/{}", locale, file.filename().string());
            const auto before = faults.size();
            for (const auto& id : ids) {
                if (std::ranges::find(translated, id) == translated.end())
                    faults.push_back(where + ": " + id + " is missing");
            }
            for (const auto& id : translated) {
                if (std::ranges::find(ids, id) == ids.end())
                    faults.push_back(where + ": " + id + " is not in English");
            }
            if (faults.size() == before && translated != ids)
                faults.push_back(where + ": the order differs from English");
        }
    }
    // A file that English lacks would be loaded, and its texts never asked for.
    const auto fileNamesIn = [](const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& file : xmlFilesIn(folder))
            names.insert(file.filename().string());
        return names;
    };
    const auto languages = assetsDirectory() / "lang";
    for (const auto locale : TranslationManager::SUPPORTED_LOCALE) {
        if (fileNamesIn(languages / locale) != fileNamesIn(languages / "en"))
            faults.push_back(fmt::format("{}: the files differ from English's", locale));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(ShippedTexts, KeepEveryPlaceholderAndMarkerOfEnglish)
{
    std::map<std::string, std::multiset<std::string>> english;
    for (const auto& file : xmlFilesIn(assetsDirectory() / "lang" / "en")) {
        for (const auto& [id, text] : entriesOf(file))
            english[id] = marksOf(text);
    }
    std::vector<std::string> faults;
    for (const auto locale : TranslationManager::SUPPORTED_LOCALE) {
        for (const auto& file : xmlFilesIn(assetsDirectory() / "lang" / locale)) {
            for (const auto& [id, text] : entriesOf(file)) {
                const auto marks = marksOf(text);
                if (english.contains(id) && marks != english[id])
                    faults.push_back(
                        fmt::format("{} {}: {} where English has {}", locale, id, listed(marks), listed(english[id])));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(ShippedTexts, NameTheGameAsItsPlayersKnowIt)
{
    std::vector<std::string> faults;
    for (const auto locale : TranslationManager::SUPPORTED_LOCALE) {
        for (const auto& file : xmlFilesIn(assetsDirectory() / "lang" / locale)) {
            for (const auto& [id, text] : entriesOf(file)) {
                if (text.find("Kestrova") != std::string::npos)
                    faults.push_back(fmt::format("{} {}", locale, id));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(ShippedTexts, NameTheTermsAlikeAtTheSignUpAndInTheSettings)
{
    // The line may shorten the name, and the privacy policy's may take another case there, as in Russian.
    for (const auto locale : TranslationManager::SUPPORTED_LOCALE) {
        TranslationManager::importTextForLocale(locale);
        const auto line = TranslationManager::getText("TOS_PP_LABEL");
        std::vector<std::string> links;
        static const std::regex LINK(R"(\{bold\}(.*?)\{/bold\})");
        for (std::sregex_iterator match(line.begin(), line.end(), LINK), end; match != end; ++match)
            links.push_back(match->str(1));
        ASSERT_EQ(links.size(), 2u) << locale;
        EXPECT_THAT(TranslationManager::getText("TERMS_OF_SERVICE_LABEL"), testing::StartsWith(links.front()))
            << locale;
    }
}

TEST_F(ShippedTexts, GiveTheLegalPageAndItsBandTwoHeadings)
{
    // The band stands right under the page's header, where the same words twice read as a slip.
    for (const auto locale : TranslationManager::SUPPORTED_LOCALE) {
        TranslationManager::importTextForLocale(locale);
        EXPECT_NE(TranslationManager::getText("LINKS_LABEL"), TranslationManager::getText("LEGAL_TERMS_LABEL"))
            << locale;
    }
}

TEST_F(ShippedTexts, HaveInEnglishEveryIdThatTheCodeOrTheSymbolsName)
{
    std::set<std::string> english;
    for (const auto& file : xmlFilesIn(assetsDirectory() / "lang" / "en")) {
        for (const auto& entry : entriesOf(file))
            english.insert(entry.id);
    }
    auto named = idsNamedByTheCode();
    named.merge(idsNamedByTheSymbols());
    named.insert(BUILT_IDS.begin(), BUILT_IDS.end());
    std::vector<std::string> missing;
    std::ranges::set_difference(named, english, std::back_inserter(missing));
    std::erase_if(missing, [](const auto& id) { return NOT_IDS.contains(id); });
    EXPECT_THAT(missing, testing::IsEmpty());

    TranslationManager::importTextForLocale("en");
    for (const auto& souvenir : SouvenirConstants::getData()) {
        const SouvenirViewModel model(souvenir, 0, 0);
        model.title();
        model.description();
        model.unlockedDescription();
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

class Texts : public PlatformTest {
protected:
    void installServices(Scope& scope) override
    {
        PlatformTest::installServices(scope);
        scope.install<TranslationManager>(installationDirectory() / "fixtures/lang");
        initFonts();
        TranslationManager::initialize(SettingsController::instance().getCurrentLanguageId());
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

TEST_F(Texts, WriteDatesInTheDevicesLocaleWhileTheDeviceSpeaksTheLanguage)
{
    device.language = "pt";
    device.locale = "pt-BR";
    restart();
    EXPECT_EQ(TranslationManager::writingLocale(), "pt-BR");
    TranslationManager::importTextForLocale("fr");
    EXPECT_EQ(TranslationManager::writingLocale(), "fr");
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
