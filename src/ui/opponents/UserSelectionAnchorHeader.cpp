#include "ui/opponents/UserSelectionAnchorHeader.h"

#include "base/Text.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/symbols/MovieClip.h"

#include <cctype>

namespace ombrix {

namespace {

/// Only a to z become capitals.
std::string toTitleCase(std::string_view text)
{
    std::string title = toLower(text);
    bool startsWord = true;
    for (char& letter : title) {
        if (startsWord && letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
        startsWord = std::isspace(static_cast<unsigned char>(letter));
    }
    return title;
}

}

void UserSelectionAnchorHeader::setModel(Section section)
{
    if (std::exchange(_section, section) == section)
        return;
    removeChildren();
    if (section == TOP) {
        add<MovieClip>("opponentSelection.TopFrameHeader");
        return;
    }

    const auto title = add<MovieClip>("opponentSelection.DefaultFrameHeader")->textField("inviteToKV");
    if (section == MIDDLE)
        TranslationManager::setText(title, "INVITE_KESTROVA_LABEL");
    else
        FontManager::setFormatedText(title, toTitleCase(TranslationManager::getText("CURRENT_GAMES_LABEL")));
}

}
