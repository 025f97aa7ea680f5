/*
 * Answers a list row's questions about a person by forwarding each one to the user or to the
 * user's profile, with no copy kept here. Either may be missing, and each answer then falls back
 * to an empty string, false or NEVER.
 */
#include "logic/presentation/UserProfileDataModel.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/presentation/UIUtils.h"

namespace ombrix {

UserProfileDataModel::UserProfileDataModel(Ref<KivUser> user)
    : _user(std::move(user))
{
}

// The methods that need a profile come through this virtual one, so a subclass that overrides it
// changes all of their answers at once. id() and hasGameAgainstUser() read the user directly and
// must be overridden on their own.
Ref<KivProfile> UserProfileDataModel::profile() const
{
    return _user ? _user->profile() : nullptr;
}

std::string UserProfileDataModel::id() const
{
    return _user ? _user->id() : "";
}

bool UserProfileDataModel::isPlaying() const
{
    return profile() && includes(profile()->apps(), Kiv::app());
}

bool UserProfileDataModel::hasGameAgainstUser() const
{
    const auto contact = _user ? _user->defaultDuo() : nullptr;
    return contact && !contact->games().empty();
}

double UserProfileDataModel::lastTimePlayedTimestamp() const
{
    return profile() ? profile()->lastTimeHasUsedApp() : KivProfile::NEVER;
}

std::string UserProfileDataModel::profilePicture() const
{
    return profile() ? UIUtils::convertToHighResPicture(profile()->pictureURL()) : "";
}

std::string UserProfileDataModel::displayName() const
{
    return profile() ? profile()->displayName() : "";
}

std::string UserProfileDataModel::firstName() const
{
    return profile() ? profile()->firstName() : "";
}

std::string UserProfileDataModel::shortName() const
{
    return profile() ? profile()->anonName() : "";
}

}
