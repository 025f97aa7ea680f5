/*
 * Draws one language row and looks up the name to show for its id. The tick is set from outside: a
 * row starts without one and knows nothing of the others.
 */
#include "ui/settings/LanguageItemView.h"

#include "logic/presentation/FontManager.h"

#include <array>

namespace ombrix {

namespace {

constexpr int EMPTY_FRAME = 1;
constexpr int TICKED_FRAME = 2;

// The count must follow the entries: too many do not compile, too few leave empty pairs at the
// end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> HUMAN_READABLE_LANG { {
    { "de", "Deutsch" },
    { "en", "English" },
    { "es", "Español" },
    { "fr", "Français" },
    { "id", "Bahasa Indonesia" },
    { "it", "Italiano" },
    { "ja", "日本語" },
    { "ko", "한국말" },
    { "nl", "Nederlands" },
    { "pt", "Português" },
    // With its two stress marks, each a combining accent.
    { "ru", "ру\u0301сский язы\u0301к" },
    { "tr", "Türkçe" },
    { "zh", "简体字" },
} };

}

LanguageItemView::LanguageItemView(std::string languageId)
    : MovieClip("settings.LanguageItem")
    , _lang(std::move(languageId))
{
    setTouchChildren(false);
    FontManager::setFormatedText(textField("selectedLanguage"), humanReadableName(_lang));
    setTicked(false);
}

void LanguageItemView::setTicked(bool isTicked)
{
    clip("checkmark")->gotoAndStop(isTicked ? TICKED_FRAME : EMPTY_FRAME);
}

std::string_view LanguageItemView::humanReadableName(std::string_view languageId)
{
    // "fr" gives "Français", while an unlisted "sv" comes back as "sv". That result points into
    // the caller's own text, which must outlive it.
    const auto found
        = std::ranges::find(HUMAN_READABLE_LANG, languageId, &decltype(HUMAN_READABLE_LANG)::value_type::first);
    return found == HUMAN_READABLE_LANG.end() ? languageId : found->second;
}

}
