#pragma once

#include "platform/display/Sprite.h"
#include "ui/toolkit/ElementTransitionAnimation.h"

namespace ombrix {

class LevelUpInviteFriendsToUnlock;
class LevelUpView;
class ResultPresenter;

/// The overlay of a new destination level, around the middle of the screen: a veil, and on it the level's gift.
class LevelUpUnlockCategoryView final : public Sprite {
public:
    explicit LevelUpUnlockCategoryView(Ref<ResultPresenter> presenter);

    /// Sent once, when the overlay has hidden itself.
    Signal<> closed;

private:
    void init() override;
    void offerCategory();
    void close();

    void showInvitation();
    void leaveInvitation();
    void hideInvitation();
    void onUnlockedByInvitation();
    void slide(double offset, std::function<void()> done);

    Ref<ResultPresenter> _presenter;
    /// Both are null when the gift is coins.
    Ref<LevelUpView> _categoryGift;
    Ref<LevelUpInviteFriendsToUnlock> _invitation;
    ElementTransitionAnimation _transition;
};

}
