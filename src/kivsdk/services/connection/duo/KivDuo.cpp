#include "kivsdk/services/connection/duo/KivDuo.h"

#include "base/Lists.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserIdentifier.h"

namespace ombrix {

const ModelKind& KivDuo::modelKind()
{
    static const auto kind = ModelKind::describe<KivDuo, KivConnection>({
        { "_contactState", &KivDuo::_contactState },
        { "_viaMeIdentifier", &KivDuo::_viaMeIdentifier },
        { "_viaUserIdentifier", &KivDuo::_viaUserIdentifier },
        { "_user", &KivDuo::_user },
    });
    return kind;
}

std::string KivDuo::email() const
{
    return UserIdentifier::valueOf(_viaUserIdentifier, UserIdentifier::EMAIL);
}

std::string KivDuo::phoneNumber() const
{
    return UserIdentifier::valueOf(_viaUserIdentifier, UserIdentifier::PHONE_NUMBER);
}

std::string KivDuo::facebookID() const
{
    return UserIdentifier::valueOf(_viaUserIdentifier, UserIdentifier::FACEBOOK_ID);
}

Ref<KivModel> KivDuo::remove()
{
    // An earlier user lists the contact too, and a row that refers to a missing one would spoil the next start-up.
    auto users = Store::instance().getModelsOfType<KivUser>();
    if (_user)
        appendUnique(users, _user);

    const auto self = retain(this);
    for (const auto& user : users) {
        if (std::erase(user->_duos, self) > 0) {
            user->_state = ModelState::STATE_CHANGED;
            Store::instance().updateModel(user);
        }
    }
    return KivConnection::remove();
}

}
