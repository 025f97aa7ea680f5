#pragma once

#include "kivsdk/core/KivModelBase.h"

namespace ombrix {

class KivApp;
class KivUser;

/// What everybody may know about a user. It has the user's id, and a text that is not known is empty.
class KivProfile : public KivModel {
public:
    static constexpr double NEVER = -1;

    using KivModel::KivModel;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    /// Where the social network shows the picture of one of its members; empty without an id.
    static std::string socialPictureURL(const std::string& facebookId);

    /// The cached user with this id, which may be the player; else null.
    Ref<KivUser> user() const;

    /// The profile's own picture, else the one on the social network.
    std::string pictureURL() const;

    const std::string& location() const { return _location; }
    const std::string& firstName() const { return _firstName; }
    const std::string& lastName() const { return _lastName; }
    const std::string& userName() const { return _userName; }
    const std::string& bio() const { return _bio; }
    const std::string& birthDate() const { return _birthDate; }
    const std::string& gender() const { return _gender; }

    /// Those through which the player has reached this user.
    std::vector<std::string> emails() const;
    std::vector<std::string> phoneNumbers() const;
    bool hasEmail(const std::string& address) const;
    bool hasPhoneNumber(const std::string& number) const;

    /// The profile's own, else one through which the player has reached this user.
    std::string facebookID() const;

    std::vector<Ref<KivApp>> apps() const { return _apps; }
    bool hasUsedApp(const std::string& appId) const;

    /// In seconds since the epoch, or NEVER. Without an id, the latest for any app.
    double lastTimeHasUsedApp(const std::string& appId = {}) const;

    /// "Ada Lovelace", or the short name when either name is missing.
    std::string displayName() const;

    /// "Ada L.", or the short name when either name is missing.
    std::string anonName() const;

    /// The first that is known of first name, last name, user name, address and number; else "?".
    std::string shortName() const;

    std::string _pictureURL;
    std::string _location;
    std::string _firstName;
    std::string _lastName;
    std::string _userName;
    std::string _facebookID;
    std::string _bio;
    std::string _birthDate;
    std::string _gender;
    Json _lastConnection;
    std::vector<Ref<KivApp>> _apps;

private:
    mutable WeakRef<KivUser> _user;
};

}
