/*
 * Describes the player's own fields on top of those of KivUser and reads the wallet from a
 * back-end record.
 */
#include "kivsdk/services/account/KivMe.h"

#include "kivsdk/core/KivModel.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/services/account/KivAccount.h"

namespace ombrix {

const ModelKind& KivMe::modelKind()
{
    static const auto kind = ModelKind::describe<KivMe, KivUser>({
        { "_account", &KivMe::_account },
        { "_purchasedItems", &KivMe::_purchasedItems },
        { "_isAnonymous", &KivMe::_isAnonymous },
    });
    return kind;
}

void KivMe::applyCustomData(const Json& entry)
{
    // The base class reads its share of the same entry first. The account and the anonymous flag
    // are not read here, so whoever processes the login must set them.
    KivUser::applyCustomData(entry);
    applyMember(entry, "purchasedItems", &KivMe::_purchasedItems);
}

}
