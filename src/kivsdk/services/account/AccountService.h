#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "kivsdk/services/login/EmailVerificationToken.h"

namespace ombrix {

class KivAccount;
class KivEditableProfile;
class KivMe;
class KivReminder;

/// Everything about the logged-in player except logging in. What needs a player fails with no error when there is none.
class AccountService : public Singleton<AccountService> {
public:
    using Reminders = std::vector<Ref<KivReminder>>;

    struct PrivacySettings {
        bool showLocation = false;
        bool showBirthdate = false;
        bool showGender = false;
        bool showLastName = false;
        bool appearInSearch = false;
    };

    Signal<Ref<KivMe>>& addedMe();
    Signal<Ref<KivMe>>& updatedMe();
    Signal<Ref<KivMe>>& changedMe();

    Signal<Ref<KivReminder>>& addedReminder();
    Signal<Ref<KivReminder>>& updatedReminder();
    Signal<Ref<KivReminder>>& changedReminder();
    Signal<Ref<KivReminder>>& removedReminder();

    /// The "notifSettings" of each me record that has some.
    Signal<Json> processNotifSettings;

    /// The player's verified addresses have changed.
    Signal<Ref<KivAccount>> validatedEmail;

    Future<Ref<KivMe>> getMe(bool getCustomData = false);

    /// Saves the player's custom data, together with the tracking events that wait.
    Future<Ref<KivMe>> updateMe(Json customData);

    Future<Ref<KivMe>> updatePrivacySettings(const PrivacySettings& settings);
    Future<Ref<KivMe>> updatePushNotificationSettings(bool hasPushEnabled);
    Future<Ref<KivMe>> updateMeProfile(const KivEditableProfile& profile);
    Future<Unit> selectMainEmail(const std::string& email);
    Future<Json> updatePassword(const std::string& password);

    /// Gives "success", or fails with "INVALID_PASSWORD" whatever went wrong.
    Future<std::string> checkPassword(const std::string& password);

    /// Gives "success", or with `checkAvail` the back-end's answer.
    Future<Json> validateEmail(const std::string& email, bool checkAvail = false);
    Future<Unit> validatePhone(const std::string& number) const;

    /// One of KivSdkFeedback: "success" for a name that matches ^[a-z][a-z0-9_.]{1,24}$ and is not reserved, else
    /// what it breaks first.
    std::string validateUsername(const std::string& username, bool forMe = true) const;

    /// Gives "success" for the player's own name, and otherwise the back-end's answer.
    Future<Json> validateUsernameAndCheckAvailability(const std::string& username);
    Future<EmailVerificationToken> getEmailValidationStatus(const EmailVerificationToken& emailToken);

    /// Once the address is accepted, the one to `replace` is unpaired.
    Future<Unit> pairEmail(const std::string& email, const std::string& replace = {});
    Future<Unit> unpairEmail(const std::string& email);
    Future<Unit> pairPhone(const std::string& number, bool reclaim = false);
    Future<Unit> confirmPairingPhone(const std::string& number, const std::string& code);
    Future<Unit> unpairPhone(const std::string& number);
    Future<Ref<KivMe>> pairFacebook();
    Future<Unit> unpairFacebook();

    Reminders getCachedReminders() const;

    /// All of them for an empty type.
    Reminders getCachedRemindersOfType(const std::string& type) const;

    // Library-internal. The processors give null for a record without its id.

    Ref<KivMe> processMeData(const Json& record, bool dispatch = false);
    Ref<KivAccount> processAccountData(const Json& record, bool dispatch = false);
    Ref<KivReminder> processReminderData(const Json& record);
    void removeReminderLocaly(const KivReminder& reminder);

    /// The sealed user file, which tells who is logged in when the cache is lost.
    void saveMeData(const KivMe& me);
    Ref<KivMe> loadMeData();

    /// Deletes the file, and forgets custom data that has not been saved.
    void purgeMeData();

private:
    void init() override;

    Future<Ref<KivMe>> saveCustomData(const Ref<KivMe>& me, Json customData);
    Future<Ref<KivMe>> updateAccount(const Json& settings);
    Future<Unit> unpair(const Json& identifier);
    void setFacebookID(const Ref<KivMe>& me, const std::string& id);
    void syncReminders(const Json& answer);
    void removeReminders(const std::string& type, const std::vector<std::string>& contents);
    void shareCredentials(const KivMe& me);

    /// What a combined save could not deliver for lack of a connection.
    std::optional<Json> _pendingCustomData;
};

}
