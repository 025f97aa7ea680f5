/*
 * Loads the texts of a language from XML files and serves them by id, with placeholders filled in.
 * A lookup goes from the current table to the default one and ends with the id itself, so a
 * missing text shows up as its key. All static methods work on the one instance, and
 * importTextForLocale() must have run before they can find any text. Changing the locale replaces
 * the table, tells the fonts and then notifies listeners.
 */
#include "logic/presentation/TranslationManager.h"

#include "base/Installation.h"
#include "base/Lists.h"
#include "logic/Logger.h"
#include "logic/presentation/FontManager.h"
#include "platform/Device.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolLibrary.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <set>

namespace ombrix {

namespace {

constexpr auto LOG_TITLE = "TranslationManager";
constexpr double OVERFLOW_SHRINK = 4;

// The set sorts the paths, which fixes the order of reading. That matters because a later file
// overrides an earlier one.
std::set<std::filesystem::path> tableFiles(const std::filesystem::path& folder)
{
    std::set<std::filesystem::path> files;
    // With an error code, a folder that cannot be opened yields no files instead of an exception.
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noSuchFolder)) {
        if (entry.path().extension() == ".xml")
            files.insert(entry.path());
    }
    return files;
}

/// In one pass, so that a value that looks like a placeholder, as a player's name may, stays as it is.
std::string fill(std::string text, const TranslationManager::Values& values)
{
    for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at)) {
        const auto end = text.find('}', at);
        // An opening brace that is never closed ends the work, and the rest of the text stays as
        // written.
        if (end == std::string::npos)
            break;
        const auto value = std::ranges::find(
            values, text.substr(at + 1, end - at - 1), &TranslationManager::Values::value_type::first);
        if (value == values.end()) {
            // An unknown placeholder is kept, and the search goes on just behind its brace. In "{a
            // {name}" the key "a {name" is not found, but "{name}" still is.
            ++at;
            continue;
        }
        const auto replacement = toText(value->second);
        text.replace(at, end + 1 - at, replacement);
        // Skipping the inserted value keeps it from being searched. In "Hi {name}" with the value
        // "{x}", the search goes on at 3 + 3 = 6.
        at += replacement.size();
    }
    return text;
}

}

TranslationManager::TranslationManager()
    : TranslationManager(assetsDirectory() / "lang")
{
}

TranslationManager::TranslationManager(std::filesystem::path folder)
    : _folder(std::move(folder))
{
}

void TranslationManager::initialize(std::string_view language)
{
    // The tables come first, so that the translator has texts to give as soon as the symbols call
    // it.
    importTextForLocale(language);
    SymbolLibrary::instance().setTranslator([](const std::string& id) { return getText(id); });
}

std::string TranslationManager::supportedLocaleFor(std::string_view locale)
{
    // Both Chinese locales share one table. Any other locale must be listed as it stands, or the
    // default is used.
    if (locale == "zh-CN" || locale == "zh-TW")
        return "zh";
    return includes(SUPPORTED_LOCALE, locale) ? std::string(locale) : DEFAULT_LOCALE;
}

std::string TranslationManager::writingLocale()
{
    const auto& device = Device::instance().facts();
    // When the game runs in the device's own language, the device's locale is returned, which may
    // name a region too. Otherwise it is the game's locale.
    return supportedLocaleFor(device.language) == getCurrentLocale() ? device.locale : getCurrentLocale();
}

void TranslationManager::importTextForLocale(std::string_view locale)
{
    auto& self = instance();
    auto supported = supportedLocaleFor(locale);
    // Importing the present locale again reads nothing and notifies nobody.
    if (supported == self._locale)
        return;

    // This must be noted before _locale is set, because an empty _locale is the mark of the first
    // import.
    const bool isFirstImport = self._locale.empty();
    self._locale = std::move(supported);
    self._table = self.readTable(self._locale);
    // The default table is read once and kept through later changes of language.
    if (isFirstImport)
        self._defaultTable = self._locale == DEFAULT_LOCALE ? self._table : self.readTable(DEFAULT_LOCALE);
    Fonts::instance().setLanguage(self._locale);
    // This comes last, so that listeners already find the new texts and font language.
    self._localeChanged.dispatch();
}

TranslationManager::Table TranslationManager::readTable(std::string_view locale) const
{
    Table table;
    for (const auto& file : tableFiles(_folder / locale)) {
        const auto name = fmt::format("{}/{}", locale, file.filename().string());
        pugi::xml_document document;
        // A file with an error is logged but not skipped: the entries that were parsed before the
        // error are still taken.
        if (const auto parsed = document.load_file(file.c_str()); !parsed)
            Logger::error(LOG_TITLE, fmt::format("{}: {}", name, parsed.description()));
        for (const auto entry : document.child("xml").children("string")) {
            const auto* id = entry.attribute("id").value();
            // Of two entries with one id the later wins, and the clash is logged.
            if (!table.insert_or_assign(id, entry.text().get()).second)
                Logger::error(LOG_TITLE, fmt::format("{}: {} is defined twice", name, id));
        }
    }
    return table;
}

std::string TranslationManager::lookUp(std::string_view id) const
{
    const auto textIn = [&](const Table& table) {
        const auto found = table.find(id);
        return found == table.end() ? std::string() : found->second;
    };

    // An empty entry counts as missing, so a text left blank in a translation falls back to the
    // default language.
    if (auto text = textIn(_table); !text.empty())
        return text;
    Logger::warn(LOG_TITLE,
        fmt::format("no entry for key: {id}, locale: {locale}, looking up in the default locale", fmt::arg("id", id),
            fmt::arg("locale", _locale)));

    if (auto text = textIn(_defaultTable); !text.empty())
        return text;
    Logger::warn(LOG_TITLE,
        fmt::format("no entry for key: {id}, default locale: {default}, returning the key", fmt::arg("id", id),
            fmt::arg("default", DEFAULT_LOCALE)));
    return std::string(id);
}

std::string TranslationManager::getText(std::string_view id, const Values& values)
{
    return fill(instance().lookUp(id), values);
}

void TranslationManager::setText(const Ref<TextField>& field, std::string_view id, const Values& values)
{
    // The text must be in the field before its width can be measured below. This call accepts a
    // null field, hence the check that follows.
    FontManager::setFormatedText(field, getText(id, values));
    // Only a single line in a field of fixed size is shrunk, and only by one step: size 30 becomes
    // 26, and the width is not measured again.
    if (field && field->autoSize() == AutoSize::None && !field->isMultiline() && field->textWidth() > field->width())
        field->setFormat({ .size = field->defaultFormat().size - OVERFLOW_SHRINK });
}

}
