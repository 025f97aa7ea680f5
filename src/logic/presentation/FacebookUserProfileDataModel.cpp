/*
 * Answers the questions of the profile view from a friend's social network profile. Two answers
 * come from elsewhere: the last time played from an account that PvpController has cached, and the
 * new mark from the cached list of friends still to be seen.
 */
#include "logic/presentation/FacebookUserProfileDataModel.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/controller/PvpController.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"

namespace ombrix {

// The base gets no user, as the friend need not have an account; profile() supplies the network
// profile instead.
FacebookUserProfileDataModel::FacebookUserProfileDataModel(Ref<KivFacebookProfile> profile, bool hasGameAgainstUser)
    : UserProfileDataModel(nullptr)
    , _profile(std::move(profile))
    , _hasGameAgainstUser(hasGameAgainstUser)
{
}

Ref<KivProfile> FacebookUserProfileDataModel::profile() const
{
    return _profile;
}

std::string FacebookUserProfileDataModel::id() const
{
    return _profile->id();
}

bool FacebookUserProfileDataModel::isPlaying() const
{
    return _profile->installed();
}

double FacebookUserProfileDataModel::lastTimePlayedTimestamp() const
{
    const auto account = PvpController::instance().getCachedUserByFacebookId(_profile->facebookID());
    // A friend whose account is not in the cache gives NEVER, which therefore does not prove that
    // they have not played.
    return account ? account->profile()->lastTimeHasUsedApp() : KivProfile::NEVER;
}

bool FacebookUserProfileDataModel::isNewUser() const
{
    return includes(NotificationNewBadgesProxy::instance().getCachedFacebookFriendsToSee(), id());
}

std::string FacebookUserProfileDataModel::profilePicture() const
{
    return _profile->pictureURL();
}

std::string FacebookUserProfileDataModel::shortName() const
{
    const auto& lastName = _profile->lastName();
    // "Ann" with the last name "Smith" gives "Ann S.", while a last name that is empty or a single
    // UTF-16 unit is left out.
    return utf16Length(lastName) > 1 ? firstName() + ' ' + firstCharacter(lastName) + '.' : firstName();
}

}
