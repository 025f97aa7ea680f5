/*
 * Words the heading of a group of opponents by its type; a type other than win or tie reads as
 * lost.
 */
#include "ui/weekly/WeeklyViewModels.h"

#include "logic/presentation/TranslationManager.h"

namespace ombrix {

std::string OpponentAnchorViewModel::description() const
{
    const auto* id = _type == WIN ? "WEEKLY_RESULT_GAMES_WON_DESC"
        : _type == TIE            ? "WEEKLY_RESULT_GAMES_TIED_DESC"
                                  : "WEEKLY_RESULT_GAMES_LOST_DESC";
    return TranslationManager::getText(id, { { "nb", _numberOfOpponents } });
}

}
