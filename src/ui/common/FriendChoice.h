#pragma once

#include "base/Owner.h"

#include <string>
#include <vector>

namespace ombrix {

class UserProfileDataModel;

/// The friends whom the player picks on an invite page, in the order picked. A friend counts once, by id, whichever
/// record of them the page holds.
class FriendChoice {
public:
    using Friend = Ref<UserProfileDataModel>;

    const std::vector<Friend>& friends() const { return _friends; }
    std::size_t size() const { return _friends.size(); }
    /// For the invitation.
    std::vector<std::string> ids() const;

    bool isChosen(const Friend& person) const;
    /// Picks the friend, or lets go of one already picked.
    void toggle(const Friend& person);
    void clear() { _friends.clear(); }

private:
    std::vector<Friend> _friends;
};

}
