#pragma once

#include "base/Owner.h"

#include <string>

namespace ombrix {

class KivFacebookProfile;
class KivUser;

/// The three choices that lead to a new quiz. An id is empty until it has been chosen.
struct SelectionData {
    explicit SelectionData(Ref<KivUser> user);

    Ref<KivUser> opponent;
    std::string destinationId;
    std::string categoryId;
};

/// Against a friend who does not have the game. The opponent is a user made up from the friend's profile.
struct InvitableSelectionData : SelectionData {
    explicit InvitableSelectionData(const Ref<KivFacebookProfile>& profile);
};

}
