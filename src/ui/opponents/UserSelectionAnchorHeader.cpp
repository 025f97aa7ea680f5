/*
 * Swaps the row's clip when it is given another section; the top one has a clip of its own, while
 * the other two share one and differ in their title.
 */
#include "ui/opponents/UserSelectionAnchorHeader.h"

#include "logic/presentation/TranslationManager.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

void UserSelectionAnchorHeader::setModel(Section section)
{
    // _section starts empty, so the first call draws whichever section comes.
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
        TranslationManager::setText(title, "CURRENT_GAMES_TITLE");
}

}
