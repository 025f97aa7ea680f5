#include "kivsdk/services/login/KivPotentialAccount.h"

#include "base/Lists.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/user/KivProfile.h"

namespace ombrix {

const ModelKind& KivPotentialAccount::modelKind()
{
    static const auto kind = ModelKind::describe<KivPotentialAccount, KivModel>({
        { "_authToken", &KivPotentialAccount::_authToken, ModelField::SECRET },
        { "_authAppId", &KivPotentialAccount::_authAppId },
        { "_username", &KivPotentialAccount::_username },
        { "_firstName", &KivPotentialAccount::_firstName },
        { "_lastName", &KivPotentialAccount::_lastName },
        { "_pictureURL", &KivPotentialAccount::_pictureURL },
        { "_facebookId", &KivPotentialAccount::_facebookId },
        { "_email", &KivPotentialAccount::_email },
        { "_lastConnectionTime", &KivPotentialAccount::_lastConnectionTime },
        { "_apps", &KivPotentialAccount::_apps },
        { "_loginMethods", &KivPotentialAccount::_loginMethods },
    });
    return kind;
}

std::string KivPotentialAccount::displayName() const
{
    return _firstName.empty() || _lastName.empty() ? shortName() : _firstName + ' ' + _lastName;
}

std::string KivPotentialAccount::shortName() const
{
    return firstWhere(std::array<std::string, 4> { _firstName, _lastName, _username, "?" },
        [](const std::string& name) { return !name.empty(); });
}

std::string KivPotentialAccount::pictureURL() const
{
    return _pictureURL.empty() && !_facebookId.empty() ? KivProfile::socialPictureURL(_facebookId) : _pictureURL;
}

}
