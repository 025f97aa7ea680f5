#pragma once

#include "base/Future.h"
#include "base/Scope.h"

#include <string>

namespace ombrix {

class CheckBoxPopUpData;
class KivUser;

/// Opens the profile screens, and leads back to where the player came from.
class ProfileController : public Singleton<ProfileController> {
public:
    // Where another user's profile is opened from.
    static constexpr auto REF_HOME = "home";
    static constexpr auto REF_CHAT = "chat";

    /// The player's own.
    void displayUserProfile();
    void exitProfile();

    /// The first `ref` is kept until the player leaves both this profile and its chat.
    void displayProfile(const Ref<KivUser>& opponent, const std::string& ref);
    void exitOpponentProfile();

    /// Whose profile shows.
    Ref<KivUser> getCurrentUser() const;
    /// A ticked box also reports the user.
    Future<Unit> blockUser(const CheckBoxPopUpData& data);
    Future<Unit> unblockUser();

    void clean() { _profileRef.clear(); }

private:
    std::string _profileRef;
};

}
