#pragma once

#include "kivsdk/core/KivModelBase.h"

namespace ombrix {

class KivApp;

/// An account that has been used on this device. Its id is the user id. It is never written to the database.
class KivPotentialAccount : public KivModel {
public:
    static constexpr auto LOGIN_METHOD_FACEBOOK = "Facebook";
    static constexpr auto LOGIN_METHOD_PASSWORD = "Password";
    static constexpr auto LOGIN_METHOD_SSO = "SSO";

    using KivModel::KivModel;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    /// Another app of the family has left a token that logs this account in.
    bool canLoginWithSSO() const { return !_authToken.empty() && !_authAppId.empty(); }
    const std::string& ssoAppId() const { return _authAppId; }

    const std::string& username() const { return _username; }
    const std::string& firstName() const { return _firstName; }
    const std::string& lastName() const { return _lastName; }
    std::string displayName() const;
    std::string shortName() const;

    /// The account's own picture, or else the one of its social identity.
    std::string pictureURL() const;
    const std::string& facebookId() const { return _facebookId; }
    const std::string& email() const { return _email; }
    double lastConnectionTime() const { return _lastConnectionTime; }
    const std::vector<Ref<KivApp>>& apps() const { return _apps; }
    const std::vector<std::string>& loginMethods() const { return _loginMethods; }

    // Library-internal.

    std::string _authToken;
    std::string _authAppId;
    std::string _username;
    std::string _firstName;
    std::string _lastName;
    std::string _pictureURL;
    std::string _facebookId;
    std::string _email;
    double _lastConnectionTime = 0;
    std::vector<Ref<KivApp>> _apps;
    std::vector<std::string> _loginMethods;
};

}
