/*
 * Supplies the profile screen with another user's scores, levels, liked images and souvenirs, and
 * passes its actions on to the controllers. start() remembers whose profile it is and requests the
 * user's data and the souvenirs separately, announcing each as it arrives. Scores, levels and
 * likes are read from the user service's cache at each call, whereas the souvenirs are kept here.
 */
#include "ui/profile/OpponentProfilePresenter.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/Game.h"
#include "logic/constant/PopUpInfoConstants.h"
#include "logic/controller/ChatController.h"
#include "logic/controller/ProfileController.h"
#include "logic/controller/SouvenirController.h"
#include "logic/model/GameRecord.h"
#include "logic/model/SouvenirProgress.h"
#include "logic/presentation/PopUpData.h"

namespace ombrix {

namespace {

// The members of another user's custom data that the profile reads.
constexpr auto HIGH_SCORE = "highScore";
constexpr auto WEEKLY_SCORE = "weeklyScore";
constexpr auto XP_BY_DESTINATION = "destination";
constexpr auto SCORE = "score";

// Lasts as long as the program, so shownData can return a reference to it when there is no user.
const Json NOTHING;

}

void OpponentProfilePresenter::start()
{
    const auto user = ProfileController::instance().getCurrentUser();
    // Set even when there is no user, so that a profile from an earlier start does not linger and
    // the getters find nothing.
    _profile = user ? user->profile() : nullptr;
    if (!user)
        return;

    // The result itself is not kept: the announcement tells listeners to ask the getters again,
    // and those read the cache.
    Kiv::userService().getUser(user->id(), true).onSuccess(this, [this] { announce(opponentDataLoaded); });
    SouvenirController::instance().getOpponentProgression(user).onSuccess(
        this, [this](const Ref<SouvenirProgress>& progress) {
            // Stored before the announcement, since listeners may call getSouvenirs at once.
            _souvenirProgress = progress;
            announce(souvenirLoaded);
        });
}

Ref<KivUser> OpponentProfilePresenter::shownUser() const
{
    // Looked up by id each time, so the getters see the user as the cache holds it now. It may be
    // null, before start() or for a user who is not cached.
    return _profile ? Kiv::userService().getCachedUserById(_profile->id()) : nullptr;
}

const Json& OpponentProfilePresenter::shownData(std::string_view key) const
{
    const auto user = shownUser();
    return user ? user->getData(key) : NOTHING;
}

std::vector<std::string> OpponentProfilePresenter::getLikedImages() const
{
    return toTexts(shownData(GameRecord::LIKED_IMAGES));
}

std::vector<std::string> OpponentProfilePresenter::getSouvenirs() const
{
    // Empty until the progress has arrived.
    return _souvenirProgress ? distinctSouvenirs(_souvenirProgress->souvenirObtained) : std::vector<std::string>();
}

int OpponentProfilePresenter::getHighScore() const
{
    // The score is a member within the high score's own object, not a plain number under that key.
    return intAt(shownData(HIGH_SCORE), SCORE);
}

int OpponentProfilePresenter::getWeeklyHighScore() const
{
    return intAt(shownData(WEEKLY_SCORE), SCORE);
}

OpponentProfilePresenter::Levels OpponentProfilePresenter::getLevelProgress() const
{
    return levelsOf(toTally(shownData(XP_BY_DESTINATION)));
}

void OpponentProfilePresenter::goToSouvenirs() const
{
    // Does nothing until the progress has arrived, as there is nothing to hand over before that.
    if (_souvenirProgress)
        SouvenirController::instance().showOpponentSouvenirs(_souvenirProgress);
}

void OpponentProfilePresenter::goBackToPreviousScreen() const
{
    ProfileController::instance().exitOpponentProfile();
}

bool OpponentProfilePresenter::isUserBlockingOpponent() const
{
    const auto user = ProfileController::instance().getCurrentUser();
    // Without a default duo the answer is no, and the blocking flag is not consulted.
    return user && user->defaultDuo() && user->blocking();
}

void OpponentProfilePresenter::goToChat() const
{
    ChatController::instance().displayChat(ProfileController::instance().getCurrentUser(), ChatController::REF_PROFILE);
}

void OpponentProfilePresenter::blockUser() const
{
    // Blocking happens only once the pop-up succeeds, and the choice made in it goes along to the
    // controller. The callback captures nothing of this presenter, so it does not depend on the
    // presenter's lifetime.
    Game::instance()
        .screenManager()
        .showCheckCubranaUp(PopUpInfoConstants::CONFIRM_BLOCK_USER)
        .onSuccess([](const Ref<CheckBoxPopUpData>& choice) { ProfileController::instance().blockUser(*choice); });
}

void OpponentProfilePresenter::unblockUser() const
{
    // Also waits for the pop-up to succeed, but has no choice to pass on.
    Game::instance().screenManager().showPopUp(PopUpInfoConstants::CONFIRM_UNBLOCK_USER).onSuccess([] {
        ProfileController::instance().unblockUser();
    });
}

}
