/*
 * Filters the social-network contacts against the ids kept in storage and sorts what remains. Each
 * call reads the stored list afresh, so friends passed to remember() are gone from the next
 * list().
 */
#include "ui/common/InvitableFriends.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/natives/IStorageManager.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "logic/Game.h"
#include "logic/controller/PvpController.h"
#include "logic/presentation/FacebookUserProfileDataModel.h"

namespace ombrix {

InvitableFriends::InvitableFriends(std::string storageKey)
    : _storageKey(std::move(storageKey))
{
}

std::vector<Ref<UserProfileDataModel>> InvitableFriends::list() const
{
    const auto alreadyInvited = invited();
    std::vector<Ref<UserProfileDataModel>> friends;
    for (const auto& profile : PvpController::instance().getFacebookContactList()) {
        if (!profile->installed() && !includes(alreadyInvited, profile->facebookID()))
            friends.push_back(make<FacebookUserProfileDataModel>(profile, false));
    }
    sortBy(friends, [](const Ref<UserProfileDataModel>& person) {
        // The pair compares display names only where the first names are equal.
        return std::pair(toUtf16(person->firstName()), toUtf16(person->displayName()));
    });
    return friends;
}

void InvitableFriends::remember(const std::vector<std::string>& friendIds) const
{
    // Storing replaces the whole list under the key, so the earlier ids are read first and the new
    // ones merged in; an id given twice is kept once.
    auto ids = invited();
    for (const auto& id : friendIds)
        appendUnique(ids, id);
    Game::instance().natives().storage->storeObject(_storageKey, ids);
}

std::vector<std::string> InvitableFriends::invited() const
{
    return toTexts(Game::instance().natives().storage->loadObject(_storageKey));
}

}
