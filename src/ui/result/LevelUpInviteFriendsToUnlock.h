#pragma once

#include "platform/symbols/MovieClip.h"
#include "ui/common/FriendChoice.h"

namespace ombrix {

class ResultPresenter;
class UserProfileDataModel;
template<class Row>
class ScrollList;

/// The panel on which the player picks the friends whose invitation unlocks the category on offer. The choice outlasts
/// a visit, and may hold more friends than are needed.
class LevelUpInviteFriendsToUnlock final : public MovieClip {
public:
    explicit LevelUpInviteFriendsToUnlock(Ref<ResultPresenter> presenter);

    /// Builds the lists, from the friends who can be invited now.
    void refresh();
    /// Takes the lists down until the next refresh().
    void dispose();

    Signal<> backChosen;
    Signal<> unlocked;

private:
    using Friend = Ref<UserProfileDataModel>;

    void init() override;
    void wireButton(std::string_view name, void (LevelUpInviteFriendsToUnlock::*action)());
    void addStrip();
    void addFriendList();

    void toggle(const Friend& person);
    void autoSelect();
    void showSelection();
    void send();
    void goBack() { backChosen.dispatch(); }

    Ref<ResultPresenter> _presenter;
    std::size_t _neededCount = 0;
    FriendChoice _selection;
    Ref<ScrollList<Friend>> _strip;
    Ref<ScrollList<Friend>> _friendList;
};

}
