#include "kivsdk/services/account/KivAccount.h"

#include "kivsdk/core/ModelKind.h"

namespace ombrix {

const ModelKind& KivAccount::modelKind()
{
    static const auto kind = ModelKind::describe<KivAccount, KivModel>({
        { "_authToken", &KivAccount::_authToken, ModelField::SECRET },
        { "_locale", &KivAccount::_locale },
        { "_isNewAppUser", &KivAccount::_isNewAppUser },
        { "_canEditUserName", &KivAccount::_canEditUserName },
        { "_hasPushEnabled", &KivAccount::_hasPushEnabled },
        { "_appearInSearch", &KivAccount::_appearInSearch },
        { "_showBirthdate", &KivAccount::_showBirthdate },
        { "_showGender", &KivAccount::_showGender },
        { "_showLocation", &KivAccount::_showLocation },
        { "_showLastName", &KivAccount::_showLastName },
        { "_emails", &KivAccount::_emails },
        { "_phoneNumbers", &KivAccount::_phoneNumbers },
    });
    return kind;
}

}
