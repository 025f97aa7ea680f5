/*
 * Turns contact records from requests, real-time messages and the client's start-up answer into
 * stored contacts linked to their users. These sources meet in processDuoData(), which upserts one
 * contact and attaches its user, chat and games; whether its signals go out at once or wait for
 * the queue is the caller's choice. Answers that carry users have them processed before the
 * contacts, so that linkUser() finds names already there. Suggested contacts are kept apart, as a
 * list and a count held here, and are cleared at log-out.
 */
#include "kivsdk/services/connection/duo/DuoService.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/RecordRequest.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"
#include "kivsdk/services/realtime/RealTimeService.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/UserIdentifier.h"
#include "kivsdk/services/user/UserService.h"

namespace ombrix {

namespace {

constexpr auto GET_PATH = "/contact/get";

// Takes the record by value, so the answer stays untouched, and overwrites a member of that name
// if there is one.
Json withMember(Json record, std::string_view name, const std::string& value)
{
    ensureMember(record, name) = value;
    return record;
}

/// In an answer of "/contact/get", the keys are the ids whatever the records say.
void processUsersByKey(const Json& answer)
{
    for (const auto& [userId, record] : entries(member(answer, "user")))
        Kiv::userService().processUserData(withMember(record, "userId", userId));
}

/// Whether the user shows in the contact list.
bool isDisplayed(const KivUser& user)
{
    // A user without a default contact doesn't show.
    const auto duo = user.defaultDuo();
    return duo && !duo->isBlocking() && !duo->isArchived();
}

/// Empty for a record that names nobody.
std::string otherUserId(const Json& record)
{
    if (auto userId = textAt(record, "userId"); !userId.empty())
        return userId;
    // Somebody known only by an outside identifier gets a made-up id, PENDING followed by that
    // identifier, so the contact can still be linked to a user.
    const auto identifier = textAt(record, "viaUserIdentifier");
    return identifier.empty() ? identifier : UserIdentifier::PENDING + identifier;
}

}

Signal<Ref<KivDuo>>& DuoService::addedContact()
{
    // The signal belongs to the store, so listeners here also hear of contacts changed by other
    // services.
    return Store::instance().added<KivDuo>();
}

Signal<Ref<KivDuo>>& DuoService::updatedContact()
{
    return Store::instance().updated<KivDuo>();
}

Signal<Ref<KivDuo>>& DuoService::removedContact()
{
    return Store::instance().removed<KivDuo>();
}

Signal<Ref<KivDuo>>& DuoService::changedContact()
{
    return Store::instance().changed<KivDuo>();
}

DuoService::DuoService()
    : Singleton("ContactService is a singleton, use .instance")
{
}

void DuoService::init()
{
    // A live message has no later step here that would release the queue, so its signals are
    // dispatched at once.
    Kiv::realTime().registerProcessor("contact", this, [this](const Json& record) { processDuoData(record, true); });
    Kiv::realTime().registerDeleter("contact", this, [this](const std::string& id) { deleteDuo(id); });
    LoginService::instance().loggedOut.add(this, &DuoService::onLoggedOut);
}

void DuoService::onLoggedOut()
{
    // Lets the next session ask again for users who still have no name.
    _fetchedUserIds.clear();
    // The fields are written directly, so neither suggestion signal fires at log-out.
    if (_suggestedContactsCount > 0) {
        _suggestedContactsCount = 0;
        _suggestedContacts.clear();
    }
}

DuoService::Duos DuoService::getCachedDuos() const
{
    return Kiv::store().getModelsOfType<KivDuo>();
}

Ref<KivDuo> DuoService::getCachedDuoById(const std::string& userId) const
{
    // Matches the identifier the contact was made through, not its linked user, so a contact made
    // through another kind of identifier isn't found.
    const auto identifier = UserIdentifier::KIV_ID + userId;
    return firstWhere(getCachedDuos(), [&](const Ref<KivDuo>& duo) { return duo->viaUserIdentifier() == identifier; });
}

DuoService::Users DuoService::getCachedDisplayedContactList() const
{
    return filtered(Kiv::userService().getCachedUsers(), [](const Ref<KivUser>& user) { return isDisplayed(*user); });
}

bool DuoService::hasCachedDisplayedContacts(std::size_t moreThan) const
{
    std::size_t count = 0;
    // The count rises only for displayed users. With moreThan at 2 the first two give false and
    // the third gives 3 > 2, which answers the question.
    return Kiv::store().hasModel<KivUser>([&](const KivUser& user) { return isDisplayed(user) && ++count > moreThan; });
}

DuoService::Users DuoService::getBlockedContactList() const
{
    return filtered(Kiv::userService().getCachedUsers(), &KivUser::blocking);
}

Future<DuoService::Duos> DuoService::getDuos(bool includeChats, bool includeLastConnection)
{
    Json request;
    // Sent as the text "true", and left out altogether when not wanted.
    if (includeChats)
        request["includeChats"] = "true";
    if (includeLastConnection)
        request["includeLastConnection"] = "true";
    return KivSDKRequest::call("/contact/list", request).map(this, [this](const Json& answer) {
        Kiv::userService().processUsers(answer, "users");
        return processDuos(answer, "contacts");
    });
}

Future<DuoService::Duos> DuoService::getDuosFromIds(bool includeUserData, const std::vector<std::string>& contactIds)
{
    // Fails here without troubling the back-end.
    if (contactIds.empty())
        return Future<Duos>::failed();
    const Json request = { { "contactIds", contactIds }, { "includeUserData", includeUserData } };
    return KivSDKRequest::call(GET_PATH, request).map(this, [this](const Json& answer) {
        processUsersByKey(answer);
        return Store::processModelsDictionaryWithData(
            answer, "contact", [this](const std::string& id, const Json& record) {
                // The key of the entry becomes the "contactId", which processDuoData() needs to
                // find or create the contact.
                return processDuoData(withMember(record, "contactId", id));
            });
    });
}

Future<Ref<KivDuo>> DuoService::createDuoFromId(const std::string& identifier, bool includeUserData)
{
    const Json request = { { "identifier", identifier }, { "includeUserData", includeUserData } };
    return KivSDKRequest::call(GET_PATH, request).map(this, [this](const Json& answer) -> Ref<KivDuo> {
        processUsersByKey(answer);
        // Kept in a local because the names bound below refer into it.
        const auto contacts = entries(member(answer, "contact"));
        if (contacts.empty())
            return nullptr;
        // Only the first contact is used, as one identifier was asked for. Its signals go out at
        // once.
        const auto& [id, record] = contacts.front();
        return processDuoData(withMember(record, "contactId", id), true);
    });
}

Future<Json> DuoService::blockDuo(const Ref<KivDuo>& duo)
{
    // A contact that is already blocked needs no request, so repeated calls cost nothing.
    return duo->isBlocking() ? Future<Json>::completed()
                             : changeContactState(duo, "/block", KivDuo::CONTACT_STATE_BLOCKING);
}

Future<Json> DuoService::unblockDuo(const Ref<KivDuo>& duo)
{
    return duo->isBlocking() ? changeContactState(duo, "/unblock", KivDuo::CONTACT_STATE_LIVE)
                             : Future<Json>::completed();
}

Future<Json> DuoService::changeContactState(const Ref<KivDuo>& duo, const std::string& action, const std::string& state)
{
    // The local state changes only after the back-end has agreed, so a failed call leaves the
    // contact as it was. The callback holds its own reference to the contact and doesn't need this
    // service.
    return callOnRecord("/contact/id/", duo->id(), action).onSuccess([duo, state] {
        duo->changeProperty(&KivDuo::_contactState, state);
        Kiv::store().updateModel(duo, true);
    });
}

Future<Json> DuoService::reportUser(const Ref<KivUser>& user, const std::string& reason)
{
    return callOnRecord("/user/", user->id(), "/report", { { "reason", reason } });
}

void DuoService::setSuggestedContactsCount(int count)
{
    // The new count is stored before the signal, so a listener that reads it back gets the new
    // value. Going from 3 to 3 signals nothing.
    if (std::exchange(_suggestedContactsCount, count) != count)
        updatedSuggestedContactsCount.dispatch(count);
}

Future<DuoService::Users> DuoService::fetchSuggestedContacts()
{
    return KivSDKRequest::call("/contact/suggestion/list").map(this, &DuoService::mergeSuggestions);
}

void DuoService::removeSuggestedContact(const Ref<KivUser>& user)
{
    // Somebody who wasn't suggested causes no signals.
    if (std::erase(_suggestedContacts, user) == 0)
        return;
    setSuggestedContactsCount(static_cast<int>(_suggestedContacts.size()));
    updatedSuggestedContacts.dispatch(_suggestedContacts);
}

Future<Json> DuoService::ignoreSuggestedContact(const Ref<KivUser>& user)
{
    // Checked against the local list, so the suggestions have to be fetched before one can be
    // ignored.
    if (!isUserSuggested(user))
        return Future<Json>::failed("NOT_A_SUGGESTED_CONTACT");
    // The answer is read as the new list of suggestions, just like that of a fetch.
    return callOnRecord("/contact/suggestion/", user->id(), "/delete").onSuccess(this, &DuoService::mergeSuggestions);
}

DuoService::Users DuoService::mergeSuggestions(const Json& answer)
{
    const auto suggested = Kiv::userService().processUsers(answer, "suggested");
    // Keeps the order the player has already seen: those still suggested stay in place and
    // newcomers go to the end. With A, B, C held and D, C, A answered, the result is A, C, D.
    auto merged = filtered(_suggestedContacts, [&](const Ref<KivUser>& user) { return includes(suggested, user); });
    for (const auto& user : suggested)
        appendUnique(merged, user);

    // An unchanged list fires no signal. Otherwise the list is replaced first, so listeners of
    // either signal see the new one.
    if (merged != _suggestedContacts) {
        _suggestedContacts = merged;
        updatedSuggestedContacts.dispatch(merged);
        setSuggestedContactsCount(static_cast<int>(_suggestedContacts.size()));
    }
    // Processing the users may have queued signals even when the list stayed the same.
    Kiv::signalQueue().releaseSignalDispatchQueue();
    return _suggestedContacts;
}

Ref<KivDuo> DuoService::processDuoData(const Json& record, bool dispatchNow)
{
    // The id is the key into the store; without it there is nothing to update.
    const auto contactId = Store::idOf(record, "contactId");
    if (contactId.empty())
        return nullptr;

    const auto duo = Kiv::store().getOrCreateModel<KivDuo>(contactId);
    // A record that doesn't say how the player is known falls back to the player's own id, if
    // anybody is logged in.
    if (const Json* viaMe = findMember(record, "viaMeIdentifier"))
        duo->changeProperty(&KivDuo::_viaMeIdentifier, *viaMe);
    else if (const auto me = Kiv::me())
        duo->changeProperty(&KivDuo::_viaMeIdentifier, UserIdentifier::KIV_ID + me->id());
    // Applied before linkUser(), which fills in an identifier only where this one has left it
    // empty.
    duo->applyMember(record, "viaUserIdentifier", &KivDuo::_viaUserIdentifier);

    // Taken from "userId" or, failing that, from "viaUserIdentifier"; a record with neither ends
    // here with null.
    const auto userId = otherUserId(record);
    if (userId.empty())
        return nullptr;
    linkUser(duo, userId);

    duo->applyMember(record, "isArchived", &KivDuo::_isArchived);
    duo->applyMember(record, "state", &KivDuo::_contactState);
    // The contact is passed along so that the chat can be tied to it; the user is already linked
    // by then.
    duo->changeProperty(&KivDuo::_chat, Kiv::chatService().processChatData(member(record, "chat"), duo));
    for (const auto& [key, game] : entries(member(record, "games")))
        Kiv::multiplayerGameService().attachGame(game, duo, nullptr, "DuoService.processDuoData");
    // Last, so that the update covers all the properties set above.
    return Kiv::store().updateModel(duo, dispatchNow);
}

DuoService::Duos DuoService::processDuos(const Json& answer, std::string_view groupName)
{
    return Store::processMultipleModelsWithData(
        answer, groupName, "contactId", [this](const Json& record) { return processDuoData(record); });
}

void DuoService::linkUser(const Ref<KivDuo>& duo, const std::string& userId)
{
    const auto user = Kiv::userService().processUserId(userId);
    duo->changeProperty(&KivDuo::_user, user);
    // The insertion stands last in the condition, so an id is marked as asked for only when a
    // fetch really follows. The request's result isn't waited for.
    if (user->isKivUserCreated() && user->profile()->userName().empty() && _fetchedUserIds.insert(userId).second)
        Kiv::userService().getUser(userId);

    // For user "42" this gives KIV_ID followed by "42", the very text that getCachedDuoById("42")
    // looks for.
    if (duo->viaUserIdentifier().empty())
        duo->changeProperty(&KivDuo::_viaUserIdentifier, UserIdentifier::KIV_ID + userId);
    // The user is updated only if the link is new, which keeps repeated records from causing
    // needless updates.
    if (user->changeIterableProperty(&KivUser::_duos, { duo }))
        Kiv::store().updateModel(user);
}

void DuoService::deleteDuo(const std::string& contactId)
{
    // An id that isn't stored is ignored, so a deletion may arrive twice or for a contact never
    // seen here.
    if (const auto duo = Kiv::store().getModel<KivDuo>(contactId))
        duo->remove();
}

}
