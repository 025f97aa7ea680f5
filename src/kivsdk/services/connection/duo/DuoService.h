#pragma once

#include "base/Future.h"
#include "base/Lists.h"
#include "base/Scope.h"

namespace ombrix {

class KivDuo;
class KivUser;

/// Keeps the player's contacts, and the people suggested as contacts, in step with the back-end.
class DuoService : public Singleton<DuoService> {
public:
    using Duos = std::vector<Ref<KivDuo>>;
    using Users = std::vector<Ref<KivUser>>;

    static constexpr auto INVITE_TYPE_EMAIL = "INVITE_TYPE_EMAIL";
    static constexpr auto INVITE_TYPE_FACEBOOK = "INVITE_TYPE_FACEBOOK";
    static constexpr auto INVITE_TYPE_PHONE_NUMBER = "INVITE_TYPE_PHONE_NUMBER";
    static constexpr auto INVITE_TYPE_USERNAME = "INVITE_TYPE_USERNAME";
    static constexpr auto INVITE_TYPE_USERID = "INVITE_TYPE_USERID";
    static constexpr auto INVITE_TYPE_UNBLOCK = "INVITE_TYPE_UNBLOCK";

    DuoService();

    Signal<Ref<KivDuo>>& addedContact();
    Signal<Ref<KivDuo>>& updatedContact();
    Signal<Ref<KivDuo>>& removedContact();
    Signal<Ref<KivDuo>>& changedContact();
    Signal<int> updatedSuggestedContactsCount;
    Signal<Users> updatedSuggestedContacts;

    Duos getCachedDuos() const;

    /// The contact made through that *user's* id, or null.
    Ref<KivDuo> getCachedDuoById(const std::string& userId) const;

    /// The users whose default contact is neither blocked nor archived.
    Users getCachedDisplayedContactList() const;
    /// Whether there are more than that many, without making the list; it counts no further.
    bool hasCachedDisplayedContacts(std::size_t moreThan = 0) const;
    Users getBlockedContactList() const;

    /// Removes no contact, and leaves its signals for the next release.
    Future<Duos> getDuos(bool includeChats = false, bool includeLastConnection = false);

    /// Fails without ids. It too leaves its signals for the next release.
    Future<Duos> getDuosFromIds(bool includeUserData, const std::vector<std::string>& contactIds);

    /// Gives null when the identifier leads to no contact.
    Future<Ref<KivDuo>> createDuoFromId(const std::string& identifier, bool includeUserData = false);

    /// Each gives the answer, or null at once when there is nothing to change.
    Future<Json> blockDuo(const Ref<KivDuo>& duo);
    Future<Json> unblockDuo(const Ref<KivDuo>& duo);

    Future<Json> reportUser(const Ref<KivUser>& user, const std::string& reason);

    /// The back-end may give the count before the list has been fetched.
    int suggestedContactsCount() const { return _suggestedContactsCount; }
    void setSuggestedContactsCount(int count);

    Users suggestedContacts() const { return _suggestedContacts; }
    bool isUserSuggested(const Ref<KivUser>& user) const { return includes(_suggestedContacts, user); }
    Future<Users> fetchSuggestedContacts();

    /// On this device only.
    void removeSuggestedContact(const Ref<KivUser>& user);

    /// For good. Fails with "NOT_A_SUGGESTED_CONTACT" for anybody else.
    Future<Json> ignoreSuggestedContact(const Ref<KivUser>& user);

    /// Upserts a contact with its user, chat and game records. Null for a record that names no contact or nobody.
    Ref<KivDuo> processDuoData(const Json& record, bool dispatchNow = false);

    /// Upserts every entry of an answer's object of contact records.
    Duos processDuos(const Json& answer, std::string_view groupName);

    /// Forgets a contact that the back-end has deleted.
    void deleteDuo(const std::string& contactId);

private:
    void init() override;
    void onLoggedOut();

    void linkUser(const Ref<KivDuo>& duo, const std::string& userId);
    Future<Json> changeContactState(const Ref<KivDuo>& duo, const std::string& action, const std::string& state);
    Users mergeSuggestions(const Json& answer);

    Users _suggestedContacts;
    int _suggestedContactsCount = 0;

    /// Asked for since the log-in. The answer names the contact again, so a nameless user would be fetched for ever.
    std::set<std::string> _fetchedUserIds;
};

}
