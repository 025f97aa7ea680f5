/*
 * Keeps the picks in a vector and finds them by id, so toggling another record of a picked friend
 * removes the one held.
 */
#include "ui/common/FriendChoice.h"

#include "base/Lists.h"
#include "logic/presentation/UserProfileDataModel.h"

namespace ombrix {

std::vector<std::string> FriendChoice::ids() const
{
    return mapped(_friends, &UserProfileDataModel::id);
}

bool FriendChoice::isChosen(const Friend& person) const
{
    return includes(ids(), person->id());
}

void FriendChoice::toggle(const Friend& person)
{
    if (isChosen(person))
        std::erase_if(_friends, [&](const Friend& chosen) { return chosen->id() == person->id(); });
    else
        _friends.push_back(person);
}

}
