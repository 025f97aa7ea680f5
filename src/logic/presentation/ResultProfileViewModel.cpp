/*
 * Presents one player of a quiz, taking names, pictures and ids from a profile and scores from the
 * shared quiz record. The side is fixed at construction, yet the scores follow the record.
 */
#include "logic/presentation/ResultProfileViewModel.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/Game.h"
#include "logic/controller/QuizController.h"
#include "logic/model/GameRecord.h"
#include "logic/presentation/UIUtils.h"

namespace ombrix {

namespace {

constexpr int BOT_DESTINATION_XP = 6800;

}

// The opponent is the one that QuizController holds at this moment, so it must be known there
// before this is made.
ResultProfileViewModel::ResultProfileViewModel(Ref<const QuizViewData> data, bool isUser)
    : _data(std::move(data))
    , _isUser(isUser)
    , _profile(isUser ? Kiv::me()->profile() : QuizController::instance().getOpponentProfile())
{
}

std::string ResultProfileViewModel::id() const
{
    return _profile->id();
}

std::string ResultProfileViewModel::displayName() const
{
    return UIUtils::cutNameIfNecessary(_profile->anonName());
}

std::string ResultProfileViewModel::highResProfilePicture() const
{
    return UIUtils::convertToHighResPicture(_profile->pictureURL());
}

std::string ResultProfileViewModel::facebookId() const
{
    return _profile->facebookID();
}

Ref<KivUser> ResultProfileViewModel::user() const
{
    return _profile->user();
}

int ResultProfileViewModel::getOpponentXpForDestination(const std::string& destinationId) const
{
    // The bot has the same XP at every destination, and its game record is not consulted.
    if (id() == Game::config().BOT_ID)
        return BOT_DESTINATION_XP;
    const auto player = user();
    // A profile without a user has no record to read and counts as 0.
    return player ? countOf(GameRecord::of(*player).currentXPPerDestination, destinationId) : 0;
}

}
