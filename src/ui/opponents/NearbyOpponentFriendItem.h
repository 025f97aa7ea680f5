#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class UserProfileDataModel;

/// The row of a player nearby, with a Play button at its right end. It takes taps as a whole.
class NearbyOpponentFriendItem final : public MovieClip {
public:
    explicit NearbyOpponentFriendItem(const UserProfileDataModel& player);
};

}
