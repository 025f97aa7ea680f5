#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "kivsdk/services/realtime/IRealTime.h"

namespace ombrix {

class KivProfile;
class KivUser;

/// Fetches, finds and caches other people. A record that describes the player goes on to the AccountService.
class UserService : public Singleton<UserService>, public IRealTime {
public:
    using Users = std::vector<Ref<KivUser>>;
    using Texts = std::vector<std::string>;

    /// The name under which the game back-end keeps a user's custom data.
    static constexpr auto CUSTOM_MODEL_NAME = "user";

    Signal<Ref<KivUser>>& addedUser();
    Signal<Ref<KivUser>>& updatedUser();
    Signal<Ref<KivUser>>& removedUser();
    Signal<Ref<KivUser>>& changedUser();

    /// The player is not among the cached users.
    Users getCachedUsers() const;
    Ref<KivUser> getCachedUserById(const std::string& userId) const;
    Ref<KivUser> getCachedUserByUserName(const std::string& userName) const;
    Ref<KivUser> getCachedUserByEmail(const std::string& address) const;
    Ref<KivUser> getCachedUserByPhoneNumber(const std::string& number) const;

    /// Gives the KivMe for the player's own id, and fails with "Temp User" for somebody without an account.
    Future<Ref<KivUser>> getUser(const std::string& userId, bool withCustomData = false);

    /// With custom data, the player's own id is left out.
    Future<Users> getUsers(Texts userIds, bool withCustomData = false);

    Future<Ref<KivUser>> updateUser(const Ref<KivUser>& user, const Json& customData);

    /// Has the back-end make a placeholder account for a friend on the social network, unless the friend has one.
    Future<Ref<KivUser>> allocateAccount(const std::string& facebookId);

    Future<Users> findUsersByUserNames(const Texts& userNames);

    /// These three fail with "INVALID_INPUT" unless the search yields a contact.
    Future<Users> findUsersByEmails(const Texts& addresses);
    Future<Users> findUsersByPhoneNumbers(const Texts& numbers);
    Future<Users> findUsersByFacebookIds(const Texts& facebookIds);

    /// The same searches for one value. They give the first user found, or null.
    Future<Ref<KivUser>> searchUserByUserName(const std::string& userName);
    Future<Ref<KivUser>> searchUserByEmail(const std::string& address);
    Future<Ref<KivUser>> searchUserByPhoneNumber(const std::string& number);
    Future<Ref<KivUser>> searchUserByFacebookID(const std::string& facebookId);

    Future<Ref<KivUser>> setContactFlags(const Ref<KivUser>& user, const Texts& flags);

    /// An uncached sample with the player's profile, for measuring a layout.
    Ref<KivUser> typicalUser() const;

    /// Each of these upserts a record, and gives null for one without "userId" or "id".
    Ref<KivUser> processUserData(const Json& record, bool dispatchNow = false);
    Ref<KivProfile> processProfileData(const Json& record);

    /// The same for a record that holds the id alone, `{ "userId": userId }`, which a contact and a message name their
    /// users by: it changes nothing that the record has not, and makes no record to be read back.
    Ref<KivUser> processUserId(const std::string& userId);
    Ref<KivProfile> processProfileId(const std::string& userId);

    /// Upserts every entry of an answer's object of user records.
    Users processUsers(const Json& answer, std::string_view groupName);

private:
    void init() override;

    Future<Users> findUsersByIdentifiers(const std::string& prefix, const Texts& values);
    Users applySearchAnswer(const Json& answer);
};

}
