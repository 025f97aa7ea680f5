/*
 * Sets the opponent of a new quiz, either a given user or one built around a friend's profile.
 */
#include "logic/model/SelectionData.h"

#include "kivsdk/core/KivModel.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/user/KivUser.h"

namespace ombrix {

SelectionData::SelectionData(Ref<KivUser> user)
    : opponent(std::move(user))
{
}

InvitableSelectionData::InvitableSelectionData(const Ref<KivFacebookProfile>& profile)
    : SelectionData(make<KivUser>(profile->id()))
{
    // The new user has only an id until the profile is attached here.
    opponent->changeProperty(&KivUser::_profile, profile);
}

}
