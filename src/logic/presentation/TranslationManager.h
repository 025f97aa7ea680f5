#pragma once

#include "base/Json.h"
#include "base/Scope.h"
#include "base/Signal.h"

#include <array>
#include <filesystem>
#include <map>

namespace ombrix {

class TextField;

/// The texts of the interface by id, in the current language or else in English. See assets/lang/README.md.
///
///     TranslationManager::setText(clip->textField("level"), "LEVEL_NB_LABEL", { { "nb", level } });
class TranslationManager : public Singleton<TranslationManager> {
public:
    static constexpr std::array<std::string_view, 13> SUPPORTED_LOCALE
        = { "de", "en", "es", "fr", "it", "ja", "pt", "nl", "tr", "id", "ko", "ru", "zh" };
    static constexpr auto DEFAULT_LOCALE = "en";

    /// What stands for each "{name}" of a text.
    using Values = std::vector<std::pair<std::string, Json>>;

    TranslationManager();
    /// The folder holds one folder of tables for each language.
    explicit TranslationManager(std::filesystem::path folder);

    /// Imports the language, the one that the settings name, and gives the symbols their words.
    static void initialize(std::string_view language);

    /// The supported language that serves a device's or a player's: "zh" for "zh-TW", "en" for an unknown one.
    static std::string supportedLocaleFor(std::string_view locale);

    /// Empty before the first import.
    static const std::string& getCurrentLocale() { return instance()._locale; }
    /// What dates are written in: the device's locale, such as "pt-BR", while the device speaks the current language,
    /// else the language alone.
    static std::string writingLocale();
    static void importTextForLocale(std::string_view locale);
    /// After the texts of another language have come in, so that what shows them can show them again.
    static Signal<>& localeChanged() { return instance()._localeChanged; }

    /// An id that no table holds is its own text, with a warning.
    static std::string getText(std::string_view id, const Values& values = {});

    /// A single line that overflows a field of fixed size is set a little smaller. The field may be null.
    static void setText(const Ref<TextField>& field, std::string_view id, const Values& values = {});

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    Table readTable(std::string_view locale) const;
    std::string lookUp(std::string_view id) const;

    std::filesystem::path _folder;
    std::string _locale;
    Table _table;
    Table _defaultTable;
    Signal<> _localeChanged;
};

}
