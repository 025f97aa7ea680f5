/*
 * Answers questions about a user from the contacts in _duos, working each answer out anew. chat()
 * and blocking() go by the one contact that defaultDuo() picks, while games(), hasEmail() and
 * hasPhoneNumber() go through all of them. A user without contacts is a normal case: the pointers
 * are then null, the lists empty and the flags false.
 */
#include "kivsdk/services/user/KivUser.h"

#include "base/Lists.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/UserIdentifier.h"

namespace ombrix {

const ModelKind& KivUser::modelKind()
{
    static const auto kind = ModelKind::describe<KivUser, KivModel>({
        { "_profile", &KivUser::_profile },
        { "_deleted", &KivUser::_deleted },
        { "_duos", &KivUser::_duos },
    });
    return kind;
}

bool KivUser::isKivUserCreated() const
{
    return !id().starts_with(UserIdentifier::PENDING);
}

Ref<KivDuo> KivUser::defaultDuo() const
{
    const auto joinsAccounts = [this](const Ref<KivDuo>& duo) {
        const auto& viaUser = duo->viaUserIdentifier();
        const auto& viaMe = duo->viaMeIdentifier();
        // An empty identifier stands for the account itself, but on the user's side only if there
        // is an account. With both identifiers empty, the user "u1" passes and
        // "pending_facebookId_42" does not.
        return (viaUser.empty() ? isKivUserCreated() : viaUser.starts_with(UserIdentifier::KIV_ID))
            && (viaMe.empty() || viaMe.starts_with(UserIdentifier::KIV_ID));
    };
    if (auto duo = firstWhere(_duos, joinsAccounts))
        return duo;
    return _duos.empty() ? nullptr : _duos.front();
}

Ref<KivChat> KivUser::chat() const
{
    const auto duo = defaultDuo();
    return duo ? duo->chat() : nullptr;
}

std::vector<Ref<KivMultiplayerGame>> KivUser::games() const
{
    std::vector<Ref<KivMultiplayerGame>> all;
    for (const auto& duo : _duos)
        std::ranges::copy(duo->games(), std::back_inserter(all));
    return all;
}

bool KivUser::blocking() const
{
    const auto duo = defaultDuo();
    return duo && duo->isBlocking();
}

bool KivUser::hasEmail(const std::string& address) const
{
    // Without the first test, an empty address would match a contact whose email is empty.
    return !address.empty() && includes(mapped(_duos, &KivDuo::email), address);
}

bool KivUser::hasPhoneNumber(const std::string& number) const
{
    return !number.empty() && includes(mapped(_duos, &KivDuo::phoneNumber), number);
}

}
