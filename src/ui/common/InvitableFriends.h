#pragma once

#include "base/Owner.h"

#include <string>
#include <vector>

namespace ombrix {

class UserProfileDataModel;

/// The social-network friends who do not play yet, less those already invited from one place of the game. A file in
/// the game's storage keeps their ids; it holds no user id, so it serves every player of the phone.
class InvitableFriends {
public:
    explicit InvitableFriends(std::string storageKey);

    /// By first name, then by display name.
    std::vector<Ref<UserProfileDataModel>> list() const;

    /// Appends the ids that the file lacks. A file that holds no list is replaced.
    void remember(const std::vector<std::string>& friendIds) const;

    /// Empty when the file is absent or holds no list.
    std::vector<std::string> invited() const;

private:
    std::string _storageKey;
};

}
