#pragma once

#include "base/Owner.h"

#include <string>

namespace ombrix {

class KivProfile;
class KivUser;

/// A person as the rows of any list show one. Every answer is read from the library's record when it is asked for.
class UserProfileDataModel : public Owner {
public:
    explicit UserProfileDataModel(Ref<KivUser> user);

    /// Null for a friend on the social network.
    const Ref<KivUser>& user() const { return _user; }
    virtual std::string id() const;

    /// Whether the person has this game.
    virtual bool isPlaying() const;
    virtual bool hasGameAgainstUser() const;
    /// When the person last used any app of the family, in seconds since the epoch; -1 when unknown.
    virtual double lastTimePlayedTimestamp() const;
    /// Whether the person has joined since the player last looked.
    virtual bool isNewUser() const { return false; }

    virtual std::string profilePicture() const;
    /// "Ada Lovelace", "Ada" and "Ada L.".
    std::string displayName() const;
    std::string firstName() const;
    virtual std::string shortName() const;

    /// Lets go of the user. The answers are empty from then on.
    void dispose() { _user = nullptr; }

private:
    virtual Ref<KivProfile> profile() const;

    Ref<KivUser> _user;
};

}
