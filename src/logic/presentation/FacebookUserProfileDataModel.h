#pragma once

#include "logic/presentation/UserProfileDataModel.h"

namespace ombrix {

class KivFacebookProfile;

/// The same view of a friend on the social network, who need not have an account.
class FacebookUserProfileDataModel final : public UserProfileDataModel {
public:
    FacebookUserProfileDataModel(Ref<KivFacebookProfile> profile, bool hasGameAgainstUser);

    const Ref<KivFacebookProfile>& kivProfile() const { return _profile; }
    /// The friend's id on the social network.
    std::string id() const override;

    bool isPlaying() const override;
    bool hasGameAgainstUser() const override { return _hasGameAgainstUser; }
    double lastTimePlayedTimestamp() const override;
    bool isNewUser() const override;

    std::string profilePicture() const override;
    std::string shortName() const override;

private:
    Ref<KivProfile> profile() const override;

    Ref<KivFacebookProfile> _profile;
    bool _hasGameAgainstUser;
};

}
