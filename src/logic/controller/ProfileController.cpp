/*
 * Shows the player's own profile or an opponent's, and reports, blocks or unblocks the user shown.
 * That user is held in OpponentInfoProxy, shared with ChatController, and must be set for blocking
 * to work. _profileRef keeps where the opponent's profile was first opened from and steers the way
 * out.
 */
#include "logic/controller/ProfileController.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/GameNativeServices.h"
#include "logic/IScreenManager.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/ChatController.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/PvpController.h"
#include "logic/manager/ITracker.h"
#include "logic/manager/ServerCallManager.h"
#include "logic/presentation/PopUpData.h"
#include "logic/proxy/OpponentInfoProxy.h"

namespace ombrix {

namespace {

/// A report travels as feedback with this rating.
constexpr int REPORT_RATING = -1;

}

void ProfileController::displayUserProfile()
{
    screens().showProfileScreen();
    OpponentInfoProxy::instance().setCurrentUser(Kiv::me());
}

void ProfileController::exitProfile()
{
    clean();
    OpponentInfoProxy::instance().setCurrentUser(nullptr);
}

void ProfileController::displayProfile(const Ref<KivUser>& opponent, const std::string& ref)
{
    // A profile first opened with another ref keeps it when the player returns from the chat,
    // although exitChat passes REF_HOME.
    if (_profileRef.empty())
        _profileRef = ref;
    OpponentInfoProxy::instance().setCurrentUser(opponent);
    screens().showOpponentProfileScreen();
    if (!_profileRef.empty())
        natives().tracker->logEvent(AnalyticsConstants::OPEN_OPPONENT_PROFILE, { { "ref", _profileRef } });
}

void ProfileController::exitOpponentProfile()
{
    // The user and _profileRef stay set, because the chat shows the same person; exitProfile
    // clears them when the chat is left for another screen.
    if (_profileRef == REF_CHAT)
        return ChatController::instance().displayChat(getCurrentUser());

    if (_profileRef == REF_HOME)
        PvpController::instance().showPvpList();
    else
        screens().backToPreviousScreen();
    // With the clean below, this resets the user and both refs, so that the next visit starts
    // afresh.
    exitProfile();
    ChatController::instance().clean();
}

Ref<KivUser> ProfileController::getCurrentUser() const
{
    return OpponentInfoProxy::instance().getCurrentUser();
}

Future<Unit> ProfileController::blockUser(const CheckBoxPopUpData& data)
{
    // Taken once, so that report and block concern the same user.
    const auto user = getCurrentUser();
    if (!user)
        return Future<Unit>::failed();
    // A player without a contact to block still gets the report through.
    if (data.tagStatus()) {
        const auto userName = user->profile() ? user->profile()->userName() : "";
        ServerCallManager::instance().sendFeedback(REPORT_RATING, "User reported.\nusername: " + userName);
    }
    // The future fails even when the report has been sent, since it stands for the block alone.
    if (!user->defaultDuo())
        return Future<Unit>::failed();
    return Kiv::duoService().blockDuo(user->defaultDuo()).ignoreValue();
}

Future<Unit> ProfileController::unblockUser()
{
    const auto user = getCurrentUser();
    // Fails at once, without a request, when no user is shown or the user has no contact.
    if (!user || !user->defaultDuo())
        return Future<Unit>::failed();
    return Kiv::duoService().unblockDuo(user->defaultDuo()).ignoreValue();
}

}
