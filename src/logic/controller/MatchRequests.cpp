/*
 * Fetches match records from the server and turns the invitations among them into local users,
 * contacts and matches. fetchList joins two answers, the records and the social network's
 * invitable friends, and builds the contacts missing from the store before GameListing applies the
 * records. invite sends a new invitation and ties the answer to the invited user, also through
 * storeContact.
 */
#include "logic/controller/MatchRequests.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivServerRequest.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/facebook/FacebookFutures.h"
#include "kivsdk/services/facebook/FacebookService.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/multiplayergame/GameListing.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "logic/manager/IOBFacebook.h"

namespace ombrix {

namespace {

// Asks the social network for the player's pending requests first, because their ids travel with
// the list request as invite tokens.
Future<Json> requestList()
{
    const TriggerFuture<Json> profile;
    // Without a log-in there the future completes with no value, so the list is still requested,
    // only without tokens.
    if (Game::facebook().isLogIn())
        Game::facebook().getMyUserInfo(answerCallbackFor(profile), { "apprequests" });
    else
        profile.complete();

    return profile.chain([](const Json& me) -> Future<Json> {
        Json fields;
        if (hasMember(me, "apprequests")) {
            fields["inviteTokens"]["fbRequestIds"] = mapped(
                elements(member(me, "apprequests", "data")), [](const Json& request) { return textAt(request, "id"); });
        }
        return KivServerRequest::call("/game/list", fields);
    });
}

// Links user and contact in both directions; callers go on with the contact that the store
// returns.
Ref<KivDuo> storeContact(const std::string& contactId, const Ref<KivUser>& invitee)
{
    auto& store = Kiv::store();
    const auto contact = store.getOrCreateModel<KivDuo>(contactId);
    // The database takes only a record that the cache has held before.
    if (!store.getModel<KivUser>(invitee->id()))
        store.updateModel(invitee);
    invitee->changeIterableProperty(&KivUser::_duos, { contact });
    contact->changeProperty(&KivDuo::_user, store.updateModel(invitee));
    return store.updateModel(contact);
}

/// The social network gives an invitable friend no lasting id, so the name is all there is to go by.
void rebuildContact(const std::string& contactId, const Json& inviteData, const Json& invitableFriends)
{
    if (hasMember(invitableFriends, "error") || !member(invitableFriends, "data").is_array())
        return Logger::error("invitable friend data for matching is corrupt");

    Json record = firstWhere(elements(member(invitableFriends, "data")),
        [&](const Json& candidate) { return textAt(candidate, "name") == textAt(inviteData, "fbName"); });
    ensureMember(record, "installed") = false;
    // Without a profile no contact is stored, and the record goes on to the listing as it is.
    if (const auto profile = Kiv::facebookService().processFacebookProfileData(record)) {
        const auto invitee = Kiv::store().getOrCreateModel<KivUser>(profile->id());
        invitee->changeProperty(&KivUser::_profile, profile);
        storeContact(contactId, invitee);
    }
}

Future<Unit> applyList(const Json& answer, const Json& invitableFriends)
{
    for (const auto& [contactId, record] : entries(member(answer, "update", "game"))) {
        // Only an unknown contact is rebuilt, so one already in the store keeps its user.
        if (flagAt(record, "inviteData") && !Kiv::store().getModel<KivDuo>(contactId))
            rebuildContact(contactId, member(record, "inviteData"), invitableFriends);
    }
    // Comes after the loop, so that the contacts just built are in the store when the records are
    // applied.
    return make<GameListing>(nullptr, Kiv::app(), "PvpController._getGames")->apply(answer).ignoreValue();
}

}

Future<Unit> MatchRequests::fetchList()
{
    // Requested before the list, so that the two can run side by side; either may answer first.
    const TriggerFuture<Json> invitable;
    Game::facebook().getInvitableFriends(answerCallbackFor(invitable));
    // player is taken when the requests start, so a log-in as somebody else in the meantime also
    // makes the result fail.
    return requestList().chain([invitable, player = Kiv::me()](const Json& answer) {
        return invitable.chain([answer, player](const Json& friends) {
            // The social network may answer after a log-out.
            return Kiv::me() == player ? applyList(answer, friends) : Future<Unit>::failed();
        });
    });
}

// The invitee must have a profile, since the friend's name and picture in the invitation come from
// it.
Future<Ref<KivMultiplayerGame>> MatchRequests::invite(
    const Ref<KivUser>& invitee, const std::string& userState, const std::string& fbRequestId, const Json& gameData)
{
    const KivProfile& profile = *invitee->profile();
    const Json inviteData = {
        { "fbName", profile.firstName() + ' ' + profile.lastName() },
        { "fbPictureUrl", profile.pictureURL() },
        { "fbRequestId", textOrNull(fbRequestId) },
    };
    // A null gameData travels as an empty object.
    const Json fields = {
        { "userState", userState },
        { "data", gameData.is_null() ? Json::object() : gameData },
        { "inviteData", inviteData },
    };
    return KivServerRequest::call("/game/invite", fields).map([invitee](const Json& answer) {
        // Stays null without a record; with several, the last one attached is returned.
        Ref<KivMultiplayerGame> game;
        for (const auto& [contactId, record] : entries(member(answer, "update", "game"))) {
            const auto contact = storeContact(contactId, invitee);
            game = Kiv::multiplayerGameService().attachGame(record, contact, Kiv::app(), "PvpController.invite");
            Kiv::store().updateModel(contact);
        }
        // Follows the loop, when the contacts and matches of the answer are already linked.
        Kiv::signalQueue().releaseSignalDispatchQueue();
        return game;
    });
}

}
