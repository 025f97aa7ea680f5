#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class MockupRoundedMaskedPicture;
class UserProfileDataModel;

/// A row of a list of friends to invite: the friend's name in its "userName" field, and the friend's picture.
class FriendRowView : public MovieClip {
public:
    void setModel(const UserProfileDataModel& person);

protected:
    FriendRowView(std::string_view symbol, double pictureRadius, Point picturePosition);

private:
    Ref<MockupRoundedMaskedPicture> _picture;
};

}
