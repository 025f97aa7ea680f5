/*
 * Opens and leaves the chat with one user, and looks up poll cards. Opening stores the user in
 * OpponentInfoProxy, which ProfileController shares, so moving between chat and profile keeps the
 * same person. The first ref decides where exitChat leads. A card comes from ChatProxy when it is
 * there, and otherwise from the server.
 */
#include "logic/controller/ChatController.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/realtime/RealTimeService.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/GameNativeServices.h"
#include "logic/IScreenManager.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/ProfileController.h"
#include "logic/controller/PvpController.h"
#include "logic/manager/ITracker.h"
#include "logic/manager/ServerCallManager.h"
#include "logic/proxy/ChatProxy.h"
#include "logic/proxy/OpponentInfoProxy.h"

namespace ombrix {

namespace {

using Cards = std::vector<PollData>;

// Completes once the poll app's record has been looked up; a cached record is enough only if it
// has a host.
Future<Unit> findPollBackEnd()
{
    const auto app = Kiv::appService().getCachedApp(ServerCallManager::POLL_APP_ID);
    if (app && !app->host().empty())
        return Future<Unit>::completed();
    return Kiv::appService().getApp(ServerCallManager::POLL_APP_ID).ignoreValue();
}

Cards keepCards(const Json& answer)
{
    Cards cards;
    // emplace_back returns the new card, so the same value goes into the result and into the
    // cache.
    for (const auto& [id, record] : entries(member(answer, "update", "poll")))
        ChatProxy::instance().addKivCard(id, cards.emplace_back(record));
    return cards;
}

}

void ChatController::displayChat(const Ref<KivUser>& opponent, const std::string& ref)
{
    // Only a contact has a chat.
    if (!opponent || !opponent->chat())
        return;
    // Coming back from the profile passes no ref: a chat opened from home stays "home" and still
    // exits to the list.
    if (_chatRef.empty())
        _chatRef = ref;
    // Nothing waits for this fetch; the chat opens meanwhile.
    if (opponent->getData("destinations").is_null())
        Kiv::userService().getUser(opponent->id(), true);
    Kiv::chatService().getMessages(opponent->chat());

    OpponentInfoProxy::instance().setCurrentUser(opponent);
    screens().showChat(_chatRef);
    Kiv::realTime().setEnabled(true);
    Kiv::chatService().markAsRead(opponent->chat());
    if (!_chatRef.empty())
        natives().tracker->logEvent(AnalyticsConstants::OPEN_CHAT, { { "ref", _chatRef } });
}

void ChatController::exitChat()
{
    if (_chatRef == REF_PROFILE) {
        // An earlier profile ref wins over REF_HOME, because displayProfile sets its ref only when
        // it is empty.
        ProfileController::instance().displayProfile(getCurrentUser(), ProfileController::REF_HOME);
        return clean();
    }

    if (_chatRef.empty() || _chatRef == REF_HOME)
        PvpController::instance().showPvpList();
    else
        screens().backToPreviousScreen();
    clean();
    // Also drops the shared user and the profile's ref, so that the next profile starts with its
    // own.
    ProfileController::instance().exitProfile();
    Kiv::realTime().setEnabled(false);
}

Ref<KivUser> ChatController::getCurrentUser() const
{
    return OpponentInfoProxy::instance().getCurrentUser();
}

Future<Cards> ChatController::getKivCardInfo(const std::string& kivCardId)
{
    if (const auto card = ChatProxy::instance().getKivCard(kivCardId))
        return Future<Cards>::completed({ *card });
    return findPollBackEnd()
        .chain([kivCardId] { return ServerCallManager::instance().getKivCardInfo({ kivCardId }); })
        .map(&keepCards);
}

}
