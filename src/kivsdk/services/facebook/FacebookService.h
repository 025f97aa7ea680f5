#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class KivFacebookProfile;

/// Caches the profiles of the player's friends, and marks what the player sends them with a referral.
class FacebookService : public Singleton<FacebookService> {
public:
    /// In seconds.
    static constexpr double FACEBOOK_PROFILE_EXPIRATION_TIME = 86'400;

    Signal<Ref<KivFacebookProfile>>& addedFbProfile();
    Signal<Ref<KivFacebookProfile>>& updatedFbProfile();
    Signal<Ref<KivFacebookProfile>>& changedFbProfile();
    Signal<Ref<KivFacebookProfile>>& removedFbProfile();

    std::vector<Ref<KivFacebookProfile>> getCachedFacebookProfiles() const;
    Ref<KivFacebookProfile> getCachedFacebookProfile(const std::string& facebookId) const;

    /// The cached profile while it is fresh. Fails with "FACEBOOK_ERROR" when the social network gives none.
    Future<Ref<KivFacebookProfile>> getFacebookProfile(
        const std::string& facebookId, const std::vector<std::string>& fields = {});

    /// Opens the request dialog, and gives its answer. Without friends it fails with "FACEBOOK_ERROR".
    Future<Json> sendRequest(const std::string& message, const std::vector<std::string>& friends,
        const Json& custom = {}, const std::string& referral = {});

    void shareAction(const std::string& actionName, const Json& params, const std::string& referral);

    /// The data with a "ref" member, and with referral parameters in each of its links to the game's back-end.
    Json addTrackingToData(Json data, const std::string& referral);

    /// Null for a record without an id.
    Ref<KivFacebookProfile> processFacebookProfileData(
        const Json& record, bool setUpdateTime = false, bool dispatch = false);

private:
    std::string _appHost;
};

}
